// A fixture report (the cost-centre list, layout 65238) formatted with the
// real fonts on an A4 page at 600 dpi and written to PDF: poppler's tools
// find its pages, the title, the page numbers and the field values where
// the layout put them; page 1 drawn as an image matches the stored one.
#include "platform/gdi/CairoDC.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/PaperCaps.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of a PDF with their boxes in points (pdftotext -bbox).
std::vector<Word> PdfWords(const std::string& path)
{
    const std::string html = CommandOutput("pdftotext -bbox '" + path + "' -");
    std::vector<Word> words;
    int page = 0;
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    size_t at = 0;
    while (true) {
        const size_t nextPage = html.find("<page ", at);
        const size_t nextWord = html.find("<word ", at);
        if (nextWord == std::string::npos)
            break;
        if (nextPage != std::string::npos && nextPage < nextWord) {
            ++page;
            at = nextPage + 1;
            continue;
        }
        std::smatch m;
        const std::string rest = html.substr(nextWord, html.find("</word>", nextWord) + 7 - nextWord);
        if (std::regex_search(rest, m, word))
            words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        at = nextWord + 1;
    }
    return words;
}

const Word* FindWord(const std::vector<Word>& words, int page, const std::string& text, int occurrence = 0)
{
    for (const Word& w : words)
        if (w.page == page && w.text == text && occurrence-- == 0)
            return &w;
    return nullptr;
}

// The cost-centre list over 100 cost centres, formatted on A4 portrait at
// 600 dpi with margins of 15 and 10 mm.
struct CPdfReport {
    REPORTLAYOUT layout = *FindReportLayout(GetReportDefinition(), 65238);
    REPORTDEFINITION definition = GetReportDefinition();
    CMemoryReportSource source;
    CFontLibrary fonts;
    CDeviceCaps caps = PaperCaps(2100, 2970, 600);
    std::unique_ptr<CReportEngine> engine;

    CPdfReport()
    {
        source.viewField = [](const std::string& name) -> std::unique_ptr<CType> {
            return name == "Firma" ? Text("Muster GmbH") : nullptr;
        };
        for (LONG nr = 1; nr <= 100; ++nr) {
            FixtureRow row;
            row.emplace_back("KostenstelleNr", Key(nr));
            row.emplace_back("Nr", Long(nr));
            row.emplace_back("Bezeichnung", Text("Kostenstelle " + std::to_string(nr)));
            source.AddRow(std::move(row));
        }
        engine = std::make_unique<CReportEngine>(definition, layout, source);
        CPageMappingInput in;
        in.caps = caps;
        in.left = in.right = 150;
        in.top = in.bottom = 100;
        in.flags = layout.flags;
        in.designWidth = layout.right;
        in.designHeight = layout.bottom;
        engine->SetPageMapping(ComputePageMapping(in));
    }

    // Layout units of page coordinates in points.
    double X(LONG x) const
    {
        const CPageMapping& m = engine->GetPageMapping();
        return (m.viewportOrg.x + static_cast<double>(x) * m.viewportExt.cx / m.windowExt.cx) * 72.0 / caps.dpiX;
    }
    double Y(LONG y) const
    {
        const CPageMapping& m = engine->GetPageMapping();
        return (m.viewportOrg.y + static_cast<double>(y) * m.viewportExt.cy / m.windowExt.cy) * 72.0 / caps.dpiY;
    }

    void WritePdf(const std::string& path)
    {
        CPdfDC pdf(path, caps, fonts);
        ASSERT_TRUE(engine->BeginPrinting(pdf));
        ASSERT_GT(pdf.StartDoc("zirbo - Kostenstellen - Liste"), 0);
        for (int page = 1; page <= engine->GetPageCount(); ++page) {
            ASSERT_GT(pdf.StartPage(), 0);
            engine->PrepareDC(pdf);
            engine->PrintPage(pdf, page);
            ASSERT_GT(pdf.EndPage(), 0);
        }
        ASSERT_GT(pdf.EndDoc(), 0);
    }

    // The text element of an item on page 1 with its text.
    const REPORTELEMENT* Element(LONG item, const std::string& text) const
    {
        for (const REPORTELEMENT& e : engine->GetElements()) {
            if (e.IsPageBreak())
                break;
            if (!e.frame && e.item->number == item && e.text == text)
                return &e;
        }
        return nullptr;
    }
};

TEST(ReportPdf, PagesTextsAndPositions)
{
    CTempFolder folder;
    const std::string path = folder.File("kostenstellen.pdf");
    CPdfReport report;
    report.WritePdf(path);
    ASSERT_EQ(report.engine->GetPageCount(), 2);

    EXPECT_EQ(PdfInfo(path, "Pages"), "2");
    EXPECT_EQ(PdfInfo(path, "Title"), "zirbo - Kostenstellen - Liste");

    const std::vector<Word> words = PdfWords(path);
    ASSERT_FALSE(words.empty());
    const double tolerance = 1.0;  // points
    // The page numbers at the right edge of the foot of each page.
    for (int page = 1; page <= 2; ++page) {
        const Word* label = FindWord(words, page, "Seite:");
        ASSERT_NE(label, nullptr) << page;
        // The next word in reading order is the number.
        ASSERT_LT(static_cast<size_t>(label - words.data()) + 1, words.size());
        const Word* number = label + 1;
        ASSERT_EQ(number->text, std::to_string(page));
        EXPECT_NEAR(number->xMax, report.X(1799), tolerance) << page;
        EXPECT_GT(label->yMin, report.Y(2700)) << page;
    }
    // The title centred in the header and again, larger, below it.
    const Word* title = FindWord(words, 1, "Kostenstellen");
    ASSERT_NE(title, nullptr);
    const REPORTELEMENT* header = report.Element(3, "Kostenstellen - Liste");
    ASSERT_NE(header, nullptr);
    EXPECT_NEAR(title->xMin, report.X(header->rect.left), tolerance);
    EXPECT_NEAR(title->yMin, report.Y(header->rect.top), 2.0);
    EXPECT_NE(FindWord(words, 1, "Kostenstellen", 1), nullptr);
    EXPECT_NE(FindWord(words, 1, "Muster"), nullptr);
    // A record: its number right-aligned against the first column's inset,
    // its name left-aligned after the second column's inset.
    const REPORTELEMENT* nr = report.Element(5, "7");
    const REPORTELEMENT* name = report.Element(6, "Kostenstelle 7");
    ASSERT_NE(nr, nullptr);
    ASSERT_NE(name, nullptr);
    const Word* nrWord = FindWord(words, 1, "7");
    ASSERT_NE(nrWord, nullptr);
    EXPECT_NEAR(nrWord->xMax, report.X(nr->rect.right), tolerance);
    EXPECT_NEAR(nrWord->yMin, report.Y(nr->rect.top), 2.0);
    bool found = false;
    for (const Word& w : words)
        if (w.page == 1 && w.text == "Kostenstelle" && std::fabs(w.yMin - report.Y(name->rect.top)) < 2.0) {
            EXPECT_NEAR(w.xMin, report.X(name->rect.left), tolerance);
            found = true;
        }
    EXPECT_TRUE(found);
    // The last record is on page 2.
    EXPECT_NE(FindWord(words, 2, "100"), nullptr);
}

// Page 1 drawn at 100 pixels per inch is the stored picture, up to a few
// pixels of edge smoothing. ZIRBO_UPDATE_GOLDEN=1 writes the picture anew.
TEST(ReportPdf, PageImageMatchesTheStoredOne)
{
    CPdfReport report;
    CImageDC image(report.caps, report.fonts, 827);
    ASSERT_TRUE(report.engine->BeginPrinting(image));
    report.engine->PrepareDC(image);
    report.engine->PrintPage(image, 1);
    const std::string stored = std::string(ZIRBO_SOURCE_DIR) + "/tests/reports/data/kostenstellen-seite1.png";
    if (std::getenv("ZIRBO_UPDATE_GOLDEN")) {
        ASSERT_TRUE(image.WritePng(stored));
    }
    cairo_surface_t* golden = cairo_image_surface_create_from_png(stored.c_str());
    ASSERT_EQ(cairo_surface_status(golden), CAIRO_STATUS_SUCCESS) << stored;
    ASSERT_EQ(cairo_image_surface_get_width(golden), image.GetWidth());
    ASSERT_EQ(cairo_image_surface_get_height(golden), image.GetHeight());
    const unsigned char* expected = cairo_image_surface_get_data(golden);
    const int expectedStride = cairo_image_surface_get_stride(golden);
    const unsigned char* actual = image.GetPixels();
    int differing = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto* e = reinterpret_cast<const std::uint32_t*>(expected + y * expectedStride) + x;
            const auto* a = reinterpret_cast<const std::uint32_t*>(actual + y * image.GetStride()) + x;
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(static_cast<int>((*e >> shift) & 0xFF) - static_cast<int>((*a >> shift) & 0xFF)) > 64) {
                    ++differing;
                    break;
                }
        }
    cairo_surface_destroy(golden);
    // Fewer than one pixel in a thousand may differ.
    EXPECT_LT(differing, image.GetWidth() * image.GetHeight() / 1000) << differing << " Bildpunkte weichen ab";
}

}  // namespace
