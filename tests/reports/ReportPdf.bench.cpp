// A list report of 10,000 rows (about 200 landscape pages), and the payslips
// of 10,000 employees (layout 65476, two copies to a landscape sheet),
// formatted and written to PDF, each beside a bare cairo program that draws
// the same shaded cells, frame lines and strings at the same places with
// the same pens, fonts and font settings into a PDF, in the same run, the
// two taking turns; both files must hold the same lines of words. The
// closing table of `make bench` shows the report's CPU time over the bare
// program's, and the wall times beside it. "peak_mb" is the run's peak
// resident memory above its start: the pages are replayed one at a time
// and never kept as pictures, so the 2,500-row run and the 10,000-row run
// differ only by the display list, a few megabytes.
#include "platform/gdi/CairoDC.h"
#include "reports/ReportEngine.h"
#include "reports/data/ReportTables.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/PaperCaps.h"
#include "tests/support/PdfTools.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace rc;

namespace {

constexpr BYTE NP = REPORT_NO_PEN;

// clang-format off
const REPORTITEM kColumns[] = {
    {0,    10,  250, 10, Au, Fl, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3A2,  0, 1,  "Nr"},
    {250,   0,  900, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 2,  "Nachname"},
    {900,   0, 1500, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 3,  "Vorname"},
    {1500,  0, 2300, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF3B0,  0, 4,  "Lohnart"},
    {2300,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_CONSTTEXT, 45, 0,  0, 0xF392,  0, 5,  "Betrag"},
};
const REPORTITEM kDetail[] = {
    {0,     0, 2770, 10, Au, Fu, Au, Sl, ITEM_RECT,      48, NP, 0, 0xA00,   0, 10, ""},
    {0,     0,  250, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3022,  0, 11, "Nr"},
    {250,   0,  900, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 12, "Nachname"},
    {900,   0, 1500, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 13, "Vorname"},
    {1500,  0, 2300, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x3030,  0, 14, "Lohnart"},
    {2300,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     48, 0,  0, 0x13012, 0, 15, "Betrag"},
    {0,     0,    0,  0, Au, Fu, Au, Su, ITEM_SETRECT,   48, NP, 0, 0x0,     0, 16, ""},
};
const REPORTITEM kTotal[] = {
    {0,     0, 2300, 10, Au, Mu, Au, Sl, ITEM_CONSTTEXT, 55, 0,  0, 0xF040,  0, 20, "Summe"},
    {2300,  0, 2770, 10, Au, Nu, Au, Sl, ITEM_FIELD,     55, 0,  0, 0xF042,  0, 21, "Sum:Betrag"},
};
const REPORTSECTION kSections[] = {
    {SECTION_DETAILTOP,    kColumns, ItemCount(kColumns)},
    {SECTION_REPORTFOOTER, kTotal,   ItemCount(kTotal)},
    {SECTION_DETAIL,       kDetail,  ItemCount(kDetail)},
};
// clang-format on

const char* const kNames[] = {"Huber", "Gruber", "Maier", "Bauer", "Wagner", "Pichler", "Steiner", "Moser"};
const char* const kFirst[] = {"Anna", "Josef", "Maria", "Franz", "Elisabeth", "Johann", "Theresia", "Karl"};
const char* const kWage[] = {"Gehalt", "Überstunden 50 %", "Prämie", "Fahrtkostenzuschuss", "Sachbezug PKW"};

// The rows of the list, made as they are read.
class CListSource : public CReportSource {
public:
    explicit CListSource(int rows) : m_rows(rows) {}
    BOOL IsMemoryData() override { return FALSE; }
    BOOL MoveFirst() override
    {
        m_row = 0;
        return TRUE;
    }
    BOOL MoveNext() override
    {
        ++m_row;
        return TRUE;
    }
    BOOL MovePrev() override
    {
        --m_row;
        return TRUE;
    }
    BOOL MoveLast() override
    {
        m_row = m_rows - 1;
        return TRUE;
    }
    BOOL IsEOF() override { return m_row >= m_rows; }
    LONG GetKeyColumn(int) override { return m_row; }
    CType* FindDataField(const char*) override { return nullptr; }
    CType* GetFieldValue(const char* name, COLORREF*) override
    {
        const std::string field = name;
        if (field == "Nr")
            m_value = std::make_unique<CLong>(m_row + 1);
        else if (field == "Nachname")
            m_value = std::make_unique<CText>(kNames[m_row % 8]);
        else if (field == "Vorname")
            m_value = std::make_unique<CText>(kFirst[(m_row / 8) % 8]);
        else if (field == "Lohnart")
            m_value = std::make_unique<CText>(kWage[m_row % 5]);
        else if (field == "Betrag")
            m_value = std::make_unique<CMoney>(static_cast<LONGLONG>(12345 + (m_row * 7919) % 300000));
        else if (field == "Firma")
            m_value = std::make_unique<CText>("Muster GmbH");
        else
            m_value = std::make_unique<CText>("");
        return m_value.get();
    }
    BOOL OnGroupStart(BOOL) override { return TRUE; }
    BOOL OnPageStart() override { return TRUE; }
    BOOL OnRecordStart() override { return TRUE; }
    BOOL OnRecordEnd(BYTE&) override { return TRUE; }
    BOOL OnCustomDraw(const CReportDrawState&) override { return FALSE; }
    CDateTime GetRunTime() override { return CDateTime(2026, 1, 16, 10, 30); }
    std::string GetAppName() override { return "zirbo"; }

protected:
    int Row() const { return m_row; }

private:
    int m_rows;
    int m_row = 0;
    std::unique_ptr<CType> m_value;
};

// The payslips: three lines per employee, the employee's number the key
// of the group. Texts where the payslip prints texts, amounts elsewhere.
class CPayslipSource : public CListSource {
public:
    explicit CPayslipSource(int employees) : CListSource(employees * kLines), m_employees(employees) {}
    LONG GetKeyColumn(int) override { return Row() / kLines; }
    CType* GetFieldValue(const char* name, COLORREF*) override
    {
        const std::string field = name;
        const int employee = Row() / kLines;
        const int line = Row() % kLines;
        for (const auto& [textField, text] : kTexts)
            if (field == textField) {
                m_value = std::make_unique<CText>(text);
                return m_value.get();
            }
        if (field == "Nachname")
            m_value = std::make_unique<CText>(kNames[employee % 8]);
        else if (field == "Vorname")
            m_value = std::make_unique<CText>(kFirst[(employee / 8) % 8]);
        else if (field == "Bezeichnung")
            m_value = std::make_unique<CText>(kLineNames[line]);
        else if (field == "LohnartNr")
            m_value = std::make_unique<CText>(kLineNumbers[line]);
        else if (field == "Abzug" || field == "Betrag")
            m_value = (field == "Abzug") == (line == kLines - 1)
                          ? std::make_unique<CMoney>(static_cast<LONGLONG>(1234 + (employee * 7919) % 300000))
                          : std::make_unique<CMoney>(static_cast<LONGLONG>(0));
        else if (field == "Absetzbetrag" || field == "Kassatyp")
            m_value = std::make_unique<CLong>(employee % 2);
        else
            m_value =
                std::make_unique<CMoney>(static_cast<LONGLONG>(100000 + (employee * 7919 + Hash(field)) % 400000));
        return m_value.get();
    }

private:
    static constexpr int kLines = 3;
    static int Hash(const std::string& text)
    {
        int h = 0;
        for (char c : text)
            h = h * 31 + static_cast<unsigned char>(c);
        return h & 0xFFFF;
    }
    static constexpr const char* kLineNames[kLines] = {"Gehalt", "Überstunden 50 %", "Gewerkschaftsbeitrag"};
    static constexpr const char* kLineNumbers[kLines] = {"100", "210", "800"};
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Ueberschrift", "Auszahlungsnachweis für Jänner 2026"},
        {"BetriebBezeichnung", "Werkstatt Innsbruck"},
        {"BetriebStrasse", "Museumstraße 12"},
        {"BetriebPLZ", "6020"},
        {"BetriebOrt", "Innsbruck"},
        {"DVRNr", "0123456"},
        {"Titel", "Mag."},
        {"PLZ", "6020"},
        {"Ort", "Innsbruck"},
        {"StrasseExp", "Anichstraße 5/3"},
        {"SVNr", "1234"},
        {"Geburtsdatum", "15.05.1985"},
        {"Beruf", "Buchhalterin"},
        {"DienstverhKurz", "vollversichert"},
        {"SVGruppeReport", "B002 - Ang."},
        {"Eintritt", "01.03.2015"},
        {"Austritt", ""},
        {"PendlerEuroKm", "12"},
        {"CentausgleichText", ""},
        {"Centausgleich", ""},
        {"BruttoATS", ""},
        {"NettoATS", ""},
        {"RealNettoATS", ""},
        {"SVTage", "30"},
        {"LStTage", "30"},
        {"UrlaubKrankenstandRep", "25,00 / 0,00"},
        {"Bemerkung", ""},
        {"UrlaubText", ""},
        {"EinbehalteneSVText", ""},
        {"FamilienbonusPlusText", ""},
        {"KostenText", "Gesamtkosten des Dienstnehmers: 3.611,40, davon Lohnnebenkosten: 611,40"},
        {"BankText", "Überweisung des Betrages an AT611904300234573201 bei BKAUATWW Testbank"},
    };
    int m_employees;
    std::unique_ptr<CType> m_value;
};

REPORTLAYOUT ListLayout()
{
    return REPORTLAYOUT{"Lohnartenliste",
                        1,
                        REPORT_NO_DATA,
                        1,
                        0,
                        0,
                        2770,
                        1800,
                        g_StandardPageHeader,
                        g_nStandardPageHeader,
                        g_StandardPageFooter,
                        g_nStandardPageFooter,
                        kSections,
                        ItemCount(kSections),
                        REPORT_PAGE_BREAKS};
}

// The payslip layout as the program ships it: A5, two copies to the sheet.
REPORTLAYOUT PayslipLayout()
{
    REPORTDEFINITION& definition = GetReportDefinition();
    return *FindReportLayout(definition, 65476);
}

// A report of the bench: its layout and a new source of its rows.
struct BenchReport {
    REPORTLAYOUT layout;
    std::function<std::unique_ptr<CReportSource>()> source;
};

BenchReport ListReport(int rows)
{
    return {ListLayout(), [rows] { return std::make_unique<CListSource>(rows); }};
}

BenchReport PayslipReport(int employees)
{
    return {PayslipLayout(), [employees] { return std::make_unique<CPayslipSource>(employees); }};
}

CDeviceCaps Landscape()
{
    return PaperCaps(2100, 2970, 600).Turned();
}

CPageMapping Mapping(const REPORTLAYOUT& layout)
{
    CPageMappingInput in;
    in.caps = Landscape();
    in.left = in.right = 150;
    in.top = in.bottom = 100;
    in.flags = layout.flags;
    in.designWidth = layout.right;
    in.designHeight = layout.bottom;
    return ComputePageMapping(in);
}

std::string PdfPath(const std::string& side)
{
    return (std::filesystem::temp_directory_path() / ("zirbo-bench-" + std::to_string(getpid()) + "-" + side + ".pdf"))
        .string();
}

// 10000 as "10,000".
std::string Thousands(int n)
{
    const std::string digits = std::to_string(n);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// The lines of the words of a PDF, sorted: the order in which pdftotext
// reads lines at the same height may differ between the two sides.
std::vector<std::string> TextLines(const std::string& path)
{
    const std::string text = SingleBlanks(CommandOutput("pdftotext '" + path + "' -"));
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Resets the peak resident memory of the process; false where the system
// does not allow it.
bool ResetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out);
}

// A size line of /proc/self/status ("VmHWM", "VmRSS") in megabytes.
double StatusMegabytes(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0;
}

// One thing the bare program draws, in device units: a grey box (x, y to
// x2, y2), a line or a frame of a pen (from x, y to x2, y2) or a string at
// its place (the top of its cell) in its font.
struct BareShape {
    enum Kind { kBox, kLine, kFrame, kText } kind;
    int page = 1;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double grey = 0;                    // a box's
    double width = 1;                   // a line's or a frame's
    bool dotted = false;                // a line's or a frame's
    const char* family = nullptr;       // a string's
    bool bold = false, italic = false;  // a string's
    double em = 0;                      // a string's
    std::string text = {};              // a string's
};

// What the formatted report draws, in the order it draws it: the shaded
// cells, the frame lines and the strings, so that the bare program draws
// the same ones at the same places with the same pens and font sizes.
std::vector<BareShape> BareShapes(const BenchReport& report)
{
    CFontLibrary fonts;
    REPORTLAYOUT layout = report.layout;
    REPORTDEFINITION definition = GetReportDefinition();
    const std::unique_ptr<CReportSource> source = report.source();
    CReportEngine engine(definition, layout, *source);
    engine.SetPageMapping(Mapping(layout));
    CImageDC dc(Landscape(), fonts, 8);
    engine.BeginPrinting(dc);
    std::vector<BareShape> shapes;
    const CPageMapping& m = engine.GetPageMapping();
    const double sx = static_cast<double>(m.viewportExt.cx) / m.windowExt.cx;
    const double sy = static_cast<double>(m.viewportExt.cy) / m.windowExt.cy;
    auto X = [&](LONG x) { return m.viewportOrg.x + x * sx; };
    auto Y = [&](LONG y) { return m.viewportOrg.y + y * sy; };
    // The report's font heights are scaled to the page's longer side.
    const LONG ratio = 100 * std::max(m.windowExt.cx, m.windowExt.cy) / m.windowExt.cy;
    int page = 1;
    for (const REPORTELEMENT& e : engine.GetElements()) {
        if (e.IsPageBreak()) {
            ++page;
            continue;
        }
        const REPORTITEM& item = *e.item;
        const CRect& r = e.rect;
        const DWORD shade = (item.style & STYLE_SHADE_MASK) >> 8;
        if (shade >= 1 && shade <= 4 && (!(item.style & STYLE_SHADE_ALTERNATE) || e.parity == 0) && r.bottom >= r.top) {
            BareShape box{BareShape::kBox, page, X(r.left), Y(r.top), X(r.right + 1), Y(r.bottom + 1)};
            box.grey = (kReportShades[shade - 1] & 0xFF) / 255.0;
            shapes.push_back(box);
        }
        const bool hasPen = item.pen < definition.penCount;
        auto line = [&](LONG x1, LONG y1, LONG x2, LONG y2, BareShape::Kind kind = BareShape::kLine) {
            const LONG width = definition.pens[item.pen];
            BareShape stroke{kind, page, X(x1), Y(y1), X(x2), Y(y2)};
            stroke.dotted = width <= 0;
            stroke.width = stroke.dotted ? 1.0 : std::max(1.0, width * sx);
            shapes.push_back(stroke);
        };
        if (e.frame && hasPen && item.type != ITEM_LINE && item.type != ITEM_RECT) {
            if (item.style & STYLE_BORDER_LEFT)
                line(r.left, r.top, r.left, r.bottom);
            if (item.style & STYLE_BORDER_RIGHT)
                line(r.right, r.top, r.right, r.bottom);
            if (item.style & STYLE_BORDER_TOP)
                line(r.left, r.top, r.right, r.top);
            if (item.style & STYLE_BORDER_BOTTOM)
                line(r.left, r.bottom, r.right, r.bottom);
        } else if (item.type == ITEM_LINE && hasPen) {
            line(r.left, r.top, r.right, r.bottom);
        } else if (item.type == ITEM_RECT && hasPen) {
            line(r.left, r.top, r.right, r.bottom, BareShape::kFrame);
        } else if (!e.frame && !e.text.empty()) {
            const REPORTFONT& f = definition.fonts[item.font];
            BareShape text{BareShape::kText, page, X(r.left), Y(r.top), 0, 0};
            text.family = CFontLibrary::MapFace(f.face, f.symbol != 0);
            text.bold = f.weight >= 600;
            text.italic = f.italic != 0;
            text.em = std::abs(((f.size * 254 / 72) * 100 / ratio) * sy);
            text.text = e.text;
            shapes.push_back(text);
        }
    }
    return shapes;
}

// A text's face, weight, slant, size and characters.
std::string TextKey(const BareShape& s)
{
    return std::string(s.family) + (s.bold ? "|b" : "|") + (s.italic ? "i|" : "|") + std::to_string(s.em) + "|" +
           s.text;
}

// Draws the boxes, lines and strings into a PDF as a bare cairo program
// would, with the program's font settings (no hinting, no kerning, no
// ligatures); the lines of a pen that follow each other are stroked
// together. Both sides' turns stay functions of their own, so that a
// profile can count one of them (callgrind --toggle-collect).
[[gnu::noinline]] TBenchZeit RunBare(const std::vector<BareShape>& shapes, const std::string& path)
{
    const CDeviceCaps caps = Landscape();
    const CBenchUhr uhr;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), caps.physicalWidth * 72.0 / caps.dpiX,
                                                        caps.physicalHeight * 72.0 / caps.dpiY);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / caps.dpiX, 72.0 / caps.dpiY);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
    pango_layout_context_changed(layout);
    PangoAttrList* plain = pango_attr_list_new();
    pango_attr_list_insert(plain, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    pango_layout_set_attributes(layout, plain);
    pango_attr_list_unref(plain);
    // A text is shaped once per face and size, as the program keeps the
    // glyphs of a text it measured: list reports repeat many of their texts.
    std::unordered_map<std::string, PangoLayout*> shapedTexts;
    int page = 1;
    const BareShape* pending = nullptr;  // the pen of the lines not yet stroked
    auto stroke = [&](const BareShape& pen) {
        cairo_set_line_width(cr, pen.width);
        const double dash[] = {pen.width * 2, pen.width * 2};
        cairo_set_dash(cr, dash, pen.dotted ? 2 : 0, 0);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
    };
    auto strokeLines = [&] {
        if (pending)
            stroke(*pending);
        pending = nullptr;
    };
    for (const BareShape& s : shapes) {
        if (s.kind != BareShape::kLine || (pending && (pending->width != s.width || pending->dotted != s.dotted)))
            strokeLines();
        if (s.page != page) {
            strokeLines();
            cairo_show_page(cr);
            page = s.page;
        }
        switch (s.kind) {
        case BareShape::kBox:
            cairo_rectangle(cr, s.x, s.y, s.x2 - s.x, s.y2 - s.y);
            cairo_set_source_rgb(cr, s.grey, s.grey, s.grey);
            cairo_fill(cr);
            break;
        case BareShape::kLine:
            cairo_move_to(cr, s.x, s.y);
            cairo_line_to(cr, s.x2, s.y2);
            pending = &s;
            break;
        case BareShape::kFrame:
            cairo_rectangle(cr, s.x, s.y, s.x2 - s.x, s.y2 - s.y);
            stroke(s);
            break;
        case BareShape::kText: {
            PangoLayout*& shaped = shapedTexts[TextKey(s)];
            if (!shaped) {
                shaped = pango_layout_copy(layout);
                PangoFontDescription* desc = pango_font_description_new();
                pango_font_description_set_family(desc, s.family);
                pango_font_description_set_weight(desc, s.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
                pango_font_description_set_style(desc, s.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
                pango_font_description_set_absolute_size(desc, s.em * PANGO_SCALE);
                pango_layout_set_font_description(shaped, desc);
                pango_font_description_free(desc);
                pango_layout_set_text(shaped, s.text.c_str(), static_cast<int>(s.text.size()));
            }
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, s.x, s.y);
            pango_cairo_show_layout(cr, shaped);
            cairo_new_path(cr);
            break;
        }
        }
    }
    strokeLines();
    cairo_show_page(cr);
    for (const auto& [key, shaped] : shapedTexts)
        g_object_unref(shaped);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return uhr.Stop();
}

// Formats the report and writes it to a PDF as a print to file does; the
// formatting's share (CPU seconds) and the page count beside.
[[gnu::noinline]] TBenchZeit RunReport(const BenchReport& report, const std::string& path, double& formatting,
                                       int& pages)
{
    const CBenchUhr uhr;
    CFontLibrary fonts;
    REPORTLAYOUT layout = report.layout;
    REPORTDEFINITION definition = GetReportDefinition();
    const std::unique_ptr<CReportSource> source = report.source();
    CReportEngine engine(definition, layout, *source);
    engine.SetPageMapping(Mapping(layout));
    CPdfDC pdf(path, Landscape(), fonts);
    engine.BeginPrinting(pdf);
    formatting = uhr.Stop().Cpu;
    pdf.StartDoc(layout.title);
    pages = engine.GetPageCount();
    for (int page = 1; page <= pages; ++page) {
        pdf.StartPage();
        engine.PrepareDC(pdf);
        engine.PrintPage(pdf, page);
        pdf.EndPage();
    }
    pdf.EndDoc();
    return uhr.Stop();
}

// Each iteration is a turn of the report and then of the bare program.
void RunComparison(benchmark::State& state, const BenchReport& report, const std::string& measure)
{
    const std::vector<BareShape> shapes = BareShapes(report);
    const std::string path = PdfPath("report");
    const std::string barePath = PdfPath("bare");
    const double before = StatusMegabytes("VmRSS");
    const bool peak = ResetPeak();
    double spentBest = 1e9;
    double formatting = 0;
    int pages = 0;
    CBenchTimes turns;
    for (auto _ : state) {
        double format = 0;
        const TBenchZeit spent = RunReport(report, path, format, pages);
        if (spent.Cpu < spentBest) {
            spentBest = spent.Cpu;
            formatting = format;
        }
        turns.Add(spent, RunBare(shapes, barePath));
    }
    state.counters["pages"] = pages;
    state.counters["strings"] = static_cast<double>(std::count_if(shapes.begin(), shapes.end(), [](const BareShape& s) {
        return s.kind == BareShape::kText;
    }));
    state.counters["format_cpu_ms"] = formatting * 1000;
    if (peak)
        state.counters["peak_mb"] = StatusMegabytes("VmHWM") - before;
    state.SetLabel("turns in ms, report/bare: " + turns.Text());
    BenchTableRows(measure, turns, "<= 2x");
    // Both sides wrote the same lines of words.
    const std::vector<std::string> lines = TextLines(path);
    if (lines.empty() || lines != TextLines(barePath))
        state.SkipWithError("the report's PDF and the bare program's differ");
    std::filesystem::remove(path);
    std::filesystem::remove(barePath);
}

void BM_ListReportPdf(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    RunComparison(state, ListReport(rows), "list report of " + Thousands(rows) + " rows to one PDF");
}

void BM_PayslipPdf(benchmark::State& state)
{
    const int employees = static_cast<int>(state.range(0));
    RunComparison(state, PayslipReport(employees), "payslips of " + Thousands(employees) + " employees to one PDF");
}

}  // namespace

BENCHMARK(BM_ListReportPdf)->Arg(2500)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReportPdf)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayslipPdf)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);
