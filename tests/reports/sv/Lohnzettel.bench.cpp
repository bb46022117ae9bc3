// The wage slips of a year for ZIRBO_BENCH_DIENSTNEHMER employees (default
// 10,000), twelve payroll records each: "Export" > "Lohnzettel Finanz (L16)"
// of the program (the preparation of the work tables, the selection list
// with every slip ticked, the file) beside a bare engine program that reads
// the same stored records, sums them per employment and writes the same four
// records per slip (header, employer, slip, trailer) of the same lengths, in
// the same run.
//
// The employer: one employee paid by the automatic payroll from January to
// December 2026, then copied with its employment and its records in the
// engine. The two sides take turns, five each, on copies of that file; the
// closing table shows each side's median turn and the least and the median
// ratio of the pairs, in CPU time and in wall time.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "forms/WndDBExt.h"
#include "payroll/AutoAbrechnung.h"
#include "platform/ui/Dialog.h"
#include "reports/MainView.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kExportFA = 41597;
constexpr UINT kExportSelection = 315;

long Employees()
{
    const char* text = std::getenv("ZIRBO_BENCH_DIENSTNEHMER");
    const long n = text ? std::atol(text) : 0;
    return n > 0 ? n : 10000;
}

std::string N(long long n)
{
    return std::to_string(n);
}

fs::path Folder()
{
    static const fs::path* folder = [] {
        auto* p = new fs::path(fs::temp_directory_path() / ("zirbo-l16-bench-" + N(getpid())));
        fs::create_directories(*p);
        std::atexit([] { fs::remove_all(Folder()); });
        return p;
    }();
    return *folder;
}

std::string Quote(const std::string& name)
{
    return "\"" + name + "\"";
}

// The columns of a table without its key, quoted and joined (each after
// `prefix`); `replaced` takes `value` in place of its own.
std::string Columns(CBareConnection& db, const std::string& table, const std::string& key,
                    const std::string& replaced = "", const std::string& value = "", const std::string& prefix = "")
{
    std::string list;
    sqlite3_stmt* stmt = db.Prepare("PRAGMA table_info(" + Quote(table) + ")");
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (name == key)
            continue;
        list += (list.empty() ? "" : ", ") + (name == replaced ? value : prefix + Quote(name));
    }
    sqlite3_finalize(stmt);
    return list;
}

// The program on a file, started headless with its main view.
class CProgram {
public:
    explicit CProgram(const std::string& path)
    {
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        m_pTemplate = docTemplate.get();
        m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        fs::create_directories(m_app->DataFolder());
        m_app->SetArguments({path});
        if (!m_app->Start())
            throw std::runtime_error("the program did not start");
        m_app->Pump();
        if (!Doc().IsDatabaseOpen())
            throw std::runtime_error("the file did not open");
    }
    ~CProgram() { m_app->Stop(); }

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }
    CAppDriver& App() { return *m_app; }
    void Period(int month)
    {
        m_app->App().SetMonthCloseBoundary(CDateTime(2026, month, 1));
        m_app->App().SetCurrentPeriod(CDateTime(2026, month, 1));
    }

    CHeadlessDriver ui;

private:
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
};

// The seeded employer: one employee paid for the year, copied.
const std::string& Employer()
{
    static std::string path;
    if (!path.empty())
        return path;
    path = (Folder() / "Arbeitgeber.zirbo").string();
    CopyNewEmployerDatabase(path);
    {
        CProgram program(path);
        CDBDatabase& db = program.Db();
        const LONG gemeinde = InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "6"},
                                                              {"GemeindeKennziffer", "70101"}});
        const LONG betrieb = InsertRecord(db, DBID_BETRIEB, {{"Bezeichnung", "Werkstatt"}, {"GemeindeNr", N(gemeinde)},
                                                            {"StrasseArbeitsstaette", "Werkstattweg"}});
        const LONG kassa = InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}, {"KassaNrExp", "19"}});
        const LONG konto = InsertRecord(db, DBID_KASSADGKONTO, {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"},
                                                               {"KassaNr", N(kassa)}});
        const LONG gehalt = InsertRecord(db, DBID_LOHNART, {{"Nr", "9100"}, {"Bezeichnung", "Gehalt"}, {"SV", "1"},
                                                           {"LSt", "1"}, {"Brutto", "J"}, {"DB", "J"}, {"DZ", "J"},
                                                           {"KommSt", "J"}, {"J6", "J"}, {"SZAliquot", "1"}});
        const LONG dn = InsertRecord(
            db, DBID_DIENSTNEHMER,
            {{"Nr", "1"}, {"Nachname", "Huber"}, {"Vorname", "Anna"}, {"Geburtsdatum", "15.05.1985"},
             {"SVNr", "1234150585"}, {"BetriebNr", N(betrieb)}, {"GemeindeArbeitsstaetteNr", N(gemeinde)},
             {"KassaDGKontoNr", N(konto)}, {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
             {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)}, {"Angestellter", "1"}, {"AutoAbrechnung", "J"},
             {"LStTyp", "0"}, {"Pendlerpauschale", "1"}, {"PendlerpauschaleAnteil", "2"}, {"PendlerEuroKm", "25"}});
        TRecordValues salary = {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(gehalt)}, {"Betrag", "3000,00"}};
        for (const char* month : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August",
                                  "September", "Oktober", "November", "Dezember"})
            salary.push_back({month, "J"});
        InsertRecord(db, DBID_AUTOLOHNART, salary);
        const LONG employment = InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", N(dn)}, {"Eintritt", "01.03.2015"}});
        if (!db.ExecuteSQL("UPDATE Firma SET DVRNr = '0123456', FANr = '81', FASteuerNr = '1234567'"))
            throw std::runtime_error("no company");
        for (int month = 1; month <= 12; ++month) {
            program.Period(month);
            program.ui.AnswerNextMessageBox(IDYES);
            if (!AbrechnenAlle({-(employment + 1)}))
                throw std::runtime_error("the payroll of month " + N(month) + " failed");
        }
    }
    // The copies: employees 2 to n with their employment and their records.
    CBareConnection db(path);
    db.Exec("BEGIN");
    const std::string count = "WITH RECURSIVE c(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM c WHERE n < " +
                              N(Employees()) + ") ";
    db.Exec("INSERT INTO Dienstnehmer (" + Columns(db, "Dienstnehmer", "DienstnehmerNr") + ") " + count + "SELECT " +
            Columns(db, "Dienstnehmer", "DienstnehmerNr", "Nr", "c.n", "T.") + " FROM Dienstnehmer AS T, c WHERE T.DienstnehmerNr = 1");
    db.Exec("INSERT INTO EinAustritt (" + Columns(db, "EinAustritt", "EinAustrittNr") + ") SELECT " +
            Columns(db, "EinAustritt", "EinAustrittNr", "DienstnehmerNr", "D.DienstnehmerNr", "T.") +
            " FROM EinAustritt AS T, Dienstnehmer AS D WHERE T.EinAustrittNr = 1 AND D.DienstnehmerNr > 1");
    db.Exec("INSERT INTO Abrechnung (" + Columns(db, "Abrechnung", "AbrechnungNr") + ") SELECT " +
            Columns(db, "Abrechnung", "AbrechnungNr", "EinAustrittNr", "E.EinAustrittNr", "T.") +
            " FROM Abrechnung AS T, EinAustritt AS E WHERE T.EinAustrittNr = 1 AND E.EinAustrittNr > 1 "
            "ORDER BY E.EinAustrittNr, T.Monat");
    db.Exec("INSERT INTO AbrechnungEx (AbrechnungNr, " + Columns(db, "AbrechnungEx", "AbrechnungNr") + ") SELECT " +
            "A.AbrechnungNr, " + Columns(db, "AbrechnungEx", "AbrechnungNr", "", "", "AbrechnungEx.") +
            " FROM Abrechnung AS A INNER JOIN Abrechnung AS T ON T.EinAustrittNr = 1 AND T.Monat = A.Monat "
            "INNER JOIN AbrechnungEx ON AbrechnungEx.AbrechnungNr = T.AbrechnungNr WHERE A.EinAustrittNr > 1");
    db.Exec("COMMIT");
    if (db.Number("SELECT COUNT(*) FROM Abrechnung") != 12 * Employees())
        throw std::runtime_error("the records were not copied");
    return path;
}

std::string Copy(const std::string& name)
{
    const fs::path copy = Folder() / name;
    fs::copy_file(Employer(), copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

size_t LineCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// ---- the program's turn --------------------------------------------------------------------

TBenchZeit ProgramTurn(int turn)
{
    CProgram program(Copy("Programm" + N(turn) + ".zirbo"));
    program.Period(12);
    const std::string file = program.App().App().GetGkkdfuTxtPath();
    program.ui.OnDialog(kExportSelection, [&program](CDialog& d) {
        program.ui.Click(d, IDC_DB_MARK_ALL);  // "&Alle"
        program.ui.PressOK(d);
    });
    program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // the follow-up
    program.ui.AnswerNextTaskDialog(TaskDialogResult{IDCANCEL, 0, false});  // not recorded
    const CBenchUhr uhr;
    program.App().SendCommand(kExportFA);
    const TBenchZeit zeit = uhr.Stop();
    if (LineCount(file) != 4 * static_cast<size_t>(Employees()))
        throw std::runtime_error("the program wrote " + N(LineCount(file)) + " records");
    return zeit;
}

// ---- the bare turn ---------------------------------------------------------------------------

// A field of a fixed-width record: an amount with its sign in 11 places.
void Amount(std::string& out, long long cents)
{
    char text[24];
    std::snprintf(text, sizeof text, "%c%010lld", cents < 0 ? '-' : cents > 0 ? '+' : ' ',
                  cents < 0 ? -cents : cents);
    out += text;
}

void Text(std::string& out, const char* text, size_t width)
{
    const std::string value = text ? text : "";
    out += value.substr(0, width) + std::string(width - std::min(width, value.size()), ' ');
}

void Pad(std::string& out, size_t start, size_t length)
{
    if (out.size() - start < length)
        out.append(length - (out.size() - start), ' ');
}

// The sums of the slips, one row per employment, as the tax office's slip
// reports them.
// The sums of the slips, one row per employment: every amount and count the
// tax office's slip carries.
const char* const kBareSums[] = {
    "IFNULL(A.BruttoGesamt, 0) - IFNULL(A.BMGLLSt26_4, 0) - IFNULL(A.BMGLLSt26_7, 0) - IFNULL(A.BMGLLSt26_Sonst, 0) - "
    "IFNULL(X.BMGLLSt26_5b, 0) - IFNULL(X.BMGLLSt26_9, 0) - IFNULL(A.ApothekerKU, 0) - "
    "IFNULL(A.MitgliedsbeitragApotheker, 0)",
    "IFNULL(A.FB68_1, 0) + IFNULL(A.FB68_2, 0) + IFNULL(A.FB68_6, 0)",
    "IFNULL(A.BruttoLStSZUnterJ6, 0)",
    "IFNULL(A.SVLfd, 0) + IFNULL(A.SVSZ, 0) + IFNULL(A.AKU, 0) + IFNULL(A.WFF, 0) + IFNULL(A.SV_LSt67_8c, 0) + "
    "IFNULL(A.ECardGebuehr, 0) + IFNULL(A.ApothekerKU, 0)",
    "IFNULL(A.BruttoLStSZUnterJ6, 0) - IFNULL(A.BMGLLStSZAkt, 0)",
    "IFNULL(A.SV_BruttoLSt67_3_8, 0) + IFNULL(A.SV_BruttoLSt69, 0)",
    "IFNULL(A.LandarbeiterFreibetragAliquot, 0)", "IFNULL(A.PendlerpauschaleAliquot, 0)",
    "IFNULL(A.GWB, 0) + IFNULL(A.BRU, 0) + IFNULL(A.MitgliedsbeitragApotheker, 0)",
    "IFNULL(A.BMGLLStFest, 0) + IFNULL(A.BruttoLSt67_8Frei, 0) + IFNULL(A.SV_BruttoLSt67_3_8, 0) - "
    "IFNULL(X.SVLfdSZLSt124bZ408, 0)",
    "IFNULL(A.BMGLLStFreiSonst, 0) + IFNULL(A.BruttoLSt69, 0)",
    "IFNULL(A.LStLfd, 0) + IFNULL(A.LStSZ, 0) + IFNULL(A.LStFest, 0)",
    "IFNULL(A.LStFest, 0) + IFNULL(A.LSt_BruttoLSt69, 0)", "IFNULL(A.BMGLSZTarifLfd, 0)",
    "IFNULL(A.FreibetragAliquot, 0)", "IFNULL(A.BMGLLSt26_4, 0)", "IFNULL(A.MVUebertragungsbetrag, 0)",
    "IFNULL(A.PendlerEuro, 0)", "IFNULL(A.ZS3_1_11A, 0)", "IFNULL(A.FamilienbonusPlus, 0)", "IFNULL(X.TageLSt26_9, 0)",
    "IFNULL(X.BMGLLSt26_9, 0)", "IFNULL(X.BMGLLSt26_5b, 0)", "IFNULL(X.BMGLLSt3_1_35, 0)",
    "IFNULL(X.BMGLLSt124bZ408, 0)", "IFNULL(X.BMGLLSt4_1_2, 0)", "IFNULL(X.BMGLLSt3_1_13b, 0)",
    "IFNULL(X.BMGLLSt15_2_2_00, 0) + IFNULL(X.BMGLLSt15_2_2_15, 0) + IFNULL(X.BMGLLSt15_2_2_20, 0) + "
    "IFNULL(X.BMGLLSt15_2_2_Schn, 0)",
    "IFNULL(X.BMGLLSt15_2_1, 0)", "IFNULL(X.BMGLLSt15, 0)", "IFNULL(A.FB68_1, 0)", "IFNULL(A.FB68_2, 0)",
    "IFNULL(X.BMGLLStFreiZukunftssicherung, 0)", "IFNULL(X.BMGLLSt3_1_15b, 0)", "IFNULL(X.BMGLLSt3_1_15c, 0)",
    "IFNULL(X.BMGLLSt3_1_16d, 0)", "IFNULL(X.BMGLLSt3_1_17b, 0)", "IFNULL(A.MARabatt3_1_21, 0)",
    "IFNULL(X.BMGLLSt4_1_3, 0)",
};

std::string BareQuery()
{
    std::string sums;
    for (const char* sum : kBareSums)
        sums += ", SUM(" + std::string(sum) + ")";
    return "SELECT E.EinAustrittNr, D.Nachname || ' ' || D.Vorname, D.SVNr, MIN(E.Eintritt), MAX(E.Austritt), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 2097152) % 2 = 1 THEN A.Monat END), "
           "COUNT(DISTINCT CASE WHEN (IFNULL(A.AbrechnungFlags, 0) / 4194304) % 2 = 1 THEN A.Monat END)" + sums +
           " FROM ((Abrechnung AS A INNER JOIN AbrechnungEx AS X ON A.AbrechnungNr = X.AbrechnungNr) INNER JOIN "
           "EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr) INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = "
           "D.DienstnehmerNr WHERE A.Monat >= '2026-01-01' AND A.Monat <= '2026-12-31' AND A.AufgerolltMonat IS NULL "
           "AND A.LStTyp IS NOT NULL GROUP BY E.EinAustrittNr ORDER BY D.Nachname, D.Vorname, D.Nr";
}

// Not inlined, so that a profiler can count the bare side's turns apart
// (callgrind --toggle-collect).
[[gnu::noinline]] TBenchZeit BareTurn(int turn)
{
    const std::string file = (Folder() / ("Roh" + N(turn) + ".txt")).string();
    CBareConnection db(Copy("Roh" + N(turn) + ".zirbo"));
    const CBenchUhr uhr;
    db.Exec("BEGIN");
    sqlite3_stmt* stmt = db.Prepare(BareQuery());
    std::string out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto Col = [stmt](int i) { return reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)); };
        size_t start = out.size();
        out += "00";
        Text(out, "1", 7);
        Text(out, "940123456", 244 - 9);
        Pad(out, start, 3500);
        out += "\r\n";
        start = out.size();
        out += "I1";
        Text(out, "0123456", 1098);
        out += "\r\n";
        start = out.size();
        out += "L1";
        Text(out, Col(0), 200);
        Text(out, Col(1), 37);
        Text(out, Col(2), 10);
        Text(out, Col(3), 10);
        Text(out, Col(4), 10);
        for (int i = 5; i < 7; ++i) {  // the months of transport and company car
            char months[8];
            std::snprintf(months, sizeof months, "%02lld", sqlite3_column_int64(stmt, i) % 100);
            out += months;
        }
        for (int i = 7; i < sqlite3_column_count(stmt); ++i)
            Amount(out, sqlite3_column_int64(stmt, i));
        Pad(out, start, 3500);
        out += "\r\n";
        start = out.size();
        out += "99";
        Text(out, "3", 90);
        Pad(out, start, 3500);
        out += "\r\n";
    }
    sqlite3_finalize(stmt);
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size())
        throw std::runtime_error("the bare file was not written");
    std::fclose(f);
    db.Exec("COMMIT");
    const TBenchZeit zeit = uhr.Stop();
    if (LineCount(file) != 4 * static_cast<size_t>(Employees()))
        throw std::runtime_error("the bare side wrote " + N(LineCount(file)) + " records");
    return zeit;
}

void BM_Lohnzettel(benchmark::State& state)
{
    Employer();
    CBenchTurns cpu;
    CBenchTurns wall;
    for (auto _ : state) {
        for (int turn = 0; turn < 5; ++turn) {
            const TBenchZeit program = ProgramTurn(turn);
            const TBenchZeit bare = BareTurn(turn);
            cpu.Add(program.Cpu, bare.Cpu);
            wall.Add(program.Wand, bare.Wand);
        }
    }
    state.SetLabel("CPU turns in ms, program/bare: " + cpu.Text());
    const std::string what = "Wage slips (L16) of " + N(Employees()) + " employees, preparation and file: ";
    BenchTableRow(what + "CPU time", cpu, "<= 2x");
    BenchTableRow(what + "wall time", wall, "<= 2x");
}

}  // namespace

BENCHMARK(BM_Lohnzettel)->Iterations(1)->Unit(benchmark::kMillisecond);
