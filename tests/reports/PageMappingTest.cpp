// The page mapping of a layout onto the printer's page: extents and origin,
// fixed margins, two per sheet, the page adjustment, and the errors and
// notices of margins that do not fit.
#include "reports/PageMapping.h"
#include "reports/ReportLayout.h"
#include "tests/support/PaperCaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A4 at 600 dpi; a printer border of `border` device units on every side.
CDeviceCaps A4(int border = 0)
{
    // Without a border the printable area is the whole sheet. With one, horzRes and vertRes lose
    // the border on both sides while the offset moves by it once, and the physical size stays as
    // PaperCaps gave it.
    CDeviceCaps caps = PaperCaps(2100, 2970, 600);
    caps.offsetX = caps.offsetY = border;
    caps.horzRes = caps.physicalWidth - 2 * border;
    caps.vertRes = caps.physicalHeight - 2 * border;
    return caps;
}

// The two numbers are device units: a margin of 30 mm10 at 600 dpi is 30 * 600 / 254 = 70.87, cut
// to 70, against the border of 100 that the case hands to A4. Changing either value of that case
// changes all four texts.
constexpr const char* kLeftNotice =
    "Der linke Rand liegt außerhalb des bedruckbaren Bereichs (70/100)!\nDer Ausdruck wird abgeschnitten ...";
constexpr const char* kTopNotice =
    "Der obere Rand liegt außerhalb des bedruckbaren Bereichs (70/100)!\nDer Ausdruck wird abgeschnitten ...";
constexpr const char* kRightNotice =
    "Der rechte Rand liegt außerhalb des bedruckbaren Bereichs (70/100)!\nDer Ausdruck wird abgeschnitten ...";
constexpr const char* kBottomNotice =
    "Der untere Rand liegt außerhalb des bedruckbaren Bereichs (70/100)!\nDer Ausdruck wird abgeschnitten ...";

TEST(PageMapping, Table)
{
    // The input of each case is filled by position: caps, the left, top, right and bottom margins,
    // the layout flags, the design width and height, the two adjustments and the preview flag.
    // Reordering members of CPageMappingInput would silently give the numbers another meaning.
    const struct {
        const char* name;
        CPageMappingInput in;
        BOOL ok;
        std::string error;
        std::vector<std::string> notices;
        // Only the ratio to viewportExt scales the print: 600 / 254 device units for one layout
        // unit of 0.1 mm. A design of 1800 units on 1600 mm10 needs 254 * 1800 / 1600 = 285.75,
        // cut to 285, so each unit prints smaller.
        SIZE windowExt;
        SIZE viewportExt;
        // Measured from the printable area, not from the paper's edge: the margin in device units
        // less the printer's border. 150 mm10 give 354, while a margin of 70 units inside a border
        // of 100 gives -30.
        POINT origin;
        // Equal to the design size of the input except with fixed margins, where the input holds 0
        // and the size follows from the page: 2100 - 200 - 100 = 1800 wide and 2970 - 150 - 150 =
        // 2670 high.
        int designWidth;
        int designHeight;
        // Half the sheet in device units, along the direction in which it is divided: 2480 across
        // for two-up, 3508 down for two copies. It is zero when the sheet carries one page.
        POINT secondOffset;
    } cases[] = {
        // 150 / 100 mm10 margins leave 1800 x 2770 tenths of a millimetre:
        // one layout unit is 0.1 mm; the adjustment (50, -25) moves the print.
        {"portrait",
         {A4(), 150, 100, 150, 100, 0x2, 1800, 2770, 50, -25, FALSE},
         TRUE,
         "",
         {},
         {254, 254},
         {600, 600},
         {354 + 118, 236 - 59},
         1800,
         2770,
         {0, 0}},
        {"preview ignores the adjustment",
         {A4(), 150, 100, 150, 100, 0x2, 1800, 2770, 50, -25, TRUE},
         TRUE,
         "",
         {},
         {254, 254},
         {600, 600},
         {354, 236},
         1800,
         2770,
         {0, 0}},
        // Wider margins stretch the design less: 1800 units on 1600 mm10.
        {"stretched",
         {A4(), 250, 100, 250, 100, 0x0, 1800, 2770, 0, 0, TRUE},
         TRUE,
         "",
         {},
         {285, 254},
         {600, 600},
         {590, 236},
         1800,
         2770,
         {0, 0}},
        {"fixed margins",
         {A4(), 200, 150, 100, 150, REPORT_FIXED_MARGINS, 0, 0, 0, 0, TRUE},
         TRUE,
         "",
         {},
         {254, 254},
         {600, 600},
         {472, 354},
         1800,
         2670,
         {0, 0}},
        {"two-up halves the width",
         {A4(), 100, 100, 100, 100, REPORT_TWO_UP, 850, 2770, 0, 0, TRUE},
         TRUE,
         "",
         {},
         {254, 254},
         {600, 600},
         {236, 236},
         850,
         2770,
         {2480, 0}},
        {"two copies halve the height",
         {A4(), 100, 100, 100, 100, REPORT_TWO_COPIES | REPORT_SPLIT_VERTICAL, 1900, 1285, 0, 0, TRUE},
         TRUE,
         "",
         {},
         {254, 254},
         {600, 600},
         {236, 236},
         1900,
         1285,
         {0, 3508}},
        {"margins in the printer's border",
         {A4(100), 30, 30, 30, 30, 0x0, 2040, 2910, 0, 0, TRUE},
         TRUE,
         "",
         {kLeftNotice, kTopNotice, kRightNotice, kBottomNotice},
         {254, 254},
         {600, 600},
         {-30, -30},
         2040,
         2910,
         {0, 0}},
        {"no width left",
         {A4(), 1100, 100, 1000, 100, 0x0, 1800, 2770, 0, 0, TRUE},
         FALSE,
         "Der linke und der rechte Rand sind größer als die Breite der Seite!\nDer Ausdruck kann nicht erstellt werden ...",
         {},
         {1, 1},
         {1, 1},
         {0, 0},
         0,
         0,
         {0, 0}},
        {"no height left",
         {A4(), 100, 1500, 100, 1470, 0x0, 1800, 2770, 0, 0, TRUE},
         FALSE,
         "Der obere und der untere Rand sind größer als die Höhe der Seite!\nDer Ausdruck kann nicht erstellt werden ...",
         {},
         {1, 1},
         {1, 1},
         {0, 0},
         0,
         0,
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CPageMapping m = ComputePageMapping(c.in);
        EXPECT_EQ(m.ok, c.ok);
        EXPECT_EQ(m.error, c.error);
        // The vectors are compared whole, so the order left, top, right, bottom is part of the
        // expectation, and an unexpected notice fails a case as well.
        EXPECT_EQ(m.notices, c.notices);
        // A failed mapping is judged by its error and notices alone; the extents and sizes in the
        // two failing rows are fillers that nothing compares. Both rows use margins that add up to
        // exactly the page size, which already counts as an error.
        if (!c.ok)
            continue;
        EXPECT_EQ(m.windowExt.cx, c.windowExt.cx);
        EXPECT_EQ(m.windowExt.cy, c.windowExt.cy);
        EXPECT_EQ(m.viewportExt.cx, c.viewportExt.cx);
        EXPECT_EQ(m.viewportExt.cy, c.viewportExt.cy);
        EXPECT_EQ(m.viewportOrg.x, c.origin.x);
        EXPECT_EQ(m.viewportOrg.y, c.origin.y);
        EXPECT_EQ(m.designWidth, c.designWidth);
        EXPECT_EQ(m.designHeight, c.designHeight);
        EXPECT_EQ(m.secondCopyOffset.x, c.secondOffset.x);
        EXPECT_EQ(m.secondCopyOffset.y, c.secondOffset.y);
    }
}

// A printer whose pixels are not square reports its vertical resolution
// through its aspect.
TEST(PageMapping, AspectCorrectsTheVerticalResolution)
{
    CPageMappingInput in;
    in.caps = PaperCaps(2100, 2970, 300);
    in.caps.dpiY = 600;
    in.caps.aspectX = 2;
    in.caps.aspectY = 1;
    // Without margins the design of 2100 x 2970 covers the whole sheet, so no stretching mixes
    // into the extents and the aspect alone decides the vertical one.
    in.left = in.top = in.right = in.bottom = 0;
    in.designWidth = 2100;
    in.designHeight = 2970;
    in.preview = TRUE;
    const CPageMapping m = ComputePageMapping(in);
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.viewportExt.cx, 300);
    // The reported 600 dpi count only after scaling by aspectY / aspectX: 600 * 1 / 2 = 300, the
    // same as the horizontal extent.
    EXPECT_EQ(m.viewportExt.cy, 300);
}

}  // namespace
