// The employees' SEPA file ("Bank.xml", export 65228) for 10,000 employees
// paid from two ordering accounts: the program's export run (the saved
// query, the view's payment providers and the export writer) beside a bare
// program that reads the same rows with plain queries and writes the same
// XML with stdio, in the same run. Both files must be the same document but
// for the times of their runs. The two sides take turns, seven each, and
// the closing table of `make bench` shows each side's median turn and the
// least and the median ratio of the pairs, program over bare, in CPU time
// and in wall time (goal: at most 2x).
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "platform/ui/HeadlessHost.h"
#include "reports/ExportFormat.h"
#include "reports/MainView.h"
#include "reports/all/ProgramView.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/SchemaFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int kEmployees = 10000;

fs::path Folder()
{
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("zirbo-bench-bank-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

// Inserts a row with the given columns; every other column that may not be
// empty gets 0.
void Insert(CBareConnection& db, const std::string& table, const std::string& columns, const std::string& values)
{
    std::string names = columns, fill = values;
    sqlite3_stmt* info = db.Prepare("PRAGMA table_info(" + table + ")");
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        const bool required = sqlite3_column_int(info, 3) != 0 && sqlite3_column_int(info, 5) == 0;
        if (required && (", " + columns + ",").find(", " + name + ",") == std::string::npos) {
            names += ", " + name;
            fill += ", 0";
        }
    }
    sqlite3_finalize(info);
    db.Exec("INSERT INTO " + table + " (" + names + ") SELECT " + fill);
}

// The seeded file: the company, one establishment, two ordering accounts
// and the employees with their payroll records of March 2026, paid by SEPA.
const std::string& Template()
{
    static std::string path;
    if (!path.empty())
        return path;
    path = (Folder() / "Vorlage.zirbo").string();
    CopyFullSchemaDatabase(path);
    CBareConnection db(path);
    db.Exec("BEGIN");
    db.Exec("DELETE FROM Firma");
    Insert(db, "Firma", "Bezeichnung, Strasse, PLZ, Ort",
           "'Holzbau Gruber & Söhne GmbH', 'Lindenweg 5', '6020', 'Innsbruck'");
    Insert(db, "Gemeinde", "GemeindeNr, Bezeichnung, Bundesland", "1, 'Innsbruck', 7");
    Insert(db, "Betrieb", "BetriebNr, Bezeichnung, GemeindeNr", "1, 'Werkstatt', 1");
    Insert(db, "BankKonto", "BankKontoNr, Bezeichnung, SEPAIBAN, SEPABIC",
           "1, 'Raiffeisen', 'AT80 3600 0000 0052 0000', 'RZTIAT22'");
    Insert(db, "BankKonto", "BankKontoNr, Bezeichnung, SEPAIBAN, SEPABIC",
           "2, 'Bank Austria', 'AT501200000000700001', 'BKAUATWW'");
    for (int i = 1; i <= kEmployees; ++i) {
        const std::string n = std::to_string(i);
        Insert(db, "Dienstnehmer", "DienstnehmerNr, Nr, Nachname, Vorname, BetriebNr, GemeindeArbeitsstaetteNr",
               n + ", '" + n + "', 'Müller-" + n + "', 'Anna', 1, 1");
        Insert(db, "EinAustritt", "EinAustrittNr, DienstnehmerNr, Eintritt", n + ", " + n + ", '2015-03-01'");
        Insert(db, "Abrechnung",
               "AbrechnungNr, EinAustrittNr, Monat, BetriebNr, Angestellter, Dienstverh, Netto, Bank, SwiftCode, IBAN, "
               "UeberweisungsTyp, BankKontoNr, GemeindeArbeitsstaetteNr, Datum",
               n + ", " + n + ", '2026-03-01', 1, 1, 1, " + std::to_string(150000 + i * 7) +
                   ", 'Testbank', 'GIBAATWW', 'AT81 2011 1000 0055 5777', 1, " + std::to_string(1 + i % 2) +
                   ", 1, '2026-03-31'");
    }
    db.Exec("COMMIT");
    return path;
}

// The view of the run over the bench file: the file's database, the target
// named, no follow-up.
class CBenchView : public CMainView {
public:
    CBenchView(CDBDatabase* pDb, std::string target) : CMainView(nullptr), m_pDb(pDb), m_target(std::move(target))
    {
        AddSvAndPaymentFamilies(*this);
    }
    CDBDatabase* GetReportDatabase(WORD) override { return m_pDb; }
    BOOL GetExportTarget(int, std::string& path, std::string& protocol, BOOL& bAppend, BOOL& bConfirm, BOOL& bProtocol,
                         BOOL& bAllowEmpty) override
    {
        path = m_target;
        protocol.clear();
        bAppend = bConfirm = bProtocol = bAllowEmpty = FALSE;
        return TRUE;
    }
    void OnExportFinished(int, BOOL, const std::string&, const std::string&, BOOL, const std::string&,
                          const std::string&, WORD, REPORTFIELDREQUEST*) override
    {
    }

private:
    CDBDatabase* m_pDb;
    std::string m_target;
};

[[gnu::noinline]] TBenchZeit ProgramRun(const std::string& target)
{
    CDBDatabase db;
    if (!db.OpenDatabase(Template(), kFixturePassword, FALSE))
        throw std::runtime_error("no bench file");
    CQDLohnApp app;
    app.SetCurrentPeriod(CDateTime(2026, 3, 1));
    TBenchZeit zeit;
    {
        CBenchView view(&db, target);
        CSDate month(CDateTime(2026, 3, 1));
        CByte group(2), kind(1);
        CKey employment(255);
        CType* params[] = {&month, &group, &kind, &employment};
        const CBenchUhr uhr;
        const BOOL ok = view.RunExport(1, 65228, 41644, 4, params, nullptr, FALSE, 0, 0, FALSE, nullptr);
        zeit = uhr.Stop();
        if (!ok)
            throw std::runtime_error("the export failed");
    }
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    db.Close();
    return zeit;
}

std::string Escaped(const char* text)
{
    std::string out;
    FormatXmlField(text ? text : "", 50, out);
    return out;
}

// The bare side: the count and the sum of the rows, the company's name and
// one query of the rows in file order, then the XML with stdio.
[[gnu::noinline]] TBenchZeit BareRun(const std::string& target)
{
    CBareConnection db(Template(), true);
    const CBenchUhr uhr;
    const std::string from =
        " FROM Abrechnung AS A INNER JOIN EinAustritt AS E ON A.EinAustrittNr = E.EinAustrittNr INNER JOIN Dienstnehmer "
        "AS D ON E.DienstnehmerNr = D.DienstnehmerNr INNER JOIN BankKonto AS K ON A.BankKontoNr = K.BankKontoNr WHERE "
        "A.Monat = '2026-03-01' AND A.AufrollungAbrechnungNr IS NULL AND A.UeberweisungsTyp = 1 AND A.Netto > 0";
    const long long count = db.Number("SELECT COUNT(*)" + from);
    const long long sum = db.Number("SELECT SUM(A.Netto)" + from);
    sqlite3_stmt* firma = db.Prepare("SELECT Bezeichnung FROM Firma");
    const std::string company =
        Escaped(sqlite3_step(firma) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(firma, 0)) : "");
    sqlite3_finalize(firma);
    std::FILE* out = std::fopen(target.c_str(), "wb");
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document xmlns=\"APC:STUZZA:payments:ISO:pain:001:001:02:"
                 "austrian:002\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><pain.001.001.02><GrpHdr>"
                 "<MsgId>20260316120000</MsgId><CreDtTm>2026-03-16T12:00:00</CreDtTm><NbOfTxs>%lld</NbOfTxs><CtrlSum>"
                 "%lld.%02lld</CtrlSum><Grpg>MIXD</Grpg><InitgPty><Nm>%s</Nm></InitgPty></GrpHdr>",
                 count, sum / 100, sum % 100, company.c_str());
    sqlite3_stmt* rows = db.Prepare("SELECT A.BankKontoNr, K.SEPAIBAN, K.SEPABIC, D.Nachname, D.Vorname, A.Netto, "
                                    "A.SwiftCode, A.IBAN" +
                                    from + " ORDER BY A.BankKontoNr, D.Nachname, D.Vorname");
    long long account = -1;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const long long key = sqlite3_column_int64(rows, 0);
        if (key != account) {
            if (account != -1)
                std::fputs("</PmtInf>", out);
            account = key;
            std::string iban = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            std::erase(iban, ' ');
            std::fprintf(out,
                         "<PmtInf><PmtInfId>LOHN</PmtInfId><PmtMtd>TRF</PmtMtd><PmtTpInf><SvcLvl><Cd>SEPA</Cd></SvcLvl>"
                         "</PmtTpInf><ReqdExctnDt>2026-03-16</ReqdExctnDt><Dbtr><Nm>%s</Nm></Dbtr><DbtrAcct><Id><IBAN>"
                         "%s</IBAN></Id></DbtrAcct><DbtrAgt><FinInstnId><BIC>%s</BIC></FinInstnId></DbtrAgt>",
                         company.c_str(), iban.c_str(),
                         Escaped(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2))).c_str());
        }
        const std::string name = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 3))) + " " +
                                 reinterpret_cast<const char*>(sqlite3_column_text(rows, 4));
        const long long amount = sqlite3_column_int64(rows, 5);
        std::string iban = reinterpret_cast<const char*>(sqlite3_column_text(rows, 7));
        std::erase(iban, ' ');
        std::fprintf(
            out,
            "<CdtTrfTxInf><PmtId><EndToEndId>Lohn/Gehalt 03/2026</EndToEndId></PmtId><Amt><InstdAmt Ccy=\"EUR\">"
            "%lld.%02lld</InstdAmt></Amt><CdtrAgt><FinInstnId><BIC>%s</BIC></FinInstnId></CdtrAgt><Cdtr><Nm>%s"
            "</Nm></Cdtr><CdtrAcct><Id><IBAN>%s</IBAN></Id></CdtrAcct><RmtInf><Ustrd>Lohn/Gehalt 03/2026"
            "</Ustrd></RmtInf></CdtTrfTxInf>",
            amount / 100, amount % 100, Escaped(reinterpret_cast<const char*>(sqlite3_column_text(rows, 6))).c_str(),
            Escaped(name.c_str()).c_str(), iban.c_str());
    }
    sqlite3_finalize(rows);
    std::fputs("</PmtInf></pain.001.001.02></Document>", out);
    std::fclose(out);
    return uhr.Stop();
}

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file with the times of its run blanked: the message id, the
// creation time and the execution date.
std::string WithoutRunTimes(std::string xml)
{
    for (const char* element : {"MsgId", "CreDtTm", "ReqdExctnDt"}) {
        const std::string open = std::string("<") + element + ">", close = std::string("</") + element + ">";
        for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
            const size_t end = xml.find(close, at);
            xml.erase(at + open.size(), end - at - open.size());
        }
    }
    return xml;
}

// The number of transfers and the control sum of a file.
std::string Summary(const std::string& xml)
{
    size_t transfers = 0;
    for (size_t at = xml.find("<CdtTrfTxInf>"); at != std::string::npos; at = xml.find("<CdtTrfTxInf>", at + 1))
        ++transfers;
    const size_t sum = xml.find("<CtrlSum>");
    return std::to_string(transfers) + " / " +
           (sum == std::string::npos ? "" : xml.substr(sum + 9, xml.find('<', sum + 9) - sum - 9));
}

void BM_BankXml(benchmark::State& state)
{
    // The bench file and both written files go with the run.
    const struct CRemoveFolder {
        ~CRemoveFolder()
        {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        }
    } removeFolder;
    CHeadlessHost host;
    SetHost(&host);
    const std::string programFile = (Folder() / "Bank.xml").string();
    const std::string bareFile = (Folder() / "Bare.xml").string();
    CBenchTurns cpu, wall;
    try {
        Template();
        for (auto _ : state) {
            // Turns in alternation; each pair gives a ratio.
            for (int turn = 0; turn < 7; ++turn) {
                const TBenchZeit p = ProgramRun(programFile);
                const TBenchZeit b = BareRun(bareFile);
                cpu.Add(p.Cpu, b.Cpu);
                wall.Add(p.Wand, b.Wand);
            }
        }
    } catch (const std::exception& e) {
        SetHost(nullptr);
        state.SkipWithError(e.what());
        return;
    }
    SetHost(nullptr);
    // Both sides wrote the same document, but for the times of their runs.
    const std::string programXml = Read(programFile), bareXml = Read(bareFile);
    const std::string a = Summary(programXml), b = Summary(bareXml);
    if (WithoutRunTimes(programXml) != WithoutRunTimes(bareXml)) {
        state.SkipWithError(("the files differ: " + a + " against " + b).c_str());
        return;
    }
    state.SetLabel("transfers / sum: " + a + "; turns in ms CPU, program/bare: " + cpu.Text() +
                   "; wall: " + wall.Text());
    state.counters["program_cpu_ms"] = cpu.MedianProgram() * 1000;
    state.counters["bare_cpu_ms"] = cpu.MedianBare() * 1000;
    BenchTableRow("Bank.xml, 10,000 employees, CPU time", cpu, "<= 2x");
    BenchTableRow("Bank.xml, 10,000 employees, wall time", wall, "<= 2x");
}

}  // namespace

BENCHMARK(BM_BankXml)->Iterations(1)->Unit(benchmark::kMillisecond);
