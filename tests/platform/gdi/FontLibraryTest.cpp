// The report fonts: the layouts' faces land on the pinned Liberation fonts,
// their metrics are those of the Windows faces they stand in for, and what
// is measured is what is drawn.
#include "platform/gdi/CairoDC.h"
#include "platform/gdi/FontLibrary.h"
#include "tests/support/PaperCaps.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace {

CFontDesc Font(const char* face, int weight = FW_NORMAL, bool italic = false, bool symbol = false)
{
    CFontDesc font;
    font.face = face;
    font.weight = weight;
    font.italic = italic;
    font.symbol = symbol;
    return font;
}

// The fonts a PDF embeds, by their names without the subset tag.
std::vector<std::string> EmbeddedFonts(const std::string& path)
{
    std::istringstream lines(CommandOutput("pdffonts '" + path + "'"));
    std::vector<std::string> fonts;
    std::string line;
    for (int skip = 0; skip < 2 && std::getline(lines, line); ++skip) {
    }
    while (std::getline(lines, line)) {
        const std::string name = line.substr(0, line.find(' '));
        fonts.push_back(name.substr(name.find('+') + 1));
    }
    return fonts;
}

// A text drawn in each face lands in the PDF as the font pinned for it.
TEST(FontLibrary, FacesAreDrawnWithThePinnedFonts)
{
    // clang-format off
    const struct {
        CFontDesc font;
        const char* embedded;
    } cases[] = {
        {Font("Arial"),                             "LiberationSans"},
        {Font("Arial", FW_BOLD),                    "LiberationSans-Bold"},
        {Font("Arial", FW_BOLD, true),              "LiberationSans-BoldItalic"},
        {Font("Times New Roman", FW_NORMAL, true),  "LiberationSerif-Italic"},
        {Font("Courier New"),                       "LiberationMono"},
        {Font("ClearRead Mono"),                    "LiberationMono"},
        {Font("Wingdings", FW_NORMAL, false, true), "DejaVuSans"},
        {Font("MS Sans Serif"),                     "LiberationSans"},
    };
    // clang-format on
    CTempFolder folder;
    CFontLibrary fonts;
    for (const auto& c : cases) {
        const std::string path = folder.File("schrift.pdf");
        CPdfDC pdf(path, PaperCaps(2100, 2970, 254), fonts);
        ASSERT_GT(pdf.StartDoc("Schrift"), 0);
        ASSERT_GT(pdf.StartPage(), 0);
        CFontDesc desc = c.font;
        desc.height = -60;
        pdf.SelectFont(desc);
        pdf.TextOut(100, 100, c.font.symbol ? "\xFC" : "Summe");
        ASSERT_GT(pdf.EndPage(), 0);
        ASSERT_GT(pdf.EndDoc(), 0);
        EXPECT_EQ(EmbeddedFonts(path), std::vector<std::string>{c.embedded})
            << c.font.face << " " << c.font.weight << " (fonts-liberation2 oder fonts-dejavu-core fehlen?)";
    }
}

// The published metrics of Arial (2048 units per em): advances H 1479,
// e 1139, l 455, o 1139; Windows ascent 1854, descent 434, line gap 67,
// average character width 904.
TEST(FontLibrary, ArialMeasuresAsTheWindowsFace)
{
    CFontLibrary fonts;
    const CFontDesc arial = Font("Arial");
    EXPECT_DOUBLE_EQ(fonts.GetTextWidth(arial, 2048, "Hello"), 4667);
    EXPECT_DOUBLE_EQ(fonts.GetTextWidth(arial, 1024, "Hello"), 2333.5);
    // No kerning: "AV" is the sum of its letters (1366 each).
    EXPECT_DOUBLE_EQ(fonts.GetTextWidth(arial, 2048, "AV"), 2732);
    const CDeviceFontMetrics m = fonts.GetMetrics(arial, 2048);
    EXPECT_DOUBLE_EQ(m.ascent, 1854);
    EXPECT_DOUBLE_EQ(m.descent, 434);
    EXPECT_DOUBLE_EQ(m.externalLeading, 67);
    EXPECT_DOUBLE_EQ(m.aveCharWidth, 904);
}

TEST(FontLibrary, SymbolCodesBecomeTheirMarks)
{
    EXPECT_EQ(CFontLibrary::MapSymbols("\xC3\xBB"), "\u2717");  // 0xFB as UTF-8: the cross
    EXPECT_EQ(CFontLibrary::MapSymbols("\xFB"), "\u2717");      // 0xFB as a lone byte
    EXPECT_EQ(CFontLibrary::MapSymbols("\xC3\xBC"), "\u2713");  // 0xFC: the check mark
    EXPECT_EQ(CFontLibrary::MapSymbols("a\xC3\xBB"
                                       "b"),
              "a\u2717b");
    EXPECT_EQ(CFontLibrary::MapSymbols("Summe"), "Summe");
}

// A text drawn into an image covers the width it was measured with: its ink
// lies within the advance, less only the side bearings of its first and
// last letter.
TEST(FontLibrary, MeasuredWidthIsDrawnWidth)
{
    CFontLibrary fonts;
    CDeviceCaps caps = PaperCaps(2100, 2970, 254);  // one device unit = 0.1 mm
    for (const CFontDesc& font :
         {Font("Arial"), Font("Times New Roman", FW_BOLD), Font("Courier New", FW_NORMAL, true)}) {
        CImageDC image(caps, fonts, caps.physicalWidth);  // one pixel per device unit
        CFontDesc desc = font;
        desc.height = -60;
        image.SelectFont(desc);
        const std::string text = "Kostenstellenauswertung nach Lohnarten";
        const SIZE extent = image.GetTextExtent(text);
        image.TextOut(100, 100, text);
        const unsigned char* pixels = image.GetPixels();
        int inkLeft = image.GetWidth(), inkRight = -1;
        for (int y = 0; y < image.GetHeight(); ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(pixels + static_cast<size_t>(y) * image.GetStride());
            for (int x = 0; x < image.GetWidth(); ++x)
                if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        }
        ASSERT_GE(inkRight, inkLeft) << desc.face;
        EXPECT_GE(inkLeft, 100) << desc.face;
        EXPECT_LE(inkRight, 100 + extent.cx) << desc.face;
        EXPECT_GE(inkRight - inkLeft + 1, extent.cx - 12) << desc.face;
    }
}


// The same texts in faces, styles, sizes and marks that share their
// letters, drawn by a library that measured them all beforehand (and in
// another font first) and by one that measured nothing: the pictures are
// the same to the pixel.
TEST(FontLibrary, MeasuredTextsAreDrawnAsUnmeasuredOnes)
{
    CFontDesc underlined = Font("Arial");
    underlined.underline = true;
    const CFontDesc fonts[] = {Font("Arial"),
                               Font("Arial", FW_BOLD),
                               Font("Arial", FW_NORMAL, true),
                               underlined,
                               Font("Courier New"),
                               Font("Wingdings", FW_NORMAL, false, true),
                               Font("Times New Roman")};
    const char* const texts[] = {"Nr",
                                 "Summe \xC3\x9C"
                                 "berstunden",
                                 "1.234,56", "\xC3\xBB\xC3\xBC"};
    const int heights[] = {-40, -50};
    const CDeviceCaps caps = PaperCaps(2100, 2970, 254);
    auto draw = [&](CFontLibrary& library, bool measureFirst) {
        auto image = std::make_unique<CImageDC>(caps, library, 600);
        if (measureFirst)
            for (int height : heights)
                for (auto font = std::rbegin(fonts); font != std::rend(fonts); ++font)
                    for (const char* text : texts) {
                        CFontDesc desc = *font;
                        desc.height = height;
                        image->SelectFont(desc);
                        image->GetTextExtent(text);
                    }
        int y = 0;
        for (int height : heights)
            for (const CFontDesc& font : fonts) {
                CFontDesc desc = font;
                desc.height = height;
                image->SelectFont(desc);
                int x = 0;
                for (const char* text : texts) {
                    image->TextOut(x, y, text);
                    x += 500;
                }
                y += 60;
            }
        return image;
    };
    CFontLibrary measuring, fresh;
    const std::unique_ptr<CImageDC> measured = draw(measuring, true);
    const std::unique_ptr<CImageDC> unmeasured = draw(fresh, false);
    const size_t bytes = static_cast<size_t>(measured->GetStride()) * measured->GetHeight();
    EXPECT_TRUE(std::equal(measured->GetPixels(), measured->GetPixels() + bytes, unmeasured->GetPixels()));
}

}  // namespace
