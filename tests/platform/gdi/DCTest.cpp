// The device context: the anisotropic mapping, metrics and extents in
// logical units, text placed by its alignment, and the PDF canvas.
#include "platform/gdi/CairoDC.h"
#include "platform/gdi/Printer.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/PaperCaps.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drawing calls go to a recording context whose operations come back as strings in device units,
// or to a PDF that is read back with command line tools. Map mode, pen, font, colour and alignment
// stay selected in the context, so the order of calls within a test decides what each later
// operation looks like. Documents follow the sequence StartDoc, StartPage, EndPage, EndDoc. The
// last test needs no context and computes page borders from printer metrics.
CFontDesc Arial(int height)
{
    CFontDesc font;
    font.face = "Arial";
    font.height = height;
    return font;
}

TEST(DC, AnisotropicMappingScalesEachAxisOnItsOwn)
{
    CFixedMetrics metrics;
    CRecordingDC dc(PaperCaps(2100, 2970, 600), metrics);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(254, 127);  // x: 254 logical units per inch, y: 127
    dc.SetViewportExt(600, 600);
    // Device x is 10 + x * 600 / 254 and device y is 20 + y * 600 / 127. The point (254,127)
    // therefore lands on 610,620, and x = 127 on 310.
    dc.SetViewportOrg(10, 20);
    // No pen has been selected yet. The recorded width of 2.36 is 600 / 254, one logical x unit in
    // device units.
    dc.MoveTo(0, 0);
    dc.LineTo(254, 127);
    dc.FillSolidRect(CRect(127, 0, 254, 127), RGB(205, 205, 205));
    CPenDesc dotted;
    dotted.style = PS_DOT;
    dc.SelectPen(dotted);
    dc.Rectangle(CRect(0, 0, 127, 127));
    const std::vector<std::string> expected = {
        "line 10,20 610,620 w2.36 solid #000000",
        "fill 310,20,610,620 #cdcdcd",
        "frame 10,20,310,620 w1 dot #000000",
    };
    EXPECT_EQ(dc.GetOps(), expected);
}

TEST(DC, MetricsAndExtentsComeBackInLogicalUnits)
{
    CFixedMetrics metrics;
    CRecordingDC dc(PaperCaps(2100, 2970, 600), metrics);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 200);
    dc.SetViewportExt(300, 300);  // 3 device units per x unit, 1.5 per y unit
    dc.SelectFont(Arial(-40));    // 60 device units of em
    const TEXTMETRIC tm = dc.GetTextMetrics();
    EXPECT_EQ(tm.tmHeight, 40);
    // Heights are divided by the y scale of 1.5, so 32 stands for 48 device units and the descent
    // of 8 for 12; together they fill the em of 60.
    EXPECT_EQ(tm.tmAscent, 32);
    EXPECT_EQ(tm.tmDescent, 8);
    EXPECT_EQ(tm.tmAveCharWidth, 10);  // 30 device units
    const SIZE extent = dc.GetTextExtent("Seite: 12");
    // Widths use the x scale instead: 9 * 30 = 270 device units, divided by 3.
    EXPECT_EQ(extent.cx, 90);  // nine characters of 30 device units
    EXPECT_EQ(extent.cy, 40);
}

TEST(DC, TextIsPlacedByItsAlignment)
{
    CFixedMetrics metrics;
    // No mapping is set, so logical and device units coincide and the coordinates are recorded as
    // passed.
    CRecordingDC dc(PaperCaps(2100, 2970, 254), metrics);
    dc.SelectFont(Arial(-20));
    dc.SetTextColor(RGB(0x7F, 0x7F, 0x7F));
    dc.TextOut(100, 50, "abcd");
    dc.SetTextAlign(TA_CENTER);
    // Four characters of 10 units, half the em of 20, are 40 wide. Centring moves the start left
    // by 20 to 80, right alignment by 40 to 60.
    dc.TextOut(100, 50, "abcd");
    dc.SetTextAlign(TA_RIGHT);
    dc.TextOut(100, 50, "abcd");
    CFontDesc rotated = Arial(-20);
    // Escapement counts tenths of a degree, so 900 is a quarter turn. TA_RIGHT is still set at
    // this point.
    rotated.escapement = 900;
    rotated.weight = FW_BOLD;
    dc.SelectFont(rotated);
    dc.TextOut(100, 50, "abcd");  // upwards from the point, whatever the alignment
    const std::vector<std::string> expected = {
        "text 100,50 Arial 20 #7f7f7f \"abcd\"",
        "text 80,50 Arial 20 #7f7f7f \"abcd\"",
        "text 60,50 Arial 20 #7f7f7f \"abcd\"",
        "text 100,50 Arial 20 bold rot #7f7f7f \"abcd\"",
    };
    EXPECT_EQ(dc.GetOps(), expected);
}

TEST(DC, PdfCanvasWritesEveryPage)
{
    CTempFolder folder;
    const std::string path = folder.File("seiten.pdf");
    CFontLibrary fonts;
    CPdfDC pdf(path, PaperCaps(2100, 2970, 600), fonts);
    ASSERT_GT(pdf.StartDoc("Testdokument"), 0);
    for (int page = 1; page <= 2; ++page) {
        ASSERT_GT(pdf.StartPage(), 0);
        // Selected anew on each page, so the test does not depend on a font surviving StartPage.
        pdf.SelectFont(Arial(-100));
        pdf.TextOut(600, 600, "Seite " + std::to_string(page) + " Größe");
        pdf.MoveTo(600, 800);
        pdf.LineTo(3000, 800);
        ASSERT_GT(pdf.EndPage(), 0);
    }
    // The file is inspected only after EndDoc has finished it.
    ASSERT_GT(pdf.EndDoc(), 0);
    EXPECT_EQ(PdfInfo(path, "Pages"), "2");
    EXPECT_EQ(PdfInfo(path, "Title"), "Testdokument");
    // The size comes from whole device units: 210 mm at 600 dpi is 4960.6, rounded to 4961, and
    // 4961 * 72 / 600 = 595.32 points. The height works the same way with 7016.
    EXPECT_EQ(PdfInfo(path, "Page size"), "595.32 x 841.92 pts (A4)");
    const std::string text = CommandOutput("pdftotext -layout '" + path + "' -");
    EXPECT_NE(text.find("Seite 1 Größe"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 2 Größe"), std::string::npos) << text;
}

TEST(DC, AbortedPdfLeavesNoFile)
{
    CTempFolder folder;
    const std::string path = folder.File("abgebrochen.pdf");
    CFontLibrary fonts;
    CPdfDC pdf(path, PaperCaps(2100, 2970, 600), fonts);
    ASSERT_GT(pdf.StartDoc("x"), 0);
    pdf.StartPage();
    // The page is still open here; aborting must work without a preceding EndPage or EndDoc.
    pdf.AbortDoc();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The unprintable border of the printer's page in tenths of a millimetre,
// each rounded up, for both orientations.
TEST(DC, PrinterBorderIsRoundedUpToWholeTenths)
{
    PrinterMetrics printer;
    printer.dpiX = printer.dpiY = 600;
    printer.physicalWidth = 4960;
    printer.physicalHeight = 7015;
    printer.offsetX = 100;  // 4.23 mm
    printer.offsetY = 50;   // 2.11 mm
    // Leaves 120 units unprintable on the right and, in the next line, 200 at the bottom.
    printer.pageWidth = 4960 - 100 - 120;
    printer.pageHeight = 7015 - 50 - 200;
    const CPageBorder portrait = MeasurePageBorder(GetPrinterCaps(printer, false));
    // 100 * 254 / 600 = 42.3 becomes 43. The others follow alike: 21.2 gives 22, 50.8 gives 51 and
    // 84.7 gives 85.
    EXPECT_EQ(portrait.nLeft, 43);
    EXPECT_EQ(portrait.nTop, 22);
    EXPECT_EQ(portrait.nRight, 51);
    EXPECT_EQ(portrait.nBottom, 85);
    const CPageBorder landscape = MeasurePageBorder(GetPrinterCaps(printer, true));
    // Landscape swaps the axes: left and top trade values, and so do right and bottom.
    EXPECT_EQ(landscape.nLeft, 22);
    EXPECT_EQ(landscape.nTop, 43);
    EXPECT_EQ(landscape.nRight, 85);
    EXPECT_EQ(landscape.nBottom, 51);
    // Exactly a whole tenth stays as it is: 600 units are 254 tenths.
    printer.offsetX = 600;
    // Rounding up must not turn an exact 254 into 255. The page width was not adjusted to the new
    // offset, so only the left border is checked.
    EXPECT_EQ(MeasurePageBorder(GetPrinterCaps(printer, false)).nLeft, 254);
}

}  // namespace
