// Inside the database layer only: the engine connection behind a
// CDaoDatabase with its prepared-statement cache, the translation of engine
// errors into Jet errors, the saved-query expansion and the savepoints.
#pragma once

#include "platform/dao/DaoColumnMask.h"
#include "platform/dao/DaoDefs.h"

#include <sqlite3.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CDaoStreams;
struct CDaoResultShape;

// What the layer learned of a prepared statement. It holds for as long as
// the statement stays prepared as it is, so a kept statement keeps it (see
// CDaoStreams) for the next use of the same SQL.
struct CDaoStatementNotes {
    // The number n of each parameter named :Paramn, -1 for another name;
    // read on the first BindParams.
    std::vector<int> paramNumbers;
    // The result's columns as a result cursor reads them (see
    // CDaoResultCursor::Load); null until one did.
    std::shared_ptr<const CDaoResultShape> resultShape;
};

// A prepared statement, finalized on release, or given back to the
// engine's kept statements when it came from there (CDaoEngine::PrepareKept).
class CDaoStatement {
public:
    CDaoStatement() = default;
    CDaoStatement(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt) {}
    CDaoStatement(sqlite3* db, sqlite3_stmt* stmt, std::shared_ptr<CDaoStreams> keeper, std::string sql,
                  unsigned generation, CDaoStatementNotes notes = {})
        : m_db(db),
          m_stmt(stmt),
          m_keeper(std::move(keeper)),
          m_sql(std::move(sql)),
          m_generation(generation),
          m_notes(std::move(notes))
    {
    }
    CDaoStatement(const CDaoStatement&) = delete;
    CDaoStatement& operator=(const CDaoStatement&) = delete;
    CDaoStatement(CDaoStatement&& o) noexcept
        : m_db(o.m_db),
          m_stmt(o.m_stmt),
          m_keeper(std::move(o.m_keeper)),
          m_sql(std::move(o.m_sql)),
          m_generation(o.m_generation),
          m_notes(std::move(o.m_notes))
    {
        o.m_stmt = nullptr;
    }
    CDaoStatement& operator=(CDaoStatement&& o) noexcept;
    ~CDaoStatement();

    sqlite3_stmt* get() const { return m_stmt; }
    void Bind(int index, const CDaoValue& value);
    // Binds :Param0, :Param1, ... from params (missing ones stay NULL).
    // kept: the caller keeps params as they are until the statement is
    // reset, so their texts are bound without a copy.
    void BindParams(const std::vector<CDaoValue>& params, bool kept = false);
    // TRUE when a row is there; throws on error.
    bool Step();
    void Reset();
    CDaoValue Column(int index) const;
    int ColumnCount() const { return sqlite3_column_count(m_stmt); }
    // What was learned of the statement, kept with it when it is kept.
    CDaoStatementNotes& Notes() { return m_notes; }

private:
    void Release() noexcept;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::shared_ptr<CDaoStreams> m_keeper;
    std::string m_sql;
    unsigned m_generation = 0;
    // The parameter numbers are read on the first BindParams: a statement
    // run for every row of a batch, or kept and prepared again, binds the
    // same names each time.
    CDaoStatementNotes m_notes;
};

// Throws the Jet error that stands for the engine's last error. context: the
// statement that failed (or the table or file it concerns); file: the path
// errors of the file itself name (empty: the connection's main file).
[[noreturn]] void DaoThrowEngineError(sqlite3* db, int rc, const std::string& context,
                                      const std::string& file = std::string());
// The start of a statement as an error text shows it (blanks collapsed,
// about one line), and a description with it appended.
std::string DaoStatementStart(const std::string& sql);
std::string DaoWithStatement(const std::string& description, const std::string& sql);
// The one rule by which a column of a result row is read: an integer, a
// floating value, NULL, or else the bytes of its text. The column's value is
// taken once and asked for its type and content; visit is called with an
// std::int64_t, a double, nullptr or an std::string_view of the engine's
// text (valid until the statement moves).
template <class Visit>
decltype(auto) DaoVisitColumn(sqlite3_stmt* stmt, int index, Visit&& visit)
{
    sqlite3_value* column = sqlite3_column_value(stmt, index);
    switch (sqlite3_value_type(column)) {
    case SQLITE_INTEGER:
        return visit(static_cast<std::int64_t>(sqlite3_value_int64(column)));
    case SQLITE_FLOAT:
        return visit(sqlite3_value_double(column));
    case SQLITE_NULL:
        return visit(nullptr);
    default: {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(column));
        return visit(std::string_view(s ? s : "", static_cast<size_t>(sqlite3_value_bytes(column))));
    }
    }
}
CDaoValue DaoColumnValue(sqlite3_stmt* stmt, int index);
// The same into a value that is there, reusing the text it may hold.
void DaoReadColumn(sqlite3_stmt* stmt, int index, CDaoValue& value);
// The columns first, first + 1, ... of the row a statement stands on into
// the count values given, as DaoReadColumn reads each (a cursor reads rows
// of hundreds of columns).
void DaoReadColumns(sqlite3_stmt* stmt, int first, CDaoValue* values, size_t count);
// A text is copied by the engine unless the caller keeps the value as it
// is until every parameter of the statement is bound anew (kept).
void DaoBind(sqlite3* db, sqlite3_stmt* stmt, int index, const CDaoValue& value, bool kept = false);

struct CDaoColumnDef {
    std::string name;
    std::string declType;
    bool notNull = false;
    bool rowidAlias = false;
    // The type affinity the engine gives the declared type: 'I' integer,
    // 'T' text, 'B' blob (none), 'R' real, 'N' numeric.
    char affinity = 'B';
    // The value a row that leaves the column out gets, when the default is
    // NULL or a plain literal of the column's kind; knownDefault false
    // otherwise.
    bool knownDefault = true;
    CDaoValue defaultValue;
};

// The engine's affinity of a declared column type ('I', 'T', 'B', 'R', 'N').
char DaoAffinity(const std::string& declType);
// The value a column of the affinity holds after the value was written into
// it, as a read gives it back: false where the engine would convert it (a
// number into a text column, a text that reads as a number into a numeric
// one, a real anywhere but a real or blob column), which the caller then
// reads from the file.
// Inline: an insert asks it for every column of its row.
bool DaoReadsAsNumber(const std::string& text);
// Whether the value reads back as it was written (see DaoStoredValue).
inline bool DaoStoresAsGiven(const CDaoValue& value, char affinity)
{
    if (value.IsNull() || affinity == 'B')
        return true;
    if (value.IsInteger())
        return affinity == 'I' || affinity == 'N';
    if (value.IsReal())
        return affinity == 'R';
    return affinity == 'T' || ((affinity == 'I' || affinity == 'N') && !DaoReadsAsNumber(*value.TextPtr()));
}
inline bool DaoStoredValue(const CDaoValue& value, char affinity, CDaoValue& stored)
{
    if (!DaoStoresAsGiven(value, affinity))
        return false;
    stored = value;
    return true;
}
// A column's default as the table info gives it (null: none): NULL, an
// integer or a quoted text literal stored unchanged by the affinity; false
// for any other default.
bool DaoLiteralDefault(const std::string* sql, char affinity, CDaoValue& value);

struct CDaoIndexDef {
    std::string name;
    std::vector<CDaoIndexFieldInfo> fields;
    bool unique = false;
    bool primary = false;
    bool onRowid = false;  // the primary key of an AutoNumber table: the row id itself
};

// The columns of a row source as its cursors see them: names, field infos
// and the position of each upper-case name.
struct CDaoColumnSet {
    std::vector<std::string> names;
    std::vector<CDaoFieldInfo> infos;
    std::unordered_map<std::string, int> index;  // upper-case name

    void Add(const std::string& name, const CDaoFieldInfo& info);
    int Find(const std::string& name) const;  // -1 when there is no such column
    // The same for the n-th name of a field exchange. Record objects name
    // their columns in the same order on every exchange, so the column is
    // remembered by that place (shared by every cursor of the set) and
    // checked against the name given, which is all the answer depends on.
    int FindAt(size_t n, const char* name) const;

private:
    struct Named {
        std::string name;
        int column = -1;
    };
    mutable std::vector<Named> m_byPlace;
};

struct CDaoTableShape;

struct CDaoTableInfo {
    std::string name;
    std::vector<CDaoColumnDef> columns;
    std::vector<CDaoIndexDef> indexes;
    int rowidAlias = -1;  // column index of the AutoNumber key, or -1
    bool autoIncrement = false;
    // Made with the table info and dropped with it on a schema change.
    std::shared_ptr<const CDaoTableShape> shape;
};

// What every cursor of a table needs of it: the table as it was read, its
// row read and its columns. Record objects open the same wide tables once
// per employee of a payroll run; building this per cursor was a large part
// of each open. Cursors share it and keep it alive past a schema change, as
// they kept their own copy of the table before.
struct CDaoTableShape {
    CDaoTableInfo table;  // without a shape of its own
    // "SELECT rowid, <columns> FROM <table>"; without the row id in front
    // where the table's AutoNumber key is the row id itself (rowidKey, the
    // key's column): the row id is then read from the key's column.
    std::string select;
    int rowidKey = -1;
    int rowidAt = 0;  // the row id's place in the select's result
    int firstAt = 1;  // the first column's place
    CDaoColumnSet columns;
    // What tells a new row from its values alone (see
    // CDaoTableCursor::InsertedRow), by column: the affinity ('B' for the
    // row id's own column, which holds the key whatever was given) and the
    // columns whose default only a read gives.
    std::vector<char> affinities;
    CDaoColumnMask unknownDefaults;

    static std::shared_ptr<const CDaoTableShape> Make(const CDaoTableInfo& table);
};

// A cursor that leaves its current row's values in its running statement
// until they are asked for (a table cursor's walk reads each row's columns
// once, where the statement holds them): before the statement is reset,
// KeepRow takes them over.
class CDaoRowInPlace {
public:
    virtual void KeepRow() = 0;

protected:
    ~CDaoRowInPlace() = default;
};

// The statements that table cursors keep running between forward moves
// inside a transaction. The engine resets them all (and counts an epoch)
// before it ends a transaction or runs other SQL, so that no running read
// outlives the transaction or its locks. Shared, as a cursor may outlive
// the engine's connection.
//
// Statements that are done with (the reads of closed cursors, the
// statements of queries and of executed SQL) are kept, reset and unbound,
// for the next use of the same SQL: record objects opened once per employee
// of a payroll run would otherwise parse the same statements again and
// again. A kept statement holds no row and no lock. Only statements of the
// engine's current generation are kept, the most recently used first; the
// engine finalizes them when the schema may have changed (also at every
// rollback) and when it closes.
struct CDaoStreams {
    std::vector<sqlite3_stmt*> m_running;
    // The cursors whose row may still be left in a running statement (see
    // CDaoRowInPlace): each keeps its row before ResetAll resets them, and
    // is listed again by its next such row.
    std::vector<CDaoRowInPlace*> m_rowsInPlace;
    unsigned m_epoch = 0;
    unsigned m_generation = 0;  // the engine's

    static constexpr size_t kMaxKept = 256;

    CDaoStreams() = default;
    CDaoStreams(const CDaoStreams&) = delete;
    CDaoStreams& operator=(const CDaoStreams&) = delete;
    ~CDaoStreams() { NewGeneration(m_generation); }

    // Only a statement that stands within its rows holds a read: one that
    // ran to its end or was reset holds none, and every write of a payroll
    // run would otherwise reset all the cursors' statements again.
    void ResetAll()
    {
        for (CDaoRowInPlace* cursor : m_rowsInPlace)
            cursor->KeepRow();
        m_rowsInPlace.clear();
        for (sqlite3_stmt* stmt : m_running) {
            if (sqlite3_stmt_busy(stmt))
                sqlite3_reset(stmt);
        }
        ++m_epoch;
    }
    // Takes over a statement of the given generation that is done with (or
    // finalizes it); it no longer runs for a cursor.
    // Its notes stay with it.
    void Keep(std::string sql, sqlite3_stmt* stmt, unsigned generation, CDaoStatementNotes notes = {});
    // A kept statement of the SQL (nullptr when none), now running for a
    // cursor when running is set; notes, when given, takes its notes.
    sqlite3_stmt* Take(const std::string& sql, bool running, CDaoStatementNotes* notes = nullptr);
    // A new generation: the kept statements are finalized.
    void NewGeneration(unsigned generation);

private:
    struct KeptStatement {
        std::string sql;
        sqlite3_stmt* stmt;
        CDaoStatementNotes notes;
    };
    using Kept = std::list<KeptStatement>;
    Kept m_kept;  // the most recently kept first
    std::unordered_multimap<std::string, Kept::iterator> m_keptBySql;
};

// Settings of every connection (both touch neither the file's format nor
// what survives a crash):
// - a page cache of 64 MiB: a payroll run writes all its rows in one
//   transaction, which the engine's default of 2 MiB no longer holds once an
//   employer has some thousand employees; the cache holds only pages that
//   were used, so a small file costs no more;
// - temporary data in memory: within a transaction every INSERT that fires
//   relation triggers keeps the pages it changes in a statement journal, so
//   that a failing statement is taken back alone. Those journals went to a
//   temporary file, one write per page; in memory they cost a copy.
inline constexpr const char* kDaoConnectionPragmas[] = {"PRAGMA cache_size = -65536", "PRAGMA temp_store = MEMORY"};

class CDaoEngine {
public:
    CDaoEngine() = default;
    ~CDaoEngine();
    CDaoEngine(const CDaoEngine&) = delete;
    CDaoEngine& operator=(const CDaoEngine&) = delete;

    void Open(const std::string& path, bool exclusive, bool readOnly, bool create);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // The file was opened for reading only, or the engine cannot write it:
    // its header marks it read-only, or its journal cannot be made beside it
    // (a folder the user may not write). A shared open finds out with one
    // change it takes back at once; an exclusive one by the header alone.
    bool IsReadOnly() const;
    sqlite3* Handle() const { return m_db; }
    const std::string& Path() const { return m_path; }

    // Runs engine SQL directly (layer-internal statements).
    void Exec(const std::string& sql);
    // The same with values for ?1, ?2, ...; returns the rows changed.
    long Exec(const std::string& sql, const std::vector<CDaoValue>& values);
    // Outside a transaction this ends the running reads first (EndReads).
    CDaoStatement Prepare(const std::string& sql);
    // The same for SQL that is run again and again: a kept statement of the
    // same SQL when there is one, given back when released.
    CDaoStatement PrepareKept(const std::string& sql);
    // Cached prepared statement for frequently run engine SQL.
    sqlite3_stmt* Cached(const std::string& sql);

    // Jet SQL: translated, saved queries expanded into a WITH clause.
    std::string PrepareJet(const std::string& jet, std::string* attachPath = nullptr);
    long ExecuteJet(const std::string& jet, const std::vector<CDaoValue>& params);
    // The same statement once for each row of values, translated and
    // prepared once (see CDaoDatabase::ExecuteWithParamsRows).
    long ExecuteJetRows(const std::string& jet, const std::vector<std::vector<CDaoValue>>& rows);
    // Whether a Jet SELECT finds a row (see CDaoDatabase::FindsRowWithParams).
    bool FindsRowJet(const std::string& jet, const std::vector<CDaoValue>& params);
    // Another file as "jetext" for SELECT ... INTO ... IN: created when
    // missing, refused when it is not one of ours.
    void AttachTarget(const std::string& path);
    void DetachTarget() noexcept;

    // Savepoints of the workspace transaction.
    void BeginLevel(int level);
    void CommitLevel(int level);
    void RollbackLevel(int level);
    // Counts every start and end of the outermost level: odd while one is
    // open.
    unsigned long long Transactions() const { return m_transactions; }

    // Schema knowledge (cached until the schema changes).
    const CDaoTableInfo* FindTable(const std::string& name);
    bool IsTable(const std::string& name);
    bool IsSystemTable(const std::string& name) const;
    void SchemaChanged();
    // Changes whenever cached statements were dropped.
    unsigned Generation() const { return m_generation; }
    const std::shared_ptr<CDaoStreams>& Streams() const { return m_streams; }
    // Ends the reads that table cursors keep running between moves; they
    // go on from their current row at the next move.
    void EndReads() { m_streams->ResetAll(); }
    const std::map<std::string, std::string>& QueryDefs();  // upper-case name -> SQL
    std::string QueryDefName(const std::string& upperName);

    // Password digest kept in the file.
    bool CheckPassword(const std::string& password);
    void StorePassword(const std::string& password);

private:
    void Register();
    void CheckPath(const std::string& path, bool create);
    void DiscardDeadJournal(bool exclusive);
    bool ProbeWrite();
    void CreateSystemTables();
    sqlite3_stmt* PrepareNew(const std::string& sql);
    std::string ExpandQueries(const std::string& translated, const std::string& jet);
    std::pair<std::string, std::string> TranslateForEngine(const std::string& jet);

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::unordered_map<std::string, sqlite3_stmt*> m_cache;
    std::map<std::string, std::unique_ptr<CDaoTableInfo>> m_tables;  // upper-case name
    unsigned m_generation = 0;
    unsigned long long m_transactions = 0;
    std::shared_ptr<CDaoStreams> m_streams = std::make_shared<CDaoStreams>();
    bool m_queriesLoaded = false;
    bool m_bWriteRefused = false;
    std::map<std::string, std::string> m_queries;
    std::map<std::string, std::string> m_queryNames;
    // jet text -> engine statement and attach path (see PrepareJet)
    std::unordered_map<std::string, std::pair<std::string, std::string>> m_prepared;
    // The statement with values that ExecuteJet ran last, held prepared (and
    // reset) for the next call with the same Jet text, as a run that stores
    // a row per record makes them, and given back to the kept statements
    // when another text comes: its text and the generation of the saved
    // queries and schema it was prepared for.
    std::string m_executedJet;
    CDaoStatement m_executed;
    unsigned m_executedGeneration = 0;
    long StepExecuted(const std::vector<CDaoValue>& params);
};

// The folder of a file ("." when the path names none) and its name.
struct CDaoPathParts {
    std::string folder;
    std::string name;
};
CDaoPathParts DaoSplitPath(const std::string& path);

// The errors that name a file: one that is not one of ours (3343), one
// that cannot be opened for the reason in error (an errno value): a missing
// folder 3044, anything else 3051.
CDaoException DaoNotADatabase(const std::string& path);
CDaoException DaoCannotOpen(const std::string& path, int error);

std::string DaoUpper(const std::string& s);
// Whether two names are the same but for case, as DaoUpper compares them.
bool DaoSameName(const std::string& a, const std::string& b);
std::string DaoQuoteIdent(const std::string& name);
std::string DaoQuoteText(const std::string& text);

// The names of the layer's own tables in the file.
inline constexpr const char* kDaoQueryTable = "zirbo_QueryDefs";
inline constexpr const char* kDaoRelationTable = "zirbo_Relations";
inline constexpr const char* kDaoIndexTable = "zirbo_Indexes";
inline constexpr const char* kDaoMetaTable = "zirbo_Meta";

// Engine column types of the Jet field types, and back.
std::string DaoDeclType(short nType, long lSize, bool autoIncrement);
// The DEFAULT clause a new column of the type gets (empty for most).
std::string DaoColumnDefault(short nType);
short DaoFieldType(const std::string& declType, long* pSize);

void DaoRegisterFunctions(sqlite3* db);
std::string DaoPasswordDigest(const std::string& salt, const std::string& password);
std::string DaoRandomSalt();
