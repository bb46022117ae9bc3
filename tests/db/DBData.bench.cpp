// Walking ZIRBO_BENCH_ZEILEN rows (default 100,000) with MoveFirst /
// MoveNext through a record object, reading five fields of each, beside the
// same walk on the bare engine (a connection with the program's own
// settings) in the same run, the two taking turns. The bare side reads each
// value where the engine gives it: the two dates' day and month from their
// digits, the note's length from its byte count. The closing table of `make
// bench` shows the walk's CPU time over the bare engine's, and the wall
// times beside it.
#include "db/DBData.h"

#include "db/DBDataList.h"
#include "db/DBDatabase.h"
#include "db/TypePtr.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/DaoFields.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

const long kRows = BenchSize("ZIRBO_BENCH_ZEILEN", 100000);
const char* const kPassword = "?!4";

// The holiday table of an employer file with kRows rows, built once.
const std::string& BenchFile()
{
    static std::string path;
    if (!path.empty())
        return path;
    path = (std::filesystem::temp_directory_path() / ("zirbo-bench-" + std::to_string(getpid()) + ".zirbo")).string();
    std::filesystem::remove(path);
    {
        CDBDatabase db;
        if (!db.CreateDatabase(path, kPassword))
            throw std::runtime_error("no bench file");
        CDaoTableDef table(&db);
        table.Create("Urlaub");
        table.CreateField(DaoField("UrlaubNr", dbLong, 0, dbAutoIncrField));
        table.CreateField(DaoField("DienstnehmerNr", dbLong, 0));
        table.CreateField(DaoField("Von", dbDate, 0));
        table.CreateField(DaoField("Bis", dbDate, 0));
        table.CreateField(DaoField("Arbeitstage", dbLong, 0));
        table.CreateField(DaoField("Bemerkung", dbText, 255));
        table.Append();
        CDaoIndexInfo pk;
        pk.m_strName = "PK_Urlaub";
        pk.m_fields = {{"UrlaubNr", FALSE}};
        pk.m_bPrimary = TRUE;
        table.CreateIndex(pk);
        db.Close();
    }
    sqlite3* pDb = nullptr;
    sqlite3_open(path.c_str(), &pDb);
    sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* pInsert = nullptr;
    sqlite3_prepare_v2(pDb,
                       "INSERT INTO Urlaub (DienstnehmerNr, Von, Bis, Arbeitstage, Bemerkung) VALUES (?, ?, ?, ?, ?)",
                       -1, &pInsert, nullptr);
    for (int i = 0; i < kRows; ++i) {
        char from[16], to[16];
        std::snprintf(from, sizeof from, "2025-%02d-%02d", i % 12 + 1, i % 28 + 1);
        std::snprintf(to, sizeof to, "2025-%02d-%02d", i % 12 + 1, i % 28 + 1);
        sqlite3_bind_int(pInsert, 1, i % 500 + 1);
        sqlite3_bind_text(pInsert, 2, from, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(pInsert, 3, to, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(pInsert, 4, 100 + i % 900);
        sqlite3_bind_text(pInsert, 5, "Urlaub laut Antrag", -1, SQLITE_STATIC);
        sqlite3_step(pInsert);
        sqlite3_reset(pInsert);
    }
    sqlite3_finalize(pInsert);
    sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(pDb);
    std::atexit([] { std::filesystem::remove(BenchFile()); });
    return path;
}

// One walk through a record object; bInTransaction: inside a workspace
// transaction, as the reports and payroll runs walk.
TBenchZeit WalkRecords(CDBDatabase& db, bool bInTransaction, long long& nRows)
{
    const CBenchUhr uhr;
    if (bInTransaction)
        db.BeginTrans();
    {
        CDBData holidays(248, &db);
        CTypePtr<CKey> employee(&holidays, "DienstnehmerNr");
        CTypePtr<CSDate> from(&holidays, "Von");
        CTypePtr<CSDate> to(&holidays, "Bis");
        CTypePtr<CUDec> days(&holidays, "Arbeitstage");
        CTypePtr<CBaseText> note(&holidays, "Bemerkung");
        LONGLONG nSum = 0;
        for (holidays.MoveFirst(); !holidays.IsEOF(); holidays.MoveNext()) {
            nSum += employee.GetValue() + days.GetValue() + from.GetValue().m_nDay + to.GetValue().m_nMonth +
                    static_cast<LONGLONG>(note.GetValue().size());
            ++nRows;
        }
        benchmark::DoNotOptimize(nSum);
    }
    if (bInTransaction)
        db.CommitTrans();
    return uhr.Stop();
}

// Two digits of a text as a number.
int TwoDigits(const unsigned char* text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The same rows and fields through a bare engine statement: the dates as
// the engine keeps them ("YYYY-MM-DD"), the day and the month from their
// digits.
TBenchZeit WalkBare(sqlite3* pDb, long long& nRows)
{
    const CBenchUhr uhr;
    sqlite3_stmt* pSelect = nullptr;
    sqlite3_prepare_v2(pDb,
                       "SELECT UrlaubNr, DienstnehmerNr, Von, Bis, Arbeitstage, Bemerkung FROM Urlaub "
                       "ORDER BY UrlaubNr",
                       -1, &pSelect, nullptr);
    LONGLONG nSum = 0;
    while (sqlite3_step(pSelect) == SQLITE_ROW) {
        const unsigned char* from = sqlite3_column_text(pSelect, 2);
        const unsigned char* to = sqlite3_column_text(pSelect, 3);
        nSum +=
            TwoDigits(from + 8) + TwoDigits(to + 5) + sqlite3_column_int(pSelect, 1) + sqlite3_column_int(pSelect, 4);
        sqlite3_column_text(pSelect, 5);
        nSum += sqlite3_column_bytes(pSelect, 5);
        ++nRows;
    }
    sqlite3_finalize(pSelect);
    benchmark::DoNotOptimize(nSum);
    return uhr.Stop();
}

// The record object's walk and the bare walk take turns.
void CompareWalks(benchmark::State& state, bool bInTransaction, const char* pszMeasure)
{
    CDBDatabase db;
    db.OpenDatabase(BenchFile(), kPassword, FALSE);
    CBareConnection engine(BenchFile());
    long long nRows = 0;
    CBenchTimes turns;
    for (auto _ : state) {
        turns.Take([&] { return WalkRecords(db, bInTransaction, nRows); },
                   [&] { return WalkBare(engine.Get(), nRows); });
    }
    while (CDBData* p = GetDBDataList().GetHead())
        delete p;
    state.counters["rows"] = benchmark::Counter(static_cast<double>(nRows), benchmark::Counter::kIsRate);
    state.SetLabel("turns in ms, record object/bare: " + turns.Text());
    BenchTableRows(pszMeasure, turns, "<= 2x");
}

void BM_RecordObjectFirstNext(benchmark::State& state)
{
    CompareWalks(state, false,
                 ("record object, first/next over " + std::to_string(kRows) + " rows, five fields").c_str());
}

void BM_RecordObjectFirstNextInTransaction(benchmark::State& state)
{
    CompareWalks(state, true, "the same inside a transaction");
}

}  // namespace

// Each benchmark's iterations are its turns.
BENCHMARK(BM_RecordObjectFirstNext)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_RecordObjectFirstNextInTransaction)->Unit(benchmark::kMillisecond)->Iterations(7);
