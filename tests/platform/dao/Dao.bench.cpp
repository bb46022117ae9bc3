// 100,000 inserts through a table-type recordset in one transaction,
// 100,000 seeks on a named index inside one read transaction, and a walk of
// 100,000 rows in index order outside a transaction, each beside the same
// work done with bare prepared engine statements in the same run, on a
// connection with the program's own settings; the two sides take turns. The
// closing table of `make bench` shows each ratio (the layer's CPU time over
// the bare engine's, and the wall times beside it).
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
#include "tests/support/DaoFields.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kTurns = 5;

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
    t.CreateField(DaoField("BuchungNr", dbLong, 0, dbAutoIncrField));
    t.CreateField(DaoField("Nr", dbLong, 0));
    t.CreateField(DaoField("Text", dbText, 30));
    t.CreateField(DaoField("Betrag", dbCurrency, 0));
    t.CreateField(DaoField("Datum", dbDate, 0));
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

// One turn of each side on a new file: the inserts' times.
TBenchZeit InsertThroughTableRecordset()
{
    CDaoDatabase db;
    db.Create(FreshPath("rs.zirbo"));
    CreateTable(db);
    BoundBuchung rs(&db);
    rs.Open(dbOpenTable, "Buchung");
    const CBenchUhr uhr;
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
    return uhr.Stop();
}

TBenchZeit InsertBarePrepared()
{
    const std::string path = FreshPath("bare.zirbo");
    {
        CDaoDatabase db;
        db.Create(path);
        CreateTable(db);
    }
    CBareConnection bare(path);
    sqlite3_stmt* st = bare.Prepare("INSERT INTO Buchung (Nr, Text, Betrag, Datum) VALUES (?1, ?2, ?3, ?4)");
    const CBenchUhr uhr;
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
    const TBenchZeit zeit = uhr.Stop();
    sqlite3_finalize(st);
    return zeit;
}

void BM_Inserts(benchmark::State& state)
{
    CBenchTimes turns;
    for (auto _ : state)
        turns.Take(InsertThroughTableRecordset, InsertBarePrepared);
    state.SetItemsProcessed(state.iterations() * kRows * 2);
    state.SetLabel("turns in ms, recordset/bare: " + turns.Text());
    BenchTableRows("100,000 inserts, table recordset, one transaction", turns, "<= 2x");
}

// One file with 100,000 rows for the seeks and the walks.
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

// The seek file through a table recordset of the layer.
struct LayerTable {
    LayerTable() : rs(&db)
    {
        db.Open(SeekFile());
        rs.Open(dbOpenTable, "Buchung");
    }
    CDaoDatabase db;
    BoundBuchung rs;
};

void BM_Seeks(benchmark::State& state)
{
    LayerTable layer;
    layer.rs.SetCurrentIndex("IDX_Buchung_Nr");
    BareQuery q("SELECT rowid, BuchungNr, Nr, Text, Betrag, Datum FROM Buchung WHERE Nr = ?1 LIMIT 1");
    long long sum = 0;
    auto program = [&] {
        const CBenchUhr uhr;
        layer.db.m_pWorkspace->BeginTrans();
        for (int i = 0; i < kRows; ++i) {
            if (layer.rs.Seek("=", CDaoValue((i * 31) % kRows)))
                sum += layer.rs.m_amount.AsInt64();
        }
        layer.db.m_pWorkspace->CommitTrans();
        return uhr.Stop();
    };
    auto bare = [&] {
        const CBenchUhr uhr;
        q.bare.Exec("BEGIN");
        for (int i = 0; i < kRows; ++i) {
            sqlite3_bind_int64(q.st, 1, (i * 31) % kRows);
            if (sqlite3_step(q.st) == SQLITE_ROW)
                sum += ReadBareRow(q.st);
            sqlite3_reset(q.st);
        }
        q.bare.Exec("COMMIT");
        return uhr.Stop();
    };
    CBenchTimes turns;
    for (auto _ : state)
        turns.Take(program, bare);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows * 2);
    state.SetLabel("turns in ms, recordset/bare: " + turns.Text());
    BenchTableRows("100,000 seeks, named index, one read transaction", turns, "<= 2x");
}

// First and next outside a transaction, as a list or an export walks a table.
void BM_Walks(benchmark::State& state)
{
    LayerTable layer;
    BareQuery q("SELECT rowid, BuchungNr, Nr, Text, Betrag, Datum FROM Buchung ORDER BY Nr, rowid");
    long long sum = 0;
    auto program = [&] {
        const CBenchUhr uhr;
        for (layer.rs.SetCurrentIndex("IDX_Buchung_Nr"); !layer.rs.IsEOF(); layer.rs.MoveNext())
            sum += layer.rs.m_amount.AsInt64();
        DaoReleaseReads();
        return uhr.Stop();
    };
    auto bare = [&] {
        const CBenchUhr uhr;
        while (sqlite3_step(q.st) == SQLITE_ROW)
            sum += ReadBareRow(q.st);
        sqlite3_reset(q.st);
        return uhr.Stop();
    };
    CBenchTimes turns;
    for (auto _ : state)
        turns.Take(program, bare);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows * 2);
    state.SetLabel("turns in ms, recordset/bare: " + turns.Text());
    BenchTableRows("walk of 100,000 rows in index order, no transaction", turns, "<= 2x");
}

// Each benchmark's iterations are its turns.
BENCHMARK(BM_Inserts)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK(BM_Seeks)->Unit(benchmark::kMillisecond)->Iterations(kTurns);
BENCHMARK(BM_Walks)->Unit(benchmark::kMillisecond)->Iterations(kTurns);

}  // namespace
