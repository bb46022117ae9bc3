// 100,000 inserts through a table-type recordset in one transaction,
// 100,000 seeks on a named index inside one read transaction, and a walk of
// 100,000 rows in index order outside a transaction, each beside the same
// work done with bare prepared engine statements in the same run, on a
// connection with the program's own settings. The closing table of
// `make bench` shows each ratio (the layer's time over the bare engine's).
//
// The seeks run inside a transaction on both sides so that they measure the
// seeks: outside one, every seek takes and releases the file's read lock,
// and those locking calls outweigh the seek itself on both sides.
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoFieldExchange.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "platform/dao/DaoWorkspace.h"
#include "tests/support/BenchSupport.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 100000;

// Seconds per iteration of each bare side, measured before its program side.
double g_bareInsertSeconds = 0;
double g_bareSeekSeconds = 0;
double g_bareWalkSeconds = 0;

double PerIteration(std::chrono::steady_clock::duration spent, const benchmark::State& state)
{
    return BenchSeconds(spent) / static_cast<double>(state.iterations());
}

// A file in a folder of this run's own (two runs at once never meet), which
// goes with everything in it when the run ends.
std::string FreshPath(const char* name)
{
    static const CTempFolder folder;
    const auto path = folder.Path() / name;
    std::filesystem::remove(path);
    return path.string();
}

void CreateTable(CDaoDatabase& db)
{
    CDaoTableDef t(&db);
    t.Create("Buchung");
    t.CreateField("BuchungNr", dbLong, 0, dbAutoIncrField);
    t.CreateField("Nr", dbLong, 0);
    t.CreateField("Text", dbText, 30);
    t.CreateField("Betrag", dbCurrency, 0);
    t.CreateField("Datum", dbDate, 0);
    t.Append();
    CDaoIndexInfo idx;
    idx.m_strName = "IDX_Buchung_Nr";
    idx.m_fields = {{"Nr", FALSE}};
    t.CreateIndex(idx);
}

class BoundBuchung : public CDaoRecordset {
public:
    using CDaoRecordset::CDaoRecordset;
    void DoFieldExchange(CDaoFieldExchange* pFX) override
    {
        pFX->Column("BuchungNr", m_key);
        pFX->Column("Nr", m_nr);
        pFX->Column("Text", m_text);
        pFX->Column("Betrag", m_amount);
        pFX->Column("Datum", m_date);
    }
    CDaoValue m_key, m_nr, m_text, m_amount, m_date;
};

void BM_InsertThroughTableRecordset(benchmark::State& state)
{
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        CDaoDatabase db;
        db.Create(FreshPath("rs.zirbo"));
        CreateTable(db);
        BoundBuchung rs(&db);
        rs.Open(dbOpenTable, "Buchung");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        db.m_pWorkspace->BeginTrans();
        for (int i = 0; i < kRows; ++i) {
            rs.AddNew();
            rs.m_nr = CDaoValue(i);
            rs.m_text = CDaoValue("Lohn Jänner");
            rs.m_amount = CDaoValue(static_cast<long long>(i) * 10000);
            rs.m_date = CDaoValue("2026-01-31");
            rs.Update();
        }
        db.m_pWorkspace->CommitTrans();
        spent += std::chrono::steady_clock::now() - start;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    BenchTableRow("100,000 inserts, table recordset, one transaction", PerIteration(spent, state),
                  g_bareInsertSeconds, "<= 2x");
}

void BM_InsertBarePrepared(benchmark::State& state)
{
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        const std::string path = FreshPath("bare.zirbo");
        {
            CDaoDatabase db;
            db.Create(path);
            CreateTable(db);
        }
        {
            CBareConnection bare(path);
            sqlite3_stmt* st = bare.Prepare("INSERT INTO Buchung (Nr, Text, Betrag, Datum) VALUES (?1, ?2, ?3, ?4)");
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            bare.Exec("BEGIN");
            for (int i = 0; i < kRows; ++i) {
                sqlite3_bind_int64(st, 1, i);
                sqlite3_bind_text(st, 2, "Lohn Jänner", -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(i) * 10000);
                sqlite3_bind_text(st, 4, "2026-01-31", -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            bare.Exec("COMMIT");
            spent += std::chrono::steady_clock::now() - start;
            state.PauseTiming();
            sqlite3_finalize(st);
        }
        state.ResumeTiming();
    }
    g_bareInsertSeconds = PerIteration(spent, state);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One file with 100,000 rows for both seek benchmarks.
const std::string& SeekFile()
{
    static const std::string path = [] {
        const std::string p = FreshPath("seek.zirbo");
        CDaoDatabase db;
        db.Create(p);
        CreateTable(db);
        db.m_pWorkspace->BeginTrans();
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
                   "INSERT INTO Buchung (Nr, Text, Betrag, Datum) SELECT (i * 7919) % 100000, 'Lohn', i, "
                   "'2026-01-31' FROM n");
        db.m_pWorkspace->CommitTrans();
        return p;
    }();
    return path;
}

void BM_SeekOnNamedIndex(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(SeekFile());
    BoundBuchung rs(&db);
    rs.Open(dbOpenTable, "Buchung");
    rs.SetCurrentIndex("IDX_Buchung_Nr");
    long long sum = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        db.m_pWorkspace->BeginTrans();
        for (int i = 0; i < kRows; ++i) {
            if (rs.Seek("=", CDaoValue((i * 31) % kRows)))
                sum += rs.m_amount.AsInt64();
        }
        db.m_pWorkspace->CommitTrans();
        spent += std::chrono::steady_clock::now() - start;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
    BenchTableRow("100,000 seeks, named index, one read transaction", PerIteration(spent, state),
                  g_bareSeekSeconds, "<= 2x");
}

// What the bound fields of a recordset take from a row: the texts and the amount.
long long ReadBareRow(sqlite3_stmt* st)
{
    std::string text(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    std::string date(reinterpret_cast<const char*>(sqlite3_column_text(st, 5)));
    return sqlite3_column_int64(st, 4) + static_cast<long long>(text.size() + date.size()) * 0;
}

// One statement on the seek file through a bare engine connection.
struct BareQuery {
    explicit BareQuery(const char* sql) : bare(SeekFile()), st(bare.Prepare(sql)) {}
    ~BareQuery() { sqlite3_finalize(st); }
    CBareConnection bare;
    sqlite3_stmt* st = nullptr;
};

void BM_SeekBarePrepared(benchmark::State& state)
{
    BareQuery q("SELECT rowid, BuchungNr, Nr, Text, Betrag, Datum FROM Buchung WHERE Nr = ?1 LIMIT 1");
    sqlite3_stmt* st = q.st;
    long long sum = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        q.bare.Exec("BEGIN");
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_int64(st, 1, (i * 31) % kRows);
            if (sqlite3_step(st) == SQLITE_ROW)
                sum += ReadBareRow(st);
            sqlite3_reset(st);
        }
        q.bare.Exec("COMMIT");
        spent += std::chrono::steady_clock::now() - start;
    }
    g_bareSeekSeconds = PerIteration(spent, state);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WalkBarePrepared(benchmark::State& state)
{
    BareQuery q("SELECT rowid, BuchungNr, Nr, Text, Betrag, Datum FROM Buchung ORDER BY Nr, rowid");
    sqlite3_stmt* st = q.st;
    long long sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW)
            sum += ReadBareRow(st);
        sqlite3_reset(st);
    }
    g_bareWalkSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// First and next outside a transaction, as a list or an export walks a table.
void BM_WalkThroughTableRecordset(benchmark::State& state)
{
    CDaoDatabase db;
    db.Open(SeekFile());
    BoundBuchung rs(&db);
    rs.Open(dbOpenTable, "Buchung");
    long long sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (rs.SetCurrentIndex("IDX_Buchung_Nr"); !rs.IsEOF(); rs.MoveNext())
            sum += rs.m_amount.AsInt64();
        DaoReleaseReads();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    BenchTableRow("walk of 100,000 rows in index order, no transaction", seconds, g_bareWalkSeconds, "<= 3x");
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Each bare side first: its program side reports the ratio.
BENCHMARK(BM_InsertBarePrepared)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsertThroughTableRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SeekBarePrepared)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SeekOnNamedIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkBarePrepared)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkThroughTableRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
