/*
 * Walks, seeks and edits rows of an SQLite file through two cursors with one interface. The table
 * cursor builds SQL from the current index: forward walks run on one open statement whose row is
 * copied out only when needed, and other moves fetch one row each by key or row id. The result
 * cursor loads a whole query into packed memory, moves by position and writes changes back to the
 * base table by row id. Rows, seeks and inserted values are reused inside a transaction while the
 * engine's epoch and SQLite's count of changes stand still. Before a statement is reset or
 * rebound, values still lying in it must be taken over.
 */
#include "platform/dao/DaoCursor.h"

#include "platform/dao/JetSql.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// The position in names, infos and the index must agree, so the index entry is made first, while
// names.size() is still the new column's position. Emplacing does not overwrite: when a query
// yields two columns of one name, Find returns the first and the second is reached by position.
void CDaoColumnSet::Add(const std::string& name, const CDaoFieldInfo& info)
{
    index.emplace(DaoUpper(name), static_cast<int>(names.size()));
    names.push_back(name);
    infos.push_back(info);
}

int CDaoColumnSet::Find(const std::string& name) const
{
    // Both sides go through DaoUpper, so the lookup ignores case; an unknown name gives -1.
    auto it = index.find(DaoUpper(name));
    return it == index.end() ? -1 : it->second;
}

// Remembers for place n the name looked up last and its column, so a caller that loads the same
// fields row after row skips the upper-casing and the search. A miss is remembered as -1 as well,
// so all columns must be added before the first lookup.
int CDaoColumnSet::FindAt(size_t n, const char* name) const
{
    if (n < m_byPlace.size() && m_byPlace[n].name == name)
        return m_byPlace[n].column;
    if (n >= m_byPlace.size())
        m_byPlace.resize(n + 1);
    m_byPlace[n] = {name, Find(name)};
    return m_byPlace[n].column;
}

// Derives once what cursors on a table share: the SELECT text, field types, affinities, and where
// the row id and the first column stand in a result row.
std::shared_ptr<const CDaoTableShape> CDaoTableShape::Make(const CDaoTableInfo& table)
{
    auto shape = std::make_shared<CDaoTableShape>();
    shape->table = table;
    // The copied definition lets go of its shape, so that a shape does not keep another one, or
    // itself, alive through its own table.
    shape->table.shape = nullptr;
    // An autoincrement key is the row id itself and is not selected twice. With columns Name, ID
    // and ID as that key, the text is SELECT Name, ID and the row id is read at position 1;
    // otherwise it is SELECT rowid, Name, ID, with the row id at 0 and the columns behind it.
    if (table.rowidAlias >= 0 && table.autoIncrement) {
        shape->rowidKey = table.rowidAlias;
        shape->rowidAt = table.rowidAlias;
        shape->firstAt = 0;
    }
    shape->select = shape->rowidKey >= 0 ? "SELECT " : "SELECT rowid, ";
    shape->unknownDefaults.Reset(table.columns.size());
    for (const CDaoColumnDef& c : table.columns) {
        // Before the push_back below, affinities.size() is the position of this column; after it,
        // a size above 1 means a column precedes and a comma is due. Moving the push_back would
        // shift the bits of unknownDefaults by one.
        shape->unknownDefaults.Set(shape->affinities.size(), !c.rowidAlias && !c.knownDefault);
        shape->affinities.push_back(c.rowidAlias ? 'B' : c.affinity);
        shape->select += (shape->affinities.size() > 1 ? ", " : "") + DaoQuoteIdent(c.name);
        CDaoFieldInfo f;
        f.m_strName = c.name;
        f.m_nType = DaoFieldType(c.declType, &f.m_lSize);
        f.m_bRequired = c.notNull;
        shape->columns.Add(c.name, f);
    }
    shape->select += " FROM " + DaoQuoteIdent(table.name);
    return shape;
}

// ---------------------------------------------------------------------------
// Table cursor

CDaoTableCursor::CDaoTableCursor(CDaoEngine& engine, const CDaoTableInfo& table)
    : CDaoCursor(engine),
      m_shape(table.shape ? table.shape : CDaoTableShape::Make(table)),
      m_table(m_shape->table),
      m_select(m_shape->select),
      m_streams(engine.Streams())
{
    // This pointer shares ownership with m_shape but points at the column set inside it, so the
    // columns live as long as anyone holds either pointer.
    m_columnSet = std::shared_ptr<const CDaoColumnSet>(m_shape, &m_shape->columns);
    m_generation = engine.Generation();
}

// The streams hold a plain pointer to this cursor while it is listed; it must come off the list
// before the object is gone. The row is not copied out, since nobody can ask for it any more.
CDaoTableCursor::~CDaoTableCursor()
{
    if (m_listedInPlace)
        std::erase(m_streams->m_rowsInPlace, static_cast<CDaoRowInPlace*>(this));
    DropStreams();
}

// Hands the walk statements back with the generation they were prepared in. It does not save a row
// that still lies in the running statement, so a cursor that lives on must call ParkStream first.
void CDaoTableCursor::DropStreams()
{
    for (auto& [sql, stmt] : m_streamStatements)
        m_streams->Keep(sql, stmt, m_streamGeneration);
    m_streamStatements.clear();
    m_stream = nullptr;
    m_streamOnRow = false;
}

void CDaoTableCursor::SetIndex(const std::string& name)
{
    // The current row may still lie in the running statement, which belongs to the old order; it
    // is taken over before the index changes.
    ParkStream();
    // Without an index the key is empty, walks follow the row id alone and Seek refuses to run.
    if (name.empty()) {
        m_indexName.clear();
        m_key.clear();
        m_onRowid = false;
        m_indexOrdinal = -1;
        return;
    }
    for (size_t ordinal = 0; ordinal < m_table.indexes.size(); ++ordinal) {
        const CDaoIndexDef& d = m_table.indexes[ordinal];
        if (!DaoSameName(d.name, name))
            continue;
        m_indexOrdinal = static_cast<int>(ordinal);
        m_indexName = d.name;
        m_key.clear();
        m_onRowid = d.onRowid;
        if (d.onRowid) {
            // Column -1 stands for the row id throughout m_key.
            m_key.push_back({-1, false});
        } else {
            for (const CDaoIndexFieldInfo& f : d.fields)
                m_key.push_back({FindColumn(f.m_strName), f.m_bDescending != 0});
        }
        return;
    }
    // Nothing has been assigned by this point, so after an unknown name the previous index is
    // still in force.
    throw CDaoException(3800, "'" + name + "' is not an index in this table.");
}

// The closing row id makes the order total, so rows with equal keys keep a fixed sequence and a
// keyed move neither repeats nor skips one. For the key A ascending, B descending, the forward
// order is A, B DESC, rowid and the reverse order is A DESC, B, rowid DESC.
std::string CDaoTableCursor::OrderBy(bool reverse) const
{
    std::string s = " ORDER BY ";
    for (const auto& [col, desc] : m_key) {
        if (col < 0)
            continue;
        s += DaoQuoteIdent(m_table.columns[static_cast<size_t>(col)].name) + ((desc != reverse) ? " DESC, " : ", ");
    }
    return s + (reverse ? "rowid DESC" : "rowid");
}

// The rows that follow (after) or precede the key values in index order; the
// row id closes the key unless only `count` leading columns are compared.
// Parameters ?1.. are the key values, ?N+1 the row id.
std::string CDaoTableCursor::Compare(bool after, bool inclusive, const std::vector<CDaoValue>& values,
                                     size_t count) const
{
    struct Term {
        std::string expr;
        bool desc;
        bool notNull;
        bool null;
        int param;
    };
    std::vector<Term> terms;
    for (size_t i = 0; i < count; ++i) {
        const auto& [col, desc] = m_key[i];
        const bool isRowid = col < 0;
        terms.push_back({isRowid ? "rowid" : DaoQuoteIdent(m_table.columns[static_cast<size_t>(col)].name), desc,
                         isRowid || m_table.columns[static_cast<size_t>(col)].notNull, values[i].IsNull(),
                         static_cast<int>(i + 1)});
    }
    // CurrentKey appends the row id, so its values are one longer than the key and moves go on
    // among rows of equal key. Seek passes no row id: there > jumps past all rows with the given
    // key.
    if (count == m_key.size() && !m_onRowid && values.size() > count) {
        terms.push_back({"rowid", false, true, false, static_cast<int>(count + 1)});
    }
    auto p = [](int n) { return "?" + std::to_string(n); };
    auto greater = [&](const Term& t) -> std::string {
        // "greater" in the direction of the walk
        const bool up = after != t.desc;  // larger values come next
        // SQLite sorts NULL below every value. Upwards from NULL therefore come all rows that are
        // not NULL; downwards from a value come the smaller ones and then the NULLs; downwards
        // from NULL comes nothing, hence the constant 0.
        if (up)
            return t.null ? t.expr + " IS NOT NULL" : t.expr + " > " + p(t.param);
        return t.null ? "0" : "(" + t.expr + " < " + p(t.param) + " OR " + t.expr + " IS NULL)";
    };
    auto equal = [&](const Term& t) -> std::string {
        return t.null ? t.expr + " IS NULL" : t.expr + " = " + p(t.param);
    };
    std::string ors;
    std::string prefix;
    // One alternative per term: all earlier terms equal, this one further on. For A, B and the row
    // id this gives (A > ?1) OR (A = ?1 AND B > ?2) OR (A = ?1 AND B = ?2 AND rowid > ?3).
    for (size_t i = 0; i < terms.size(); ++i) {
        ors += (i ? " OR (" : "(") + prefix + greater(terms[i]) + ")";
        prefix += equal(terms[i]) + " AND ";
    }
    // After the loop the prefix holds the equality of all terms; the last five characters are its
    // trailing " AND ".
    if (inclusive)
        ors += " OR (" + prefix.substr(0, prefix.size() - 5) + ")";
    // A range on the leading column lets the index do the work.
    std::string range;
    if (!terms.empty() && !terms[0].null) {
        // The range repeats what the alternatives already imply and changes no result. Downwards
        // it is added only for a column that cannot be NULL, because <= would drop the NULL rows
        // that still follow.
        const bool up = after != terms[0].desc;
        if (up)
            range = terms[0].expr + " >= " + p(1) + " AND ";
        else if (terms[0].notNull)
            range = terms[0].expr + " <= " + p(1) + " AND ";
    }
    return " WHERE " + range + "(" + ors + ")";
}

// Only the number of key values and which of them are NULL shape the text; the values themselves
// are bound later. That is why Statement can reuse a text for other keys with the same variant.
std::string CDaoTableCursor::BuildSql(Op op, std::uint64_t, const std::vector<CDaoValue>* keys) const
{
    const std::string table = DaoQuoteIdent(m_table.name);
    switch (op) {
    case OpLast:
        return m_select + OrderBy(true) + " LIMIT 1";
    case OpPrev:
        // The count is the key's length while keys also carries the row id, which makes Compare
        // add the row id as its last term.
        return m_select + Compare(false, false, *keys, m_key.size()) + OrderBy(true) + " LIMIT 1";
    case OpSeekEq: {
        // Leading columns are enough: one value for a key of two columns finds the first row with
        // that value in index order. A NULL needs IS NULL, since = NULL matches nothing.
        std::string w;
        for (size_t i = 0; i < keys->size(); ++i) {
            const auto& [col, desc] = m_key[i];
            const std::string e = col < 0 ? "rowid" : DaoQuoteIdent(m_table.columns[static_cast<size_t>(col)].name);
            w +=
                (i ? " AND " : " WHERE ") + ((*keys)[i].IsNull() ? e + " IS NULL" : e + " = ?" + std::to_string(i + 1));
        }
        return m_select + w + OrderBy(false) + " LIMIT 1";
    }
    case OpSeekGe:
        return m_select + Compare(true, true, *keys, keys->size()) + OrderBy(false) + " LIMIT 1";
    case OpSeekGt:
        return m_select + Compare(true, false, *keys, keys->size()) + OrderBy(false) + " LIMIT 1";
    case OpSeekLe:
        return m_select + Compare(false, true, *keys, keys->size()) + OrderBy(true) + " LIMIT 1";
    case OpSeekLt:
        return m_select + Compare(false, false, *keys, keys->size()) + OrderBy(true) + " LIMIT 1";
    case OpById:
        return m_select + " WHERE rowid = ?1";
    case OpDelete:
        return "DELETE FROM " + table + " WHERE rowid = ?1";
    case OpCount:
        return "SELECT count(*) FROM " + table;
    default:
        return {};
    }
}

// The engine finalizes its cached statements when the schema changes, on
// rollback and close.
void CDaoTableCursor::ForgetStaleStatements()
{
    if (m_generation == m_engine.Generation())
        return;
    // These maps hold borrowed pointers, so they are emptied without finalizing anything. The
    // check has to run before each lookup in them, or a statement finalized by the engine would be
    // stepped.
    m_statements.clear();
    m_inserts.clear();
    m_updates.clear();
    m_generation = m_engine.Generation();
}

// Looks up the statement by index, operation and variant; keys is read only when the text has to
// be built. The caller binds the values and leaves the statement reset.
sqlite3_stmt* CDaoTableCursor::Statement(Op op, std::uint64_t variant, const std::vector<CDaoValue>* keys)
{
    ForgetStaleStatements();
    const auto key = std::make_tuple(m_indexOrdinal, static_cast<int>(op), variant);
    auto it = m_statements.find(key);
    if (it != m_statements.end())
        return it->second;
    sqlite3_stmt* stmt = m_engine.Cached(BuildSql(op, variant, keys));
    m_statements.emplace(key, stmt);
    return stmt;
}

namespace {

// Which of the values are NULL, and how many there are: selects the variant
// of a statement.
std::uint64_t Variant(const std::vector<CDaoValue>& values)
{
    // The low 8 bits hold the count, each bit from 8 upwards a NULL. For the values 5 and NULL the
    // result is 2 + 512 = 514; for two values without NULL it is 2.
    std::uint64_t v = values.size();
    for (size_t i = 0; i < values.size() && i < 56; ++i) {
        if (values[i].IsNull())
            v |= std::uint64_t(1) << (i + 8);
    }
    return v;
}

// The values of the columns given, as ?1, ?2, ... in column order. Every
// parameter of the statement gets its value, NULL too, so the statement
// needs no clearing of its bindings before the next row; for the same reason
// the texts are not copied: the values outlive the one step of the
// statement, and a text left bound is never read again.
void BindDirty(sqlite3* db, sqlite3_stmt* stmt, const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty)
{
    // Parameters are numbered by the set columns, not by position: with columns 1 and 4 set, ?1 is
    // column 1 and ?2 is column 4. Insert and UpdateRow number their texts in the same way.
    int n = 0;
    dirty.ForEach([&](size_t i) { DaoBind(db, stmt, ++n, values[i], true); });
}

// NULLs are skipped because the text tests them with IS NULL and has no parameter for them; for 5
// and NULL only ?1 exists, and binding ?2 would be out of range. This relies on the statement
// coming in with its bindings cleared.
void BindAll(sqlite3* db, sqlite3_stmt* stmt, const std::vector<CDaoValue>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i].IsNull())
            DaoBind(db, stmt, static_cast<int>(i + 1), values[i]);
    }
}

// Resets a statement after its step; a step that ended in an error throws
// the engine's error text, read before the reset replaces it.
void FinishStep(sqlite3* db, sqlite3_stmt* stmt, int rc)
{
    // A row and the end of the rows are both normal results. Clearing the bindings at the end is
    // what BindAll counts on for the next use.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        try {
            DaoThrowEngineError(db, rc, sqlite3_sql(stmt));
        } catch (...) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            throw;
        }
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
}

}  // namespace

// Copies the row out of the statement, so it outlives the reset that follows. Both flags fall
// because m_row now holds the current values.
void CDaoTableCursor::ReadRow(sqlite3_stmt* stmt)
{
    m_rowid = sqlite3_column_int64(stmt, m_shape->rowidAt);
    m_row.resize(Columns().size());
    DaoReadColumns(stmt, m_shape->firstAt, m_row.data(), m_row.size());
    m_rowInPlace = false;
    m_rowLost = false;
    StampRow();
}

void CDaoTableCursor::StampRow()
{
    sqlite3* db = m_engine.Handle();
    // Outside a transaction the stamp is -1, which RowStillRead rejects: another workstation may
    // change the row at any moment.
    m_rowChanges = sqlite3_get_autocommit(db) ? -1 : sqlite3_total_changes64(db);
    m_rowEpoch = m_streams->m_epoch;
}

// Inside the transaction the row was read in, no other connection can change
// the file; a change through this one (a write, other SQL, the end of the
// transaction) moves the epoch or the count of changes.
bool CDaoTableCursor::RowStillRead() const
{
    sqlite3* db = m_engine.Handle();
    return m_rowChanges >= 0 && m_rowEpoch == m_streams->m_epoch && !sqlite3_get_autocommit(db) &&
           sqlite3_total_changes64(db) == m_rowChanges;
}

// The row must be read before FinishStep, as the reset invalidates the statement's columns.
// Without a row nothing of the cursor is touched, so a failed move or seek leaves it where it was.
bool CDaoTableCursor::Load(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        ReadRow(stmt);
    FinishStep(m_engine.Handle(), stmt, rc);
    return rc == SQLITE_ROW;
}

// The position of the current row as values for Compare: the key columns, then the row id unless
// it is the key already. For a key on Ort at row 17 this gives Wien, 17; without an index just 17.
std::vector<CDaoValue> CDaoTableCursor::CurrentKey() const
{
    TakeRow();
    std::vector<CDaoValue> k;
    for (const auto& [col, desc] : m_key)
        k.push_back(col < 0 ? CDaoValue(m_rowid) : m_row[static_cast<size_t>(col)]);
    if (!m_onRowid)
        k.push_back(CDaoValue(m_rowid));
    return k;
}

// The open statement may simply be stepped only if nothing intervened: no end of reads, no change
// of schema and no write through this connection. Otherwise Next starts again from the key.
bool CDaoTableCursor::StreamStandsOnRow() const
{
    return m_streamOnRow && m_streamEpoch == m_streams->m_epoch && m_streamGeneration == m_engine.Generation() &&
           m_streamChanges == sqlite3_total_changes64(m_engine.Handle());
}

// The running statement holds the file's read lock between moves, also
// outside a transaction; the engine ends it before any write or other SQL
// and whenever the program is back in its message loop (DaoReleaseReads),
// so other workstations wait at most for the rest of one command.
bool CDaoTableCursor::StartStream(const std::string& sql, const std::vector<CDaoValue>* keys)
{
    // The statement about to start may be the one that still holds the current row, and keys are
    // bound to it below.
    ParkStream();
    sqlite3* db = m_engine.Handle();
    if (m_streamGeneration != m_engine.Generation())
        DropStreams();
    auto it = m_streamStatements.find(sql);
    // A statement another cursor left behind for the same text saves the preparation, provided it
    // belongs to the present generation.
    if (it == m_streamStatements.end() && m_streams->m_generation == m_engine.Generation()) {
        if (sqlite3_stmt* kept = m_streams->Take(sql, true))
            it = m_streamStatements.emplace(sql, kept).first;
    }
    // A walk needs a statement to itself: it stays on its row between moves, and anyone else
    // stepping it would move this cursor's row.
    if (it == m_streamStatements.end()) {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            DaoThrowEngineError(db, rc, sql);
        }
        it = m_streamStatements.emplace(sql, stmt).first;
        m_streams->m_running.push_back(stmt);
    }
    m_stream = it->second;
    m_streamSql = sql;
    // A statement used before may still carry the keys of its last walk, and BindAll does not
    // overwrite a value with NULL.
    sqlite3_clear_bindings(m_stream);
    if (keys)
        BindAll(db, m_stream, *keys);
    // The marks are taken before the first step. StepStream stamps the rows it reads with them,
    // and StreamStandsOnRow compares against them.
    m_streamEpoch = m_streams->m_epoch;
    m_streamGeneration = m_engine.Generation();
    m_streamChanges = sqlite3_total_changes64(db);
    return StepStream();
}

bool CDaoTableCursor::StepStream()
{
    const int rc = sqlite3_step(m_stream);
    if (rc == SQLITE_ROW) {
        // The values stay where the statement holds them (see TakeRow). The
        // stream stands where it stood when the connection's changes were
        // counted last (StartStream, StreamStandsOnRow), so the row is
        // stamped with that count.
        m_rowid = sqlite3_column_int64(m_stream, m_shape->rowidAt);
        m_rowInPlace = true;
        m_cellsRead = false;
        m_rowLost = false;
        // While a row lies in the statement, the streams must be able to call KeepRow on this
        // cursor before they end the statement. The flag keeps the cursor from being listed twice.
        if (!m_listedInPlace) {
            m_streams->m_rowsInPlace.push_back(this);
            m_listedInPlace = true;
        }
        m_rowChanges = sqlite3_get_autocommit(m_engine.Handle()) ? -1 : m_streamChanges;
        m_rowEpoch = m_streamEpoch;
        m_streamOnRow = true;
        return true;
    }
    m_streamOnRow = false;
    // If TakeRow had already copied the row, m_row still has its values and nothing is lost.
    if (m_rowInPlace) {
        // The step went past the row the cursor stays on: its values are
        // gone with the statement's, and the row counts as not read since.
        m_rowInPlace = false;
        m_rowLost = true;
        m_rowChanges = -1;
    }
    if (rc != SQLITE_DONE) {
        try {
            DaoThrowEngineError(m_engine.Handle(), rc, m_streamSql);
        } catch (...) {
            sqlite3_reset(m_stream);
            throw;
        }
    }
    // The reset ends the read, so a walk that has reached its end holds no lock.
    sqlite3_reset(m_stream);
    return false;
}

void CDaoTableCursor::ParkStream()
{
    // The order matters: the reset destroys the columns TakeRow copies from. The statement stays
    // prepared for the next walk with the same text; one that is not on a row has been reset
    // already.
    if (m_stream && m_streamOnRow) {
        TakeRow();
        sqlite3_reset(m_stream);
    }
    m_streamOnRow = false;
}

// Brings m_row up to date on first use, which spares a plain walk the copy. The values come from
// the cells if these were read, else from the running statement, else from the file if the
// statement has gone past the row; if none applies, m_row is current.
void CDaoTableCursor::TakeRow() const
{
    if (m_rowInPlace && m_cellsRead) {
        // The cells read of the row already (a record loaded its fields
        // from them, and now edits the row or writes): the same values.
        m_row.resize(m_cells.size());
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const CDaoCell& cell = m_cells[i];
            CDaoValue& value = m_row[i];
            if (cell.kind == CDaoCell::Text)
                value.AssignText(cell.text.data(), cell.text.size());
            else if (cell.kind == CDaoCell::Integer)
                value = CDaoValue(static_cast<long long>(cell.n));
            else if (cell.kind == CDaoCell::Real)
                value = CDaoValue(cell.d);
            else
                value = CDaoValue();
        }
        m_rowInPlace = false;
    } else if (m_rowInPlace) {
        m_row.resize(Columns().size());
        DaoReadColumns(m_stream, m_shape->firstAt, m_row.data(), m_row.size());
        m_rowInPlace = false;
    } else if (m_rowLost) {
        ReadLostRow();
    }
}

// Answers the streams when they are about to end the running statement: the values must be copied
// now or they are gone.
void CDaoTableCursor::KeepRow()
{
    // The streams take this cursor off their list after the call.
    m_listedInPlace = false;
    if (m_rowInPlace)
        TakeRow();
}

void CDaoTableCursor::ReadLostRow() const
{
    // Rare (a step that failed, or an end of the walk followed by a use of
    // the row's values): the statement of the seek by row id, from the
    // engine's cache. A row deleted since reads as NULLs.
    m_rowLost = false;
    sqlite3_stmt* s = m_engine.Cached(BuildSql(OpById, 0, nullptr));
    sqlite3_bind_int64(s, 1, m_rowid);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        m_row.resize(Columns().size());
        DaoReadColumns(s, m_shape->firstAt, m_row.data(), m_row.size());
    } else {
        m_row.assign(Columns().size(), CDaoValue());
    }
    FinishStep(m_engine.Handle(), s, rc);
}

const std::vector<CDaoValue>& CDaoTableCursor::CurrentRow() const
{
    TakeRow();
    return m_row;
}

// Lets a caller read the row without copying its texts, which are views into the running statement
// and end with its next step or reset. Once the row has been taken over the result is null, and
// CurrentRow has the values.
const CDaoCell* CDaoTableCursor::CurrentCells() const
{
    if (!m_rowInPlace)
        return nullptr;
    if (m_cellsRead)
        return m_cells.data();
    m_cellsRead = true;
    m_cells.resize(Columns().size());
    const int first = m_shape->firstAt;
    const int key = m_shape->rowidKey;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        CDaoCell& cell = m_cells[i];
        if (static_cast<int>(i) == key) {
            // The key is the row id, read with the row.
            cell.kind = CDaoCell::Integer;
            cell.n = m_rowid;
            continue;
        }
        DaoVisitColumn(m_stream, first + static_cast<int>(i), [&cell](auto column) {
            using T = decltype(column);
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                cell.kind = CDaoCell::Null;
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                cell.kind = CDaoCell::Text;
                cell.text = column;
            } else if constexpr (std::is_same_v<T, double>) {
                cell.kind = CDaoCell::Real;
                cell.d = column;
            } else {
                cell.kind = CDaoCell::Integer;
                cell.n = column;
            }
        });
    }
    return m_cells.data();
}

// One text per index, -1 being the order by row id, so a walk started again does not build its SQL
// anew.
const std::string& CDaoTableCursor::FirstSql()
{
    auto it = m_firstSql.find(m_indexOrdinal);
    if (it == m_firstSql.end())
        it = m_firstSql.emplace(m_indexOrdinal, m_select + OrderBy(false)).first;
    return it->second;
}

// The text depends on the index and on which key values are NULL, not on the values. Two rows
// whose keys are both free of NULL share one text and so one prepared statement.
const std::string& CDaoTableCursor::NextSql(const std::vector<CDaoValue>& key)
{
    const auto variant = std::make_pair(m_indexOrdinal, Variant(key));
    auto it = m_nextSql.find(variant);
    if (it == m_nextSql.end()) {
        it = m_nextSql.emplace(variant, m_select + Compare(true, false, key, m_key.size()) + OrderBy(false)).first;
    }
    return it->second;
}

bool CDaoTableCursor::First()
{
    return StartStream(FirstSql(), nullptr);
}

bool CDaoTableCursor::Last()
{
    ParkStream();
    return Load(Statement(OpLast, 0, nullptr));
}

// Steps the open statement as long as nothing intervened. After a write, or after a seek or a
// backward move, it opens a new walk behind the current key, so a loop that edits rows goes on
// where it stands.
bool CDaoTableCursor::Next()
{
    if (StreamStandsOnRow())
        return StepStream();
    // A failed step leaves the row where it was, as a keyed move does.
    const std::vector<CDaoValue> k = CurrentKey();
    return StartStream(NextSql(k), &k);
}

// There is no backward stream: each call fetches one row with LIMIT 1. The walk is parked first,
// since the current key may still lie in its statement.
bool CDaoTableCursor::Prev()
{
    ParkStream();
    const std::vector<CDaoValue> k = CurrentKey();
    sqlite3_stmt* s = Statement(OpPrev, Variant(k), &k);
    BindAll(m_engine.Handle(), s, k);
    return Load(s);
}

long CDaoTableCursor::Count()
{
    // Counting in the file leaves the current row and a running walk as they are.
    sqlite3_stmt* s = Statement(OpCount, 0, nullptr);
    long n = 0;
    if (sqlite3_step(s) == SQLITE_ROW)
        n = static_cast<long>(sqlite3_column_int64(s, 0));
    sqlite3_reset(s);
    return n;
}

bool CDaoTableCursor::GoBookmark(CDaoBookmark b)
{
    ParkStream();
    sqlite3* db = m_engine.Handle();
    // The row just inserted is known without reading it, as long as the same transaction is open
    // and nothing has been written since.
    if (m_insertedChanges >= 0 && b == m_insertedRowid && m_insertedEpoch == m_streams->m_epoch &&
        sqlite3_total_changes64(db) == m_insertedChanges && !sqlite3_get_autocommit(db)) {
        // The swap takes the values out of m_inserted, so the memory serves once and must be
        // marked empty.
        m_insertedChanges = -1;
        m_rowid = b;
        m_row.swap(m_inserted);
        m_rowInPlace = false;
        m_rowLost = false;
        StampRow();
        return true;
    }
    sqlite3_stmt* s = Statement(OpById, 0, nullptr);
    sqlite3_bind_int64(s, 1, b);
    return Load(s);
}

bool CDaoTableCursor::Refresh()
{
    // True without touching the file if the row cannot have changed since it was read. Otherwise
    // it is fetched again by row id, and false means it is gone.
    return RowStillRead() || GoBookmark(m_rowid);
}

// Finds the first row in index order for the comparison; for < and <= it is the last one before or
// at the keys. Fewer values than key columns are allowed and compare the leading columns.
bool CDaoTableCursor::Seek(const std::string& comparison, const std::vector<CDaoValue>& keys)
{
    if (m_key.empty())
        throw CDaoException(3019, "Operation invalid without a current index.");
    if (keys.empty() || keys.size() > m_key.size()) {
        throw CDaoException(3251, "Operation is not supported for this type of object.");
    }
    Op op;
    if (comparison == "=")
        op = OpSeekEq;
    else if (comparison == ">=")
        op = OpSeekGe;
    else if (comparison == ">")
        op = OpSeekGt;
    else if (comparison == "<=")
        op = OpSeekLe;
    else if (comparison == "<")
        op = OpSeekLt;
    else
        throw CDaoException(3001, "Invalid argument.");
    // The row must survive a seek without match, so it is taken out of the walk's statement first.
    ParkStream();
    if (SeekRemembered(op, keys)) {
        // The row found then, read again unless the cursor still holds it.
        if (!m_seekMemo.found)
            return false;
        // Repeating the last seek while its row is still current costs no statement; if the cursor
        // has moved on, one read by row id replaces the search.
        if (m_seekMemo.rowid == m_rowid && RowStillRead())
            return true;
        return GoBookmark(m_seekMemo.rowid);
    }
    // The old memory is dropped before the statement runs, so a seek that throws leaves none
    // behind.
    m_seekMemo.changes = -1;
    sqlite3_stmt* s = Statement(op, Variant(keys), &keys);
    BindAll(m_engine.Handle(), s, keys);
    // A seek without match leaves the row where it was: Load reads only a found row.
    const bool found = Load(s);
    RememberSeek(op, keys, found);
    return found;
}

// Outside a transaction nothing is trusted, since other connections may write between two seeks.
// The keys are compared last, after the cheap numbers.
bool CDaoTableCursor::SeekRemembered(Op op, const std::vector<CDaoValue>& keys) const
{
    const SeekMemo& m = m_seekMemo;
    sqlite3* db = m_engine.Handle();
    return m.changes >= 0 && m.op == op && m.indexOrdinal == m_indexOrdinal && m.epoch == m_streams->m_epoch &&
           m.generation == m_engine.Generation() && !sqlite3_get_autocommit(db) &&
           sqlite3_total_changes64(db) == m.changes && m.keys == keys;
}

void CDaoTableCursor::RememberSeek(Op op, const std::vector<CDaoValue>& keys, bool found)
{
    sqlite3* db = m_engine.Handle();
    if (sqlite3_get_autocommit(db))
        return;
    // A miss is kept too: the next equal seek returns false at once. The row id then is just that
    // of the unmoved row and is not used.
    m_seekMemo.op = op;
    m_seekMemo.indexOrdinal = m_indexOrdinal;
    m_seekMemo.keys = keys;
    m_seekMemo.found = found;
    m_seekMemo.rowid = m_rowid;
    m_seekMemo.epoch = m_streams->m_epoch;
    m_seekMemo.generation = m_engine.Generation();
    m_seekMemo.changes = sqlite3_total_changes64(db);
}

bool CDaoTableCursor::SeekIn(const std::string& index, const std::string& comparison,
                             const std::vector<CDaoValue>& keys)
{
    if (DaoSameName(index, m_indexName))
        return Seek(comparison, keys);
    // The destructor puts the former index back on every way out, also when SetIndex or Seek
    // throws. It restores the fields directly, so the row found stays current and a later Next
    // continues from it in the former index.
    struct Restore {
        CDaoTableCursor& c;
        std::string name;
        std::vector<std::pair<int, bool>> key;
        bool onRowid;
        int ordinal;
        ~Restore()
        {
            c.m_indexName = std::move(name);
            c.m_key = std::move(key);
            c.m_onRowid = onRowid;
            c.m_indexOrdinal = ordinal;
        }
    } restore{*this, m_indexName, m_key, m_onRowid, m_indexOrdinal};
    SetIndex(index);
    return Seek(comparison, keys);
}

CDaoBookmark CDaoTableCursor::Insert(std::vector<CDaoValue>&& values, const CDaoColumnMask& dirty)
{
    // Open walks hold a read lock and values in their statements; both have to end before the
    // write.
    m_engine.EndReads();
    ForgetStaleStatements();
    // One statement per set of columns given; the text is made once.
    auto it = m_inserts.find(dirty);
    if (it == m_inserts.end()) {
        std::string cols, params;
        size_t n = 0;
        // The same numbering as BindDirty. With columns 0 and 2 of three set, the text names these
        // two with ?1 and ?2, and the column left out takes its default.
        for (size_t i = 0; i < values.size(); ++i) {
            if (!dirty[i])
                continue;
            ++n;
            cols += (n > 1 ? ", " : "") + DaoQuoteIdent(Columns()[i]);
            params += (n > 1 ? ", ?" : "?") + std::to_string(n);
        }
        const std::string table = DaoQuoteIdent(m_table.name);
        it = m_inserts
                 .emplace(dirty,
                          m_engine.Cached(n == 0 ? "INSERT INTO " + table + " DEFAULT VALUES"
                                                 : "INSERT INTO " + table + " (" + cols + ") VALUES (" + params + ")"))
                 .first;
    }
    sqlite3_stmt* s = it->second;
    sqlite3* db = m_engine.Handle();
    BindDirty(db, s, values, dirty);
    // Read before the step, so that afterwards a difference of exactly 1 shows that no trigger
    // wrote anything else.
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db);
    // Whatever comes of this insert, the row remembered from an earlier one no longer counts.
    m_insertedChanges = -1;
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        try {
            // The error must be raised while the connection still holds its text; the statement is
            // then freed of its bindings, which point into the caller's values.
            DaoThrowEngineError(m_engine.Handle(), rc, m_table.name);
        } catch (...) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            throw;
        }
    }
    sqlite3_reset(s);
    const std::int64_t rowid = sqlite3_last_insert_rowid(db);
    // The bookmark of a new row is mostly read back at once: inside a
    // transaction, where no other connection can change the row, and when
    // the insert changed this row alone (no trigger wrote), the row is what
    // the values give it, unless the engine converts a value or a column
    // left out has a default that is no plain literal.
    if (!sqlite3_get_autocommit(db) && sqlite3_total_changes64(db) == changesBefore + 1 &&
        InsertedRow(values, dirty, rowid)) {
        m_insertedRowid = rowid;
        m_insertedEpoch = m_streams->m_epoch;
        // This equals the present count of changes, so the next write through this connection
        // makes the remembered row invalid. The cursor itself does not move; the caller goes to
        // the new row with the bookmark.
        m_insertedChanges = changesBefore + 1;
    }
    return rowid;
}

// Builds the stored row in m_inserted from what was given, or returns false if the file might hold
// something else; the bookmark then leads to a normal read.
bool CDaoTableCursor::InsertedRow(std::vector<CDaoValue>& values, const CDaoColumnMask& dirty, std::int64_t rowid)
{
    const std::vector<CDaoColumnDef>& columns = m_table.columns;
    if (values.size() != columns.size() || dirty.size() != columns.size())
        return false;
    // Each column whose default is not known as a value must have been given, or its content could
    // only be learned from the file.
    if (!dirty.Covers(m_shape->unknownDefaults))
        return false;
    const char* affinities = m_shape->affinities.data();
    const CDaoValue* given = values.data();
    bool asGiven = true;
    // Column affinity may change a value on storing: SQLite keeps the text 12 in an INTEGER column
    // as the number 12.
    dirty.ForEach([&](size_t i) { asGiven = asGiven && DaoStoresAsGiven(given[i], affinities[i]); });
    if (!asGiven)
        return false;
    // The values set are the row's as given; the columns left out take
    // their defaults, the row id's column the key.
    m_inserted.swap(values);
    CDaoValue* row = m_inserted.data();
    dirty.ForEachClear([&](size_t i) {
        const CDaoValue& value = columns[i].defaultValue;
        // Writing NULL over NULL is skipped, which is the usual case for columns left out of a
        // wide row.
        if (!value.IsNull() || !row[i].IsNull())
            row[i] = value;
    });
    // The key column shows the number the engine assigned, whether or not the caller set the
    // column.
    if (m_table.rowidAlias >= 0)
        row[m_table.rowidAlias] = CDaoValue(static_cast<long long>(rowid));
    return true;
}

// Writes the set columns to the row with the current row id. The cursor's copy keeps the old
// values, but the write raises the count of changes, so Refresh reads the row again.
void CDaoTableCursor::UpdateRow(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty)
{
    m_engine.EndReads();
    const int nBound = static_cast<int>(dirty.Count());
    // An UPDATE without columns would be no valid SQL; there is nothing to write.
    if (nBound == 0)
        return;
    ForgetStaleStatements();
    auto it = m_updates.find(dirty);
    if (it == m_updates.end()) {
        std::string sets;
        size_t n = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            if (!dirty[i])
                continue;
            ++n;
            sets += (n > 1 ? ", " : "") + DaoQuoteIdent(Columns()[i]) + " = ?" + std::to_string(n);
        }
        it = m_updates
                 .emplace(dirty, m_engine.Cached("UPDATE " + DaoQuoteIdent(m_table.name) + " SET " + sets +
                                                 " WHERE rowid = ?" + std::to_string(n + 1)))
                 .first;
    }
    sqlite3_stmt* s = it->second;
    BindDirty(m_engine.Handle(), s, values, dirty);
    // The row id follows the set columns: with three of them it is ?4, as in the text built above.
    sqlite3_bind_int64(s, nBound + 1, m_rowid);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        try {
            DaoThrowEngineError(m_engine.Handle(), rc, m_table.name);
        } catch (...) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            throw;
        }
    }
    sqlite3_reset(s);
    // The statement ran but met no row: someone deleted it after it was read.
    if (sqlite3_changes(m_engine.Handle()) == 0)
        throw CDaoException(3167, "Record is deleted.");
}

// The cursor keeps the deleted row's id and values, so a following Next still finds the place to
// go on from.
void CDaoTableCursor::DeleteRow()
{
    m_engine.EndReads();
    sqlite3_stmt* s = Statement(OpDelete, 0, nullptr);
    sqlite3_bind_int64(s, 1, m_rowid);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) {
        try {
            DaoThrowEngineError(m_engine.Handle(), rc, m_table.name);
        } catch (...) {
            sqlite3_reset(s);
            throw;
        }
    }
    sqlite3_reset(s);
    if (sqlite3_changes(m_engine.Handle()) == 0)
        throw CDaoException(3167, "Record is deleted.");
}

// ---------------------------------------------------------------------------
// Result cursor

namespace {

// A result row's values packed one after another: a tag byte each, then
// the 8 bytes of an integer or a floating value, or the length (4 bytes)
// and the bytes of a text.
enum : char { kPackedNull, kPackedInteger, kPackedReal, kPackedText };

// Each value is put with one append per part: a result of many rows of
// many columns packs every value as it is loaded.
template <class T>
void PackNumber(std::string& out, char tag, T n)
{
    // SkipValue steps over 8 bytes for any number, so no other width may be packed.
    static_assert(sizeof n == 8);
    char bytes[1 + sizeof n];
    bytes[0] = tag;
    // Numbers lie unaligned behind their tag byte and have to be copied, not accessed through a
    // cast pointer.
    std::memcpy(bytes + 1, &n, sizeof n);
    out.append(bytes, sizeof bytes);
}

void PackText(std::string& out, const char* text, size_t length)
{
    // The text Wien takes 9 bytes: the tag, 4 bytes for the length 4, and its 4 letters.
    const auto n = static_cast<std::uint32_t>(length);
    char head[1 + sizeof n];
    head[0] = kPackedText;
    std::memcpy(head + 1, &n, sizeof n);
    out.append(head, sizeof head);
    out.append(text, length);
}

// The row a load packs, value by value, in one buffer that grows when a row
// is longer than any before: a result of many rows of many columns packs
// every value as it is read.
class CPackedRow {
public:
    // The buffer is kept for the next row. A view from Packed ends with the next value added, so
    // it must be stored first.
    void Clear() { m_used = 0; }
    std::string_view Packed() const { return {m_data.get(), m_used}; }

    // A column of the statement's row as DaoReadColumn reads it.
    void Column(sqlite3_stmt* stmt, int index)
    {
        // Writes the same format as PackValue, straight from the statement without a CDaoValue
        // between. Room reserves but does not count, so each branch raises m_used by exactly what
        // it wrote.
        DaoVisitColumn(stmt, index, [this](auto column) {
            using T = decltype(column);
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                *Room(1) = kPackedNull;
                ++m_used;
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                const auto n = static_cast<std::uint32_t>(column.size());
                char* p = Room(1 + sizeof n + column.size());
                p[0] = kPackedText;
                std::memcpy(p + 1, &n, sizeof n);
                std::memcpy(p + 1 + sizeof n, column.data(), column.size());
                m_used += 1 + sizeof n + column.size();
            } else {
                static_assert(sizeof column == 8);
                char* p = Room(1 + sizeof column);
                p[0] = std::is_same_v<T, double> ? kPackedReal : kPackedInteger;
                std::memcpy(p + 1, &column, sizeof column);
                m_used += 1 + sizeof column;
            }
        });
    }

private:
    char* Room(size_t n)
    {
        if (m_used + n > m_size) {
            // Doubling keeps the number of copies low for wide rows. The first value gets 256
            // bytes; with 200 used and 300 more wanted, the size becomes the larger of 500 and
            // 768.
            const size_t size = std::max(m_used + n, 2 * m_size + 256);
            auto data = std::make_unique_for_overwrite<char[]>(size);
            if (m_used)
                std::memcpy(data.get(), m_data.get(), m_used);
            m_data = std::move(data);
            m_size = size;
        }
        return m_data.get() + m_used;
    }

    std::unique_ptr<char[]> m_data;
    size_t m_size = 0;
    size_t m_used = 0;
};

// Serves rows changed or inserted later, which exist as values and not as a statement's columns.
void PackValue(const CDaoValue& value, std::string& out)
{
    if (value.IsNull())
        out += kPackedNull;
    else if (value.IsInteger())
        PackNumber(out, kPackedInteger, value.AsInt64());
    else if (value.IsReal())
        PackNumber(out, kPackedReal, value.AsDouble());
    else
        PackText(out, value.TextPtr()->data(), value.TextPtr()->size());
}

// Reads one packed value into value and returns the start of the next.
const char* UnpackValue(const char* p, CDaoValue& value)
{
    const char tag = *p++;
    switch (tag) {
    case kPackedInteger: {
        std::int64_t n;
        std::memcpy(&n, p, sizeof n);
        value = CDaoValue(n);
        return p + sizeof n;
    }
    case kPackedReal: {
        double d;
        std::memcpy(&d, p, sizeof d);
        value = CDaoValue(d);
        return p + sizeof d;
    }
    case kPackedText: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        value.AssignText(p + sizeof n, n);
        return p + sizeof n + n;
    }
    // A NULL is the tag alone, so the next value starts right here.
    default:
        value = CDaoValue();
        return p;
    }
}

// The start of the packed value after the one at p.
const char* SkipValue(const char* p)
{
    // Passes over a value without building it; a column can be reached just by stepping over those
    // before it, since their lengths differ.
    switch (*p++) {
    case kPackedInteger:
    case kPackedReal:
        return p + 8;
    case kPackedText: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        return p + sizeof n + n;
    }
    default:
        return p;
    }
}

// Reads one packed value where it lies and returns the start of the next.
const char* ReadCell(const char* p, CDaoCell& cell)
{
    const char tag = *p++;
    switch (tag) {
    case kPackedInteger:
        cell.kind = CDaoCell::Integer;
        std::memcpy(&cell.n, p, sizeof cell.n);
        return p + sizeof cell.n;
    case kPackedReal:
        cell.kind = CDaoCell::Real;
        std::memcpy(&cell.d, p, sizeof cell.d);
        return p + sizeof cell.d;
    case kPackedText: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        cell.kind = CDaoCell::Text;
        // The text is a view into the packed row, not a copy, and is valid as long as the row
        // store keeps its bytes.
        cell.text = std::string_view(p + sizeof n, n);
        return p + sizeof n + n;
    }
    default:
        cell.kind = CDaoCell::Null;
        return p;
    }
}

// The values of a packed row, written over the texts values already holds.
void UnpackRow(const char* p, std::vector<CDaoValue>& values, size_t width)
{
    values.resize(width);
    for (CDaoValue& value : values)
        p = UnpackValue(p, value);
}

}  // namespace

// The first block is small: most results opened by a payroll run are a row
// or two (a sum, a key). Each further block doubles up to the full size.
const char* CDaoResultCursor::CRowStore::Keep(std::string_view packed)
{
    constexpr size_t kFirstBlockSize = 512;
    constexpr size_t kBlockSize = 64 * 1024;
    // A block too small for the row is left behind with its rest unused. A row is not split, so
    // one pointer is enough to find it.
    while (m_block < m_blocks.size() && m_used + packed.size() > m_blocks[m_block].second) {
        ++m_block;
        m_used = 0;
    }
    if (m_block == m_blocks.size()) {
        const size_t next = m_blocks.empty() ? kFirstBlockSize : std::min(kBlockSize, 2 * m_blocks.back().second);
        // The sizes run 512, 1024, 2048 and on to 65536. A row of 100000 bytes gets a block of
        // just that size, and the next block is 65536 again. Blocks are not moved or enlarged, so
        // pointers handed out stay valid while more rows are added.
        const size_t size = std::max(next, packed.size());
        m_blocks.emplace_back(std::make_unique_for_overwrite<char[]>(size), size);
        m_used = 0;
    }
    char* at = m_blocks[m_block].first.get() + m_used;
    std::memcpy(at, packed.data(), packed.size());
    m_used += packed.size();
    return at;
}

CDaoResultCursor::CDaoResultCursor(CDaoEngine& engine, std::string sql, std::vector<CDaoValue> params, bool updatable,
                                   std::string tableSource)
    : CDaoCursor(engine),
      m_sql(std::move(sql)),
      m_params(std::move(params)),
      m_updatable(updatable),
      m_base(std::move(tableSource))
{
    // A table source means that the SQL selects the row id as an extra first column, which Load
    // and ReadShape leave out of the visible columns.
    m_hiddenRowid = !m_base.empty();
    Load();
}

// Works out each column's type and the base table column it comes from, and which table, if any,
// the rows can be written to. The table and origin names require an SQLite built with column
// metadata.
std::shared_ptr<const CDaoResultShape> CDaoResultCursor::ReadShape(sqlite3_stmt* st, int prepares)
{
    auto shape = std::make_shared<CDaoResultShape>();
    shape->hiddenRowid = m_hiddenRowid;
    shape->prepares = prepares;
    const int n = sqlite3_column_count(st);
    const int first = m_hiddenRowid ? 1 : 0;
    auto columns = std::make_shared<CDaoColumnSet>();
    std::vector<std::string>& origins = shape->origin;
    if (m_hiddenRowid)
        shape->rowidColumn = 0;
    std::string baseFromQuery;
    for (int i = first; i < n; ++i) {
        CDaoFieldInfo f;
        f.m_strName = sqlite3_column_name(st, i);
        const char* decl = sqlite3_column_decltype(st, i);
        // An expression has no declared type and counts as text.
        f.m_nType = decl ? DaoFieldType(decl, &f.m_lSize) : static_cast<short>(dbText);
        columns->Add(f.m_strName, f);
        const char* table = sqlite3_column_table_name(st, i);
        const char* origin = sqlite3_column_origin_name(st, i);
        if (m_hiddenRowid) {
            origins.push_back(origin ? origin : "");
        } else {
            // The first table met becomes the base. A query for A.ID, A.Name, B.Ort gets the
            // origins ID, Name and an empty one, which WriteBack and Refresh pass over.
            if (table && baseFromQuery.empty())
                baseFromQuery = table;
            origins.push_back(table && origin && DaoUpper(table) == DaoUpper(baseFromQuery) ? origin : "");
        }
    }
    if (!m_hiddenRowid && !baseFromQuery.empty()) {
        // A query's rows can be written when they carry the base table's key.
        const CDaoTableInfo* info = m_engine.FindTable(baseFromQuery);
        // Without the key among its columns a row could not be found again, so the base stays
        // empty. The origin is compared, not the visible name, so a renamed key column is
        // recognized too.
        if (info && info->rowidAlias >= 0) {
            const std::string key = DaoUpper(info->columns[static_cast<size_t>(info->rowidAlias)].name);
            for (size_t i = 0; i < origins.size(); ++i) {
                if (DaoUpper(origins[i]) == key) {
                    shape->rowidColumn = static_cast<int>(i);
                    shape->base = info->name;
                    break;
                }
            }
        }
    }
    shape->columns = std::move(columns);
    return shape;
}

// Reads the whole result at once, so later moves need no statement and hold no lock. The rows show
// the file as it was then, until Refresh.
void CDaoResultCursor::Load()
{
    CDaoStatement s = m_engine.PrepareKept(m_sql);
    s.BindParams(m_params);
    sqlite3_stmt* st = s.get();
    const int n = sqlite3_column_count(st);
    const int first = m_hiddenRowid ? 1 : 0;
    // The columns as the statement was prepared when they were read: a
    // statement the engine prepared again (another connection changed the
    // schema) is read anew; a change through this one drops the statement.
    std::shared_ptr<const CDaoResultShape>& kept = s.Notes().resultShape;
    const int prepares = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!kept || kept->hiddenRowid != m_hiddenRowid || kept->prepares != prepares)
        kept = ReadShape(st, prepares);
    m_shape = kept;
    m_columnSet = m_shape->columns;
    m_rowidColumn = m_shape->rowidColumn;
    if (!m_hiddenRowid && !m_shape->base.empty())
        m_base = m_shape->base;
    // The rows point into the store, so both are emptied together.
    m_rows.clear();
    m_store.Clear();
    CPackedRow packed;
    CDaoValue key;
    while (s.Step()) {
        Row r;
        packed.Clear();
        for (int i = first; i < n; ++i)
            packed.Column(st, i);
        r.packed = m_store.Keep(packed.Packed());
        // The hidden row id is not packed with the row and is read here; a query's key is an
        // ordinary visible column, read a second time for r.rowid.
        if (m_rowidColumn >= 0 && m_hiddenRowid) {
            r.rowid = sqlite3_column_int64(st, 0);
        } else if (m_rowidColumn >= 0) {
            DaoReadColumn(st, m_rowidColumn, key);
            r.rowid = key.AsInt64();
        }
        m_rows.push_back(r);
    }
    // Standing before the first row, so that Next begins at position 0.
    m_pos = -1;
    m_unpacked = Unpacked::Nothing;
    m_cellsRead = false;
}

// Passes over the columns before index in every row without unpacking them. Deleted rows are left
// out, so a place in values need not be the row's position.
bool CDaoResultCursor::ColumnOfEachRow(int index, std::vector<CDaoValue>& values) const
{
    values.clear();
    for (const Row& row : m_rows) {
        if (row.deleted)
            continue;
        const char* p = row.packed;
        for (int i = 0; i < index; ++i)
            p = SkipValue(p);
        UnpackValue(p, values.emplace_back());
    }
    return true;
}

// A position out of range or deleted is refused and the cursor stays where it was. On success just
// the flags fall; the values are unpacked when someone asks for them.
bool CDaoResultCursor::Show(long pos)
{
    if (pos < 0 || pos >= static_cast<long>(m_rows.size()) || m_rows[static_cast<size_t>(pos)].deleted)
        return false;
    m_pos = pos;
    m_unpacked = Unpacked::Nothing;
    m_cellsRead = false;
    return true;
}

const CDaoCell* CDaoResultCursor::CurrentCells() const
{
    if (m_pos < 0)
        return nullptr;
    if (!m_cellsRead) {
        m_cells.resize(Columns().size());
        const char* p = m_rows[static_cast<size_t>(m_pos)].packed;
        for (CDaoCell& cell : m_cells)
            p = ReadCell(p, cell);
        m_cellsRead = true;
    }
    return m_cells.data();
}

const std::vector<CDaoValue>& CDaoResultCursor::CurrentRow() const
{
    // A row unpacked in part is unpacked again in full. Before the first row m_row is returned as
    // it is.
    if (m_unpacked != Unpacked::Whole && m_pos >= 0) {
        UnpackRow(m_rows[static_cast<size_t>(m_pos)].packed, m_row, Columns().size());
        m_unpacked = Unpacked::Whole;
    }
    return m_row;
}

// The positions must be ascending and without repeats, as the reading goes forward only: for 1 and
// 4 it skips 0, reads 1, skips 2 and 3, and reads 4. The other places of the result may hold
// values of earlier rows and must not be used.
const std::vector<CDaoValue>& CDaoResultCursor::CurrentRowColumns(const std::vector<int>& columns) const
{
    if (m_unpacked == Unpacked::Whole || m_pos < 0)
        return CurrentRow();
    // The columns asked for, the others stepped over.
    m_row.resize(Columns().size());
    const char* p = m_rows[static_cast<size_t>(m_pos)].packed;
    int at = 0;
    for (const int column : columns) {
        for (; at < column; ++at)
            p = SkipValue(p);
        p = UnpackValue(p, m_row[static_cast<size_t>(column)]);
        ++at;
    }
    m_unpacked = Unpacked::Some;
    return m_row;
}

void CDaoResultCursor::Repack(Row& row, const std::vector<CDaoValue>& values)
{
    m_cellsRead = false;
    std::string packed;
    for (const CDaoValue& value : values)
        PackValue(value, packed);
    // The new bytes go behind the others, since the row may have grown; the old ones stay unused
    // in the store until the next load.
    row.packed = m_store.Keep(packed);
}

bool CDaoResultCursor::First()
{
    for (long i = 0; i < static_cast<long>(m_rows.size()); ++i) {
        if (Show(i))
            return true;
    }
    return false;
}

bool CDaoResultCursor::Last()
{
    for (long i = static_cast<long>(m_rows.size()) - 1; i >= 0; --i) {
        if (Show(i))
            return true;
    }
    return false;
}

bool CDaoResultCursor::Next()
{
    // At the end the position stays on the last row shown. A deleted current row is no obstacle,
    // since its position remains.
    for (long i = m_pos + 1; i < static_cast<long>(m_rows.size()); ++i) {
        if (Show(i))
            return true;
    }
    return false;
}

bool CDaoResultCursor::Prev()
{
    for (long i = m_pos - 1; i >= 0; --i) {
        if (Show(i))
            return true;
    }
    return false;
}

long CDaoResultCursor::Count()
{
    long n = 0;
    for (const Row& r : m_rows)
        n += r.deleted ? 0 : 1;
    return n;
}

// A bookmark is the position plus 1: Insert into three rows returns 4, which leads to position 3.
// Deleted rows keep their place, so the bookmarks of the others hold.
bool CDaoResultCursor::GoBookmark(CDaoBookmark b)
{
    return Show(static_cast<long>(b - 1));
}

bool CDaoResultCursor::Refresh()
{
    if (m_pos < 0 || m_rows[static_cast<size_t>(m_pos)].deleted)
        return false;
    Row& r = m_rows[static_cast<size_t>(m_pos)];
    // Rows that cannot be traced to a base table have nothing to be read from; they count as
    // current.
    if (m_base.empty() || m_rowidColumn < 0)
        return true;
    // Just the base table's columns are replaced below, but the whole row is packed again, so the
    // others must be in m_row.
    CurrentRow();
    // Read the base table's columns of this row as they are now.
    std::string cols;
    std::vector<size_t> idx;
    const std::vector<std::string>& origin = m_shape->origin;
    for (size_t i = 0; i < origin.size(); ++i) {
        if (origin[i].empty())
            continue;
        cols += (idx.empty() ? "" : ", ") + DaoQuoteIdent(origin[i]);
        idx.push_back(i);
    }
    if (idx.empty())
        return true;
    sqlite3_stmt* s = m_engine.Cached("SELECT " + cols + " FROM " + DaoQuoteIdent(m_base) + " WHERE rowid = ?1");
    sqlite3_bind_int64(s, 1, r.rowid);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        // The values are copied before the reset ends the statement's row.
        for (size_t k = 0; k < idx.size(); ++k)
            m_row[idx[k]] = DaoColumnValue(s, static_cast<int>(k));
    }
    sqlite3_reset(s);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            DaoThrowEngineError(m_engine.Handle(), rc, m_base);
        return false;
    }
    Repack(r, m_row);
    return true;
}

// Writes the set columns under their names in the base table, not those of the query. With Name
// and Ort set, the update reads Name = ?1, Ort = ?2 and the row id is ?3.
void CDaoResultCursor::WriteBack(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty, bool insert)
{
    if (!CanUpdate())
        throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
    std::string cols, params, sets;
    CDaoStatement s;
    std::vector<CDaoValue> bound;
    const std::vector<std::string>& origin = m_shape->origin;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!dirty[i])
            continue;
        if (origin[i].empty())
            continue;  // a column of another table stays as it is
        bound.push_back(values[i]);
        const std::string p = "?" + std::to_string(bound.size());
        cols += (bound.size() > 1 ? ", " : "") + DaoQuoteIdent(origin[i]);
        params += (bound.size() > 1 ? ", " : "") + p;
        sets += (bound.size() > 1 ? ", " : "") + DaoQuoteIdent(origin[i]) + " = " + p;
    }
    const std::string table = DaoQuoteIdent(m_base);
    if (insert) {
        s = m_engine.Prepare(bound.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                           : "INSERT INTO " + table + " (" + cols + ") VALUES (" + params + ")");
    } else {
        // If every set column belongs to another table, there is nothing to update. An insert in
        // that case still creates a row from the defaults.
        if (bound.empty())
            return;
        bound.push_back(CDaoValue(m_rows[static_cast<size_t>(m_pos)].rowid));
        s = m_engine.Prepare("UPDATE " + table + " SET " + sets + " WHERE rowid = ?" + std::to_string(bound.size()));
    }
    for (size_t i = 0; i < bound.size(); ++i)
        s.Bind(static_cast<int>(i + 1), bound[i]);
    s.Step();
    if (!insert && sqlite3_changes(m_engine.Handle()) == 0)
        throw CDaoException(3167, "Record is deleted.");
}

CDaoBookmark CDaoResultCursor::Insert(std::vector<CDaoValue>&& values, const CDaoColumnMask& dirty)
{
    WriteBack(values, dirty, true);
    Row r;
    r.rowid = sqlite3_last_insert_rowid(m_engine.Handle());
    m_row = values;
    // A query carries the key as a visible column, so the new number belongs in the row as well.
    if (m_rowidColumn >= 0 && !m_hiddenRowid)
        m_row[static_cast<size_t>(m_rowidColumn)] = CDaoValue(r.rowid);
    Repack(r, m_row);
    m_rows.push_back(r);
    const long saved = m_pos;
    // Show the new row as the file holds it (defaults, the new key).
    m_pos = static_cast<long>(m_rows.size()) - 1;
    // Marks m_row as the complete new row, so that Refresh overlays the file's values on it
    // without unpacking.
    m_unpacked = Unpacked::Whole;
    Refresh();
    m_pos = saved;
    // m_row now holds the new row while the position is back on the old one, which must be
    // unpacked again when asked for.
    m_unpacked = Unpacked::Nothing;
    m_cellsRead = false;
    return static_cast<CDaoBookmark>(m_rows.size());
}

void CDaoResultCursor::UpdateRow(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty)
{
    WriteBack(values, dirty, false);
    Row& r = m_rows[static_cast<size_t>(m_pos)];
    // The columns not set must keep their values when the row is packed, so the full row is
    // fetched before the new values are laid over it. Refresh then brings in what the engine
    // converted or a trigger changed.
    CurrentRow();
    for (size_t i = 0; i < values.size(); ++i) {
        if (dirty[i])
            m_row[i] = values[i];
    }
    Repack(r, m_row);
    Refresh();
}

void CDaoResultCursor::DeleteRow()
{
    if (!CanUpdate())
        throw CDaoException(3027, "Cannot update.  Database or object is read-only.");
    Row& r = m_rows[static_cast<size_t>(m_pos)];
    CDaoStatement s = m_engine.Prepare("DELETE FROM " + DaoQuoteIdent(m_base) + " WHERE rowid = ?1");
    s.Bind(1, CDaoValue(r.rowid));
    s.Step();
    if (sqlite3_changes(m_engine.Handle()) == 0)
        throw CDaoException(3167, "Record is deleted.");
    // The row is marked, not removed, so that positions and bookmarks of the other rows do not
    // shift.
    r.deleted = true;
}

bool CDaoResultCursor::Find(const std::string& filter, long start, int step)
{
    // The filter runs against one row at a time, its columns bound as values.
    std::string cols, sel;
    // For the columns Name and Jahr the statement is WITH zirbo_row(Name, Jahr) AS (SELECT ?1
    // COLLATE DE, ?2 COLLATE DE) SELECT 1 FROM zirbo_row WHERE and the filter. It is prepared once
    // and yields a row exactly when the bound values match.
    for (size_t i = 0; i < Columns().size(); ++i) {
        cols += (i ? ", " : "") + DaoQuoteIdent(Columns()[i]);
        sel += (i ? ", " : "") + ("?" + std::to_string(i + 1) + " COLLATE DE");
    }
    CDaoStatement s = m_engine.Prepare("WITH zirbo_row(" + cols + ") AS (SELECT " + sel +
                                       ") SELECT 1 FROM zirbo_row WHERE " + TranslateJetSql(filter));
    std::vector<CDaoValue> values;
    // A step of 1 searches forwards, -1 backwards; 0 would stay on a row that does not match. A
    // start outside the rows finds nothing, and without a match the position does not change.
    for (long i = start; i >= 0 && i < static_cast<long>(m_rows.size()); i += step) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        if (r.deleted)
            continue;
        // SQLite refuses to bind to a statement that has been stepped and not reset.
        s.Reset();
        UnpackRow(r.packed, values, Columns().size());
        // NULLs are bound as well; a column left out would keep the value of the row tested
        // before.
        for (size_t c = 0; c < values.size(); ++c)
            s.Bind(static_cast<int>(c + 1), values[c]);
        if (s.Step()) {
            s.Reset();
            return Show(i);
        }
    }
    return false;
}
