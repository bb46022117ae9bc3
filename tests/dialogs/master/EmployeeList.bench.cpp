// The employee list of an employer with ZIRBO_BENCH_DIENSTNEHMER employees
// (default 10,000): the list dialog
// opens (its query read in full) and the user types a two-letter search term
// (the rows filtered in memory), beside a bare query on the same connection
// that reads the same rows of the same query in the same order, formats the
// list's five columns and keeps the rows with the term. Both run in the same
// process on the same file, taking turns; the closing table of `make bench`
// shows the list's CPU time over the bare one's (the wall times beside it),
// the goal at most 2. Both are
// measured warm, after a second of turns: the very first open of a process
// also pays for the fresh memory of the rows the database layer keeps (about
// 0.8 s for 10,000 employees).
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/ListText.h"
#include "forms/WndDBExt.h"
#include "platform/dao/DaoEngine.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/RecordSeed.h"
#include "tests/support/SchemaFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

const long kEmployees = BenchSize("ZIRBO_BENCH_DIENSTNEHMER", 10000);
const char* const kTerm = "hu";


void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text + ": " + sql);
    }
}

// A full-schema employer file with one establishment and 10,000 employees
// whose names come from small lists, built once per run.
const std::string& BenchFile()
{
    static std::string path;
    if (!path.empty())
        return path;
    path = (std::filesystem::temp_directory_path() / ("zirbo-employees-bench-" + std::to_string(getpid()) + ".zirbo"))
               .string();
    CopyFullSchemaDatabase(path);
    CDBDatabase db;
    if (!db.OpenDatabase(path, kFixturePassword, FALSE))
        throw std::runtime_error("no bench file");
    const LONG gemeinde = InsertRecord(db, 197, {{"Bezeichnung", "Graz"}});
    const LONG betrieb = InsertRecord(db, 163, {{"Bezeichnung", "Zentrale"}, {"GemeindeNr", std::to_string(gemeinde)}});
    InsertRecord(db, 170,
                 {{"Nr", "0"},
                  {"Nachname", "Vorlage"},
                  {"Vorname", "Vorlage"},
                  {"BetriebNr", std::to_string(betrieb)},
                  {"GemeindeArbeitsstaetteNr", std::to_string(gemeinde)}});
    sqlite3* raw = db.Engine().Handle();
    Exec(raw, "INSERT INTO MultiUser (DataCounter) VALUES (0)");
    // Every other column as the template's.
    std::string columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA table_info(Dienstnehmer)", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        if (name != "DienstnehmerNr" && name != "Nr" && name != "Nachname" && name != "Vorname" &&
            name != "Geburtsdatum" && name != "DNSortNr")
            columns += ", " + name;
    }
    sqlite3_finalize(info);
    Exec(raw, "BEGIN");
    Exec(raw, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kEmployees) +
                  ") INSERT INTO Dienstnehmer (Nr, DNSortNr, Nachname, Vorname, Geburtsdatum" + columns +
                  ") SELECT CAST(i AS TEXT), i, "
                  "CASE i % 7 WHEN 0 THEN 'Huber' WHEN 1 THEN 'Gruber' WHEN 2 THEN 'Maier' WHEN 3 THEN 'Berger' "
                  "WHEN 4 THEN 'Wagner' WHEN 5 THEN 'Pichler' ELSE 'Moser' END || '-' || i, "
                  "CASE i % 5 WHEN 0 THEN 'Anna' WHEN 1 THEN 'Lukas' WHEN 2 THEN 'Sophie' WHEN 3 THEN 'Julian' "
                  "ELSE 'Katharina' END, printf('%04d-%02d-%02d', 1950 + i % 50, 1 + i % 12, 1 + i % 28)" +
                  columns + " FROM n, (SELECT * FROM Dienstnehmer WHERE Nr = '0')");
    Exec(raw, "DELETE FROM Dienstnehmer WHERE Nr = '0'");
    Exec(raw, "COMMIT");
    db.Close();
    std::atexit([] { std::filesystem::remove(BenchFile()); });
    return path;
}

struct CBenchFile {
    CHeadlessDriver ui;
    CDBDatabase db;
    CBenchFile()
    {
        if (!db.OpenDatabase(BenchFile(), kFixturePassword, FALSE))
            throw std::runtime_error("bench file not opened");
        RegisterEmployeeTemplates();
    }
    ~CBenchFile()
    {
        while (CDBData* p = GetDBDataList().GetHead())
            delete p;
    }
};

CBenchFile& Bench()
{
    static CBenchFile bench;
    return bench;
}

// The list dialog opens (its query read in full) and the user types the
// term.
TBenchZeit OpenAndSearch(CBenchFile& bench, long long& nShown)
{
    const CBenchUhr uhr;
    {
        CDBData form(DBID_DIENSTNEHMER_STAMM, &bench.db);
        CDBData* query = form.GetFirstFieldRelation();
        CTypePtr<CBool>(query, 0) = FALSE;
        CTypePtr<CByte>(query, 1) = 2;
        CTypePtr<CKey>(query, 2) = 255;
        CTypePtr<CBool>(query, 3) = FALSE;
        query->Requery();
        CDienstnehmerDlg dlg(&form, nullptr);
        bench.ui.OnDialog(IDD_DIENSTNEHMER_LISTE, [&](CDialog& d) {
            bench.ui.Type(d, IDC_DB_SEARCH, kTerm);
            nShown = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount();
            bench.ui.PressOK(d);
        });
        dlg.DoModalEx();
    }
    return uhr.Stop();
}

// The rows of the list's query, in its order, on the program's connection:
// the five columns formatted as the list shows them, upper-cased and tested
// for the term.
TBenchZeit BareQuery(CBenchFile& bench, long long& nShown)
{
    sqlite3* raw = bench.db.Engine().Handle();
    const std::string term = UpperDE(kTerm);
    const CBenchUhr uhr;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw,
                       "SELECT Dienstnehmer.*, Betrieb.Bezeichnung AS BetriebBezeichnung, MultiUser.* FROM "
                       "MultiUser, Dienstnehmer INNER JOIN Betrieb ON Dienstnehmer.BetriebNr = Betrieb.BetriebNr "
                       "WHERE (Dienstnehmer.ausgereiht = 0 OR ?1 <> 0) AND Dienstnehmer.Angestellter <> ?2 AND "
                       "(?3 = 255 OR Dienstnehmer.Dienstverh = ?3) AND (?4 = 0 OR Dienstnehmer.COV19Kurzarbeit <> 0) "
                       "ORDER BY Dienstnehmer.DNSortNr, Dienstnehmer.Nr",
                       -1, &select, nullptr);
    sqlite3_bind_int(select, 1, 0);
    sqlite3_bind_int(select, 2, 2);
    sqlite3_bind_int(select, 3, 255);
    sqlite3_bind_int(select, 4, 0);
    const int columns = sqlite3_column_count(select);
    auto column = [&](const char* name) {
        for (int i = 0; i < columns; ++i)
            if (std::string(sqlite3_column_name(select, i)) == name)
                return i;
        return -1;
    };
    const int nr = column("Nr"), nachname = column("Nachname"), vorname = column("Vorname"),
              geburt = column("Geburtsdatum"), betrieb = column("BetriebBezeichnung");
    nShown = 0;
    std::string text;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(sqlite3_column_value(select, i));
        const std::string iso = reinterpret_cast<const char*>(sqlite3_column_text(select, geburt));
        text = reinterpret_cast<const char*>(sqlite3_column_text(select, nr));
        text += '\t';
        text += reinterpret_cast<const char*>(sqlite3_column_text(select, nachname));
        text += '\t';
        text += reinterpret_cast<const char*>(sqlite3_column_text(select, vorname));
        text += '\t';
        text += iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
        text += '\t';
        text += reinterpret_cast<const char*>(sqlite3_column_text(select, betrieb));
        if (UpperDE(text).find(term) != std::string::npos)
            ++nShown;
    }
    sqlite3_finalize(select);
    return uhr.Stop();
}

// Warm: a second of turns first (the first open of a process pays for the
// fresh memory of the rows), then the measured turns.
void BM_EmployeeListOpenAndSearch(benchmark::State& state)
{
    CBenchFile& bench = Bench();
    long long nShown = 0, nBare = 0;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
         std::chrono::steady_clock::now() < until;) {
        OpenAndSearch(bench, nShown);
        BareQuery(bench, nBare);
    }
    CBenchTimes turns;
    for (auto _ : state)
        turns.Take([&] { return OpenAndSearch(bench, nShown); }, [&] { return BareQuery(bench, nBare); });
    if (nShown != nBare)
        state.SkipWithError(("the list shows " + std::to_string(nShown) + " rows, the bare side finds " +
                             std::to_string(nBare))
                                .c_str());
    state.counters["shown"] = static_cast<double>(nShown);
    state.SetLabel("turns in ms, list/bare: " + turns.Text());
    BenchTableRows("employee list of " + std::to_string(kEmployees) + " employees: open and search", turns, "<= 2x");
}

}  // namespace

// The iterations are the turns.
BENCHMARK(BM_EmployeeListOpenAndSearch)->Unit(benchmark::kMillisecond)->Iterations(9);
