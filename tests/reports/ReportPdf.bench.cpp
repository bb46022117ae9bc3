// A list report of 10,000 rows (about 200 landscape pages), and the payslips
// of 10,000 employees (layout 65476, two copies to a landscape sheet),
// formatted and written to PDF, each beside a bare cairo program that draws
// the same strings at the same places with the same fonts into a PDF, in
// the same run, the two taking turns; the closing table of `make bench`
// shows the report's CPU time over the bare program's, and the wall times
// beside it. "peak_mb" is the run's
// peak resident memory above its
// start: the pages are replayed one at a time and never kept as pictures,
// so the 2,500-row run and the 10,000-row run differ only by the display
// list, a few megabytes.
#include "platform/gdi/CairoDC.h"
#include "reports/ReportEngine.h"
#include "reports/data/ReportTables.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/PaperCaps.h"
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

std::string PdfPath()
{
    return (std::filesystem::temp_directory_path() / ("zirbo-bench-" + std::to_string(getpid()) + ".pdf")).string();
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

// One string of the bare program: page, place in device units (the top of
// its cell), font and text.
struct BareText {
    int page;
    double x, y;
    const char* family;
    bool bold, italic;
    double em;
    std::string text;
};

// The strings of the formatted list as the report draws them, so that the
// bare program draws the same ones at the same places.
std::vector<BareText> BareTexts(const BenchReport& report)
{
    CFontLibrary fonts;
    REPORTLAYOUT layout = report.layout;
    REPORTDEFINITION definition = GetReportDefinition();
    const std::unique_ptr<CReportSource> source = report.source();
    CReportEngine engine(definition, layout, *source);
    engine.SetPageMapping(Mapping(layout));
    CImageDC dc(Landscape(), fonts, 8);
    engine.BeginPrinting(dc);
    std::vector<BareText> texts;
    const CPageMapping& m = engine.GetPageMapping();
    int page = 1;
    for (const REPORTELEMENT& e : engine.GetElements()) {
        if (e.IsPageBreak()) {
            ++page;
            continue;
        }
        if (e.frame || e.text.empty())
            continue;
        const REPORTFONT& f = definition.fonts[e.item->font];
        const double em = (f.size * 254 / 72) * static_cast<double>(m.viewportExt.cy) / m.windowExt.cy;
        texts.push_back({page, m.viewportOrg.x + e.rect.left * static_cast<double>(m.viewportExt.cx) / m.windowExt.cx,
                         m.viewportOrg.y + e.rect.top * static_cast<double>(m.viewportExt.cy) / m.windowExt.cy,
                         CFontLibrary::MapFace(f.face, f.symbol != 0), f.weight >= 600, f.italic != 0, em, e.text});
    }
    return texts;
}

// Draws the strings into a PDF as a bare cairo program would.
TBenchZeit RunBare(const std::vector<BareText>& texts, const std::string& path)
{
    const CDeviceCaps caps = Landscape();
    const CBenchUhr uhr;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), caps.physicalWidth * 72.0 / caps.dpiX,
                                                        caps.physicalHeight * 72.0 / caps.dpiY);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / caps.dpiX, 72.0 / caps.dpiY);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    int page = 1;
    for (const BareText& t : texts) {
        if (t.page != page) {
            cairo_show_page(cr);
            page = t.page;
        }
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, t.family);
        pango_font_description_set_weight(desc, t.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc, t.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(desc, t.em * PANGO_SCALE);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_text(layout, t.text.c_str(), static_cast<int>(t.text.size()));
        cairo_move_to(cr, t.x, t.y);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_show_page(cr);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return uhr.Stop();
}

// Formats the report and writes it to a PDF as a print to file does; the
// formatting's share (CPU seconds) and the page count beside.
TBenchZeit RunReport(const BenchReport& report, const std::string& path, double& formatting, int& pages)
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
    const std::vector<BareText> texts = BareTexts(report);
    const std::string path = PdfPath();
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
        turns.Add(spent, RunBare(texts, path));
    }
    state.counters["pages"] = pages;
    state.counters["strings"] = static_cast<double>(texts.size());
    state.counters["format_cpu_ms"] = formatting * 1000;
    if (peak)
        state.counters["peak_mb"] = StatusMegabytes("VmHWM") - before;
    state.SetLabel("turns in ms, report/bare: " + turns.Text());
    BenchTableRows(measure, turns, "<= 2x");
    std::filesystem::remove(path);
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
