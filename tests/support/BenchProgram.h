// What the benchmarks of whole program runs share (header only, for bench
// programs that link the test support):
//
// - BenchEmployees: the number of employees of a benchmark, from
//   ZIRBO_BENCH_DIENSTNEHMER (default 10,000), so that a run by hand can
//   take a small size;
// - BenchFolder: a folder of the bench program's own under the temporary
//   folder, gone when the program ends;
// - CBenchProgram: the program started headless on a file, with its real
//   document and main view, as the user starts it with a file named;
// - BenchColumns: the column list of a table for copying rows in the
//   engine (every column but the key, one of them replaced by a value);
// - BenchSeedEmployer: an employer file with one salaried employee paid by
//   the automatic payroll for the first months of 2026, then copied in the
//   engine with its employment, its records and (on request) their mBGM
//   lines until the file holds BenchEmployees() of them;
// - BenchCopy, BenchReadAll: a copy of a seeded file for one turn, and a
//   file a turn wrote, whole.
#pragma once

#include "app/QDLohnApp.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "document/MainDocTemplate.h"
#include "payroll/AutoAbrechnung.h"
#include "reports/MainView.h"
#include "reports/all/ProgramView.h"
#include "tests/calc/LohnCalcFixture.h"
#include "tests/support/AppDriver.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

inline long BenchEmployees()
{
    return BenchSize("ZIRBO_BENCH_DIENSTNEHMER", 10000);
}

// Kept past the static destructors: the folder goes at exit.
inline const std::filesystem::path& BenchFolder(const char* name)
{
    static const std::filesystem::path* folder = [name] {
        auto* p = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            (std::string("zirbo-") + name + "-" + std::to_string(getpid())));
        std::filesystem::create_directories(*p);
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return p;
    }();
    return *folder;
}

// A copy of `from` under `name` in `folder`, replacing an older one, on the
// disk (BenchCopyFile).
inline std::string BenchCopy(const std::string& from, const std::filesystem::path& folder, const std::string& name)
{
    const std::string copy = (folder / name).string();
    BenchCopyFile(from, copy);
    return copy;
}

inline std::string BenchReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CBenchProgram {
public:
    explicit CBenchProgram(const std::string& path)
    {
        auto docTemplate = std::make_unique<CMainDocTemplate>(nullptr, MakeMainView);
        m_pTemplate = docTemplate.get();
        m_app = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        std::filesystem::create_directories(m_app->DataFolder());
        m_app->SetArguments({path});
        if (!m_app->Start())
            throw std::runtime_error("the program did not start");
        m_app->Pump();
        if (!Doc().IsDatabaseOpen())
            throw std::runtime_error("the file did not open");
    }
    ~CBenchProgram() { m_app->Stop(); }
    CBenchProgram(const CBenchProgram&) = delete;
    CBenchProgram& operator=(const CBenchProgram&) = delete;

    CMainDoc& Doc() { return *m_pTemplate->GetDocument(); }
    CDBDatabase& Db() { return *Doc().GetDatabase(); }
    CAppDriver& App() { return *m_app; }
    // The payroll month of 2026 and the first month not closed.
    void Period(int month, int firstOpen)
    {
        m_app->App().SetMonthCloseBoundary(CDateTime(2026 + (firstOpen - 1) / 12, (firstOpen - 1) % 12 + 1, 1));
        m_app->App().SetCurrentPeriod(CDateTime(2026, month, 1));
    }

    CHeadlessDriver ui;

private:
    std::unique_ptr<CAppDriver> m_app;
    CMainDocTemplate* m_pTemplate = nullptr;
};

inline std::string BenchQuote(const std::string& name)
{
    return "\"" + name + "\"";
}

// The columns of a table without its key, quoted and joined (each after
// `prefix`); `replaced` takes `value` in place of its own.
inline std::string BenchColumns(CBareConnection& db, const std::string& table, const std::string& key,
                                const std::string& replaced = "", const std::string& value = "",
                                const std::string& prefix = "")
{
    std::string list;
    sqlite3_stmt* stmt = db.Prepare("PRAGMA table_info(" + BenchQuote(table) + ")");
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (name == key)
            continue;
        list += (list.empty() ? "" : ", ") + (name == replaced ? value : prefix + BenchQuote(name));
    }
    sqlite3_finalize(stmt);
    return list;
}

// The employer of the path: the company (DVR number, tax office, phone and
// mail), one establishment, the insurer "19" with its account, the salary
// wage type, and employee 1 "Huber Anna" paid from January to `months`;
// then employees 2 to BenchEmployees() as copies ("Müller-<n>"), with their
// employments, automatic wage types, records and, with `mbgmLines`, the
// mBGM lines of their records.
inline void BenchSeedEmployer(const std::string& path, int months, bool mbgmLines)
{
    CopyNewEmployerDatabase(path);
    {
        CBenchProgram program(path);
        CDBDatabase& db = program.Db();
        const auto N = [](long long n) { return std::to_string(n); };
        const LONG gemeinde =
            InsertRecord(db, DBID_GEMEINDE,
                         {{"Bezeichnung", "Innsbruck"}, {"Bundesland", "6"}, {"GemeindeKennziffer", "70101"}});
        const LONG betrieb = InsertRecord(db, DBID_BETRIEB,
                                          {{"Bezeichnung", "Werkstatt"},
                                           {"GemeindeNr", N(gemeinde)},
                                           {"StrasseArbeitsstaette", "Werkstattweg"}});
        const LONG kassa =
            InsertRecord(db, DBID_KASSA, {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "1"}, {"KassaNrExp", "19"}});
        const LONG konto = InsertRecord(db, DBID_KASSADGKONTO,
                                        {{"Bezeichnung", "ÖGK Tirol"}, {"DGKontoNr", "123456"}, {"KassaNr", N(kassa)}});
        const LONG gehalt = InsertRecord(db, DBID_LOHNART,
                                         {{"Nr", "9100"},
                                          {"Bezeichnung", "Gehalt"},
                                          {"SV", "1"},
                                          {"LSt", "1"},
                                          {"Brutto", "J"},
                                          {"DB", "J"},
                                          {"DZ", "J"},
                                          {"KommSt", "J"},
                                          {"J6", "J"},
                                          {"SZAliquot", "1"}});
        const LONG dn = InsertRecord(db, DBID_DIENSTNEHMER,
                                     {{"Nr", "1"},
                                      {"Nachname", "Huber"},
                                      {"Vorname", "Anna"},
                                      {"Geburtsdatum", "15.05.1985"},
                                      {"SVNr", "1234150585"},
                                      {"BetriebNr", N(betrieb)},
                                      {"GemeindeArbeitsstaetteNr", N(gemeinde)},
                                      {"KassaDGKontoNr", N(konto)},
                                      {"Beschaeftigungsgruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                      {"SVGruppe", N(LohnCalcTest::GRUPPE_ANGESTELLTER)},
                                      {"Angestellter", "1"},
                                      {"AutoAbrechnung", "J"},
                                      {"LStTyp", "0"},
                                      {"Pendlerpauschale", "1"},
                                      {"PendlerpauschaleAnteil", "2"},
                                      {"PendlerEuroKm", "25"}});
        TRecordValues salary = {{"DienstnehmerNr", N(dn)}, {"LohnartNr", N(gehalt)}, {"Betrag", "3000,00"}};
        for (const char* month : {"Jaenner", "Februar", "Maerz", "April", "Mai", "Juni", "Juli", "August", "September",
                                  "Oktober", "November", "Dezember"})
            salary.push_back({month, "J"});
        InsertRecord(db, DBID_AUTOLOHNART, salary);
        const LONG employment =
            InsertRecord(db, DBID_EINAUSTRITT, {{"DienstnehmerNr", N(dn)}, {"Eintritt", "01.03.2015"}});
        if (!db.ExecuteSQL("UPDATE Firma SET DVRNr = '0123456', FANr = '81', FASteuerNr = '1234567', PLZ = '6020', "
                           "Ort = 'Innsbruck', Strasse = 'Lindenweg 5', Telefon = '0512 123456', "
                           "Mail = 'lohn@example.at'"))
            throw std::runtime_error("no company");
        for (int month = 1; month <= months; ++month) {
            program.Period(month, month);
            program.ui.AnswerNextMessageBox(IDYES);
            if (!AbrechnenAlle({-(employment + 1)}))
                throw std::runtime_error("the payroll of month " + N(month) + " failed");
        }
    }
    // The copies: employees 2 to n with their employment and their records.
    CBareConnection db(path);
    db.Exec("BEGIN");
    const std::string count = "WITH RECURSIVE c(n) AS (SELECT 2 UNION ALL SELECT n + 1 FROM c WHERE n < " +
                              std::to_string(BenchEmployees()) + ") ";
    db.Exec("INSERT INTO Dienstnehmer (" + BenchColumns(db, "Dienstnehmer", "DienstnehmerNr") + ") " + count +
            "SELECT " + BenchColumns(db, "Dienstnehmer", "DienstnehmerNr", "Nr", "c.n", "T.") +
            " FROM Dienstnehmer AS T, c WHERE T.DienstnehmerNr = 1");
    db.Exec("UPDATE Dienstnehmer SET Nachname = 'Müller-' || Nr WHERE DienstnehmerNr > 1");
    db.Exec("INSERT INTO EinAustritt (" + BenchColumns(db, "EinAustritt", "EinAustrittNr") + ") SELECT " +
            BenchColumns(db, "EinAustritt", "EinAustrittNr", "DienstnehmerNr", "D.DienstnehmerNr", "T.") +
            " FROM EinAustritt AS T, Dienstnehmer AS D WHERE T.EinAustrittNr = 1 AND D.DienstnehmerNr > 1");
    db.Exec("INSERT INTO AutoLohnart (" + BenchColumns(db, "AutoLohnart", "AutoLohnartNr") + ") SELECT " +
            BenchColumns(db, "AutoLohnart", "AutoLohnartNr", "DienstnehmerNr", "D.DienstnehmerNr", "T.") +
            " FROM AutoLohnart AS T, Dienstnehmer AS D WHERE T.DienstnehmerNr = 1 AND D.DienstnehmerNr > 1");
    db.Exec("INSERT INTO Abrechnung (" + BenchColumns(db, "Abrechnung", "AbrechnungNr") + ") SELECT " +
            BenchColumns(db, "Abrechnung", "AbrechnungNr", "EinAustrittNr", "E.EinAustrittNr", "T.") +
            " FROM Abrechnung AS T, EinAustritt AS E WHERE T.EinAustrittNr = 1 AND E.EinAustrittNr > 1 "
            "ORDER BY E.EinAustrittNr, T.Monat");
    db.Exec("INSERT INTO AbrechnungEx (AbrechnungNr, " + BenchColumns(db, "AbrechnungEx", "AbrechnungNr") +
            ") SELECT " + "A.AbrechnungNr, " +
            BenchColumns(db, "AbrechnungEx", "AbrechnungNr", "", "", "AbrechnungEx.") +
            " FROM Abrechnung AS A INNER JOIN Abrechnung AS T ON T.EinAustrittNr = 1 AND T.Monat = A.Monat "
            "INNER JOIN AbrechnungEx ON AbrechnungEx.AbrechnungNr = T.AbrechnungNr WHERE A.EinAustrittNr > 1");
    if (mbgmLines)
        db.Exec("INSERT INTO AbrmBGMZeile (" + BenchColumns(db, "AbrmBGMZeile", "AbrmBGMZeileNr") + ") SELECT " +
                BenchColumns(db, "AbrmBGMZeile", "AbrmBGMZeileNr", "AbrechnungNr", "A.AbrechnungNr", "Z.") +
                " FROM Abrechnung AS A INNER JOIN Abrechnung AS T ON T.EinAustrittNr = 1 AND T.Monat = A.Monat "
                "INNER JOIN AbrmBGMZeile AS Z ON Z.AbrechnungNr = T.AbrechnungNr WHERE A.EinAustrittNr > 1 "
                "ORDER BY A.AbrechnungNr, Z.AbrmBGMZeileNr");
    db.Exec("UPDATE AbrmBGMZeile SET Nachname = (SELECT D.Nachname FROM Abrechnung AS A INNER JOIN EinAustritt AS E "
            "ON A.EinAustrittNr = E.EinAustrittNr INNER JOIN Dienstnehmer AS D ON E.DienstnehmerNr = D.DienstnehmerNr "
            "WHERE A.AbrechnungNr = AbrmBGMZeile.AbrechnungNr)");
    db.Exec("COMMIT");
    if (db.Number("SELECT COUNT(*) FROM Abrechnung") != months * BenchEmployees())
        throw std::runtime_error("the records were not copied");
}
