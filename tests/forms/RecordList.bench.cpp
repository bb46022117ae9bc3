// The record list with the 19,350 places of the municipality list (postcode
// and name as the accounts' number and text): the list dialog opens (one
// full fill) and the user types a two-letter search term (a fill from the
// row cache), beside a bare engine reading the same rows in the same order
// and filtering them by the same term in the same run, on a connection with
// the program's own settings; the two take turns. The closing table of
// `make bench` shows the list's CPU time over the bare engine's, and the wall
// times beside it.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "forms/DBDlg.h"
#include "forms/ListText.h"
#include "forms/WndDBExt.h"
#include "platform/ui/ListCtrl.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/SchemaFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

const char* const kTerm = "st";

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// A full-schema employer file whose accounts are the places, built once.
const std::string& BenchFile()
{
    static std::string path;
    if (!path.empty())
        return path;
    path =
        (std::filesystem::temp_directory_path() / ("zirbo-list-bench-" + std::to_string(getpid()) + ".zirbo")).string();
    CopyFullSchemaDatabase(path);
    CDBDatabase db;
    if (!db.OpenDatabase(path, kFixturePassword, FALSE))
        throw std::runtime_error("no bench file");
    std::ifstream in(std::string(ZIRBO_DATA_DIR) +
                     "/at-municipalities/at-plz-ortschaft-gemeinde_gebietsstand-2015.csv");
    // Without the places the benchmark would time an empty list.
    if (!in)
        throw std::runtime_error("Ortsliste fehlt (ZIRBO_DATA_DIR)");
    std::string line;
    std::getline(in, line);  // gkz;gemeindename;okz;ortschaftsname;plz;bundesland
    db.BeginTrans();
    db.ExecuteSQL("DELETE FROM FIBUKonto");
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        for (size_t from = 0;;) {
            const size_t semi = line.find(';', from);
            cells.push_back(line.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
            if (semi == std::string::npos)
                break;
            from = semi + 1;
        }
        if (cells.size() < 5)
            continue;
        const std::string sql = "INSERT INTO FIBUKonto (Nr, Bezeichnung) VALUES (" + Quoted(cells[4]) + ", " +
                                Quoted(cells[3] + " (" + cells[1] + ")") + ")";
        if (!db.ExecuteSQL(sql))
            throw std::runtime_error("Ort nicht eingefügt: " + line);
    }
    db.CommitTrans();
    db.Close();
    std::atexit([] { std::filesystem::remove(BenchFile()); });
    return path;
}

// The list dialog opens and the user types the term.
TBenchZeit OpenAndSearch(CHeadlessDriver& ui, CDBDatabase& db, long long& nShown)
{
    const CBenchUhr uhr;
    {
        CDBData form(DBID_FIBUKONTO_STAMM, &db);
        CDBDlg dlg(&form, nullptr, TRUE, FALSE, FALSE);
        ui.OnDialog(DBID_FIBUKONTO_STAMM, [&](CDialog& d) {
            ui.Type(d, IDC_DB_SEARCH, kTerm);
            nShown = dynamic_cast<CListCtrl*>(d.GetDlgItem(IDC_DB_LIST))->GetItemCount();
            ui.PressCancel(d);
        });
        dlg.DoModalEx();
    }
    return uhr.Stop();
}

// The same rows in the same order (the accounts' sort index), each row
// text upper-cased and tested for the term.
TBenchZeit SelectAndFilter(sqlite3* pDb, long long& nShown)
{
    const std::string term = UpperDE(kTerm);
    const CBenchUhr uhr;
    sqlite3_stmt* pSelect = nullptr;
    sqlite3_prepare_v2(pDb, "SELECT FIBUKontoNr, Nr, Bezeichnung FROM FIBUKonto ORDER BY Nr, Bezeichnung", -1, &pSelect,
                       nullptr);
    nShown = 0;
    while (sqlite3_step(pSelect) == SQLITE_ROW) {
        std::string text = reinterpret_cast<const char*>(sqlite3_column_text(pSelect, 1));
        text += '\t';
        text += reinterpret_cast<const char*>(sqlite3_column_text(pSelect, 2));
        benchmark::DoNotOptimize(sqlite3_column_int(pSelect, 0));
        if (UpperDE(text).find(term) != std::string::npos)
            ++nShown;
    }
    sqlite3_finalize(pSelect);
    return uhr.Stop();
}

void BM_RecordListOpenAndSearch(benchmark::State& state)
{
    CHeadlessDriver ui;
    CDBDatabase db;
    db.OpenDatabase(BenchFile(), kFixturePassword, FALSE);
    CBareConnection bare(BenchFile());
    long long nShown = 0, nBare = 0;
    CBenchTimes turns;
    for (auto _ : state)
        turns.Take([&] { return OpenAndSearch(ui, db, nShown); }, [&] { return SelectAndFilter(bare.Get(), nBare); });
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    if (nShown != nBare)
        state.SkipWithError(("the list shows " + std::to_string(nShown) + " rows, the bare side finds " +
                             std::to_string(nBare))
                                .c_str());
    state.counters["shown"] = static_cast<double>(nShown);
    state.SetLabel("turns in ms, list/bare: " + turns.Text());
    BenchTableRows("record list of 19,350 rows: open and search", turns, "<= 2x");
}

}  // namespace

// The iterations are the turns.
BENCHMARK(BM_RecordListOpenAndSearch)->Unit(benchmark::kMillisecond)->Iterations(9);
