// Inside the database layer only: the row sources behind a recordset.
// CDaoTableCursor is the keyed cursor of a table-type recordset: every move
// asks the file for the neighbour of the current key in the current index's
// order, so it always sees the file as it is. CDaoResultCursor holds the
// rows of a dynaset or snapshot, fetched when it is opened or requeried.
#pragma once

#include "platform/dao/DaoColumnMask.h"
#include "platform/dao/DaoEngine.h"

#include <deque>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CDaoCursor {
public:
    explicit CDaoCursor(CDaoEngine& engine) : m_engine(engine) {}
    virtual ~CDaoCursor() = default;

    // Each positions on the row and returns true, or returns false and
    // leaves the position unchanged.
    virtual bool First() = 0;
    virtual bool Last() = 0;
    virtual bool Next() = 0;
    virtual bool Prev() = 0;
    virtual long Count() = 0;
    virtual CDaoBookmark Bookmark() const = 0;
    virtual bool GoBookmark(CDaoBookmark b) = 0;
    // Re-reads the current row; false when it is gone.
    virtual bool Refresh() = 0;
    // Returns the bookmark of the new row. The values may be taken over once
    // the row is written (the caller's vector is then left with others);
    // they stay as they were when the insert throws.
    virtual CDaoBookmark Insert(std::vector<CDaoValue>&& values, const CDaoColumnMask& dirty) = 0;
    virtual void UpdateRow(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty) = 0;
    virtual void DeleteRow() = 0;
    virtual bool CanUpdate() const = 0;

    int FindColumn(const std::string& name) const { return m_columnSet->Find(name); }
    int FindColumnAt(size_t n, const char* name) const { return m_columnSet->FindAt(n, name); }
    const std::vector<std::string>& Columns() const { return m_columnSet->names; }
    const std::vector<CDaoFieldInfo>& FieldInfos() const { return m_columnSet->infos; }
    const std::shared_ptr<const CDaoColumnSet>& ColumnSet() const { return m_columnSet; }

    // The values of the current row.
    virtual const std::vector<CDaoValue>& CurrentRow() const { return m_row; }
    // The current row where only the given columns (ascending) are sure to
    // hold its values: a walk that reads a few fields of wide rows. A cursor
    // that keeps its rows packed unpacks those alone; the others may still
    // hold another row's values until CurrentRow is asked.
    virtual const std::vector<CDaoValue>& CurrentRowColumns(const std::vector<int>& columns) const
    {
        return CurrentRow();
    }
    // The current row's values where the cursor keeps them packed or its
    // statement still holds them, read in place (CDaoCell), by column; null
    // for a cursor that reads its rows into values on each move, and where
    // the row is read into values already.
    virtual const CDaoCell* CurrentCells() const { return nullptr; }
    // The column's value in each row from the first, in the order of the
    // moves, read without a move; false when the cursor reads its rows only
    // by moving to them (a table's keyed cursor).
    virtual bool ColumnOfEachRow(int index, std::vector<CDaoValue>& values) const { return false; }

    // Filled on a move, or by a cursor that keeps its rows packed when
    // first read (CurrentRow).
    mutable std::vector<CDaoValue> m_row;

protected:
    CDaoEngine& m_engine;
    std::shared_ptr<const CDaoColumnSet> m_columnSet;
};

// A forward walk leaves each row's values in its running statement (see
// StartStream): CurrentCells reads them there, and CurrentRow takes them
// into m_row only when asked, or before the statement is reset.
class CDaoTableCursor final : public CDaoCursor, private CDaoRowInPlace {
public:
    CDaoTableCursor(CDaoEngine& engine, const CDaoTableInfo& table);
    ~CDaoTableCursor() override;
    CDaoTableCursor(const CDaoTableCursor&) = delete;
    CDaoTableCursor& operator=(const CDaoTableCursor&) = delete;

    bool First() override;
    bool Last() override;
    bool Next() override;
    bool Prev() override;
    long Count() override;
    CDaoBookmark Bookmark() const override { return m_rowid; }
    bool GoBookmark(CDaoBookmark b) override;
    bool Refresh() override;
    CDaoBookmark Insert(std::vector<CDaoValue>&& values, const CDaoColumnMask& dirty) override;
    void UpdateRow(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty) override;
    void DeleteRow() override;
    bool CanUpdate() const override { return true; }
    const std::vector<CDaoValue>& CurrentRow() const override;
    const CDaoCell* CurrentCells() const override;

    void SetIndex(const std::string& name);  // 3800 when the table has no such index
    const std::string& IndexName() const { return m_indexName; }
    bool Seek(const std::string& comparison, const std::vector<CDaoValue>& keys);
    // Seek in another index without making it the current one: the cursor
    // stands on the row found and walks on in the current index's order.
    bool SeekIn(const std::string& index, const std::string& comparison, const std::vector<CDaoValue>& keys);

private:
    enum Op {
        OpLast,
        OpPrev,
        OpSeekEq,
        OpSeekGe,
        OpSeekGt,
        OpSeekLe,
        OpSeekLt,
        OpById,
        OpInsert,
        OpUpdate,
        OpDelete,
        OpCount
    };
    sqlite3_stmt* Statement(Op op, std::uint64_t variant, const std::vector<CDaoValue>* keys);
    std::string BuildSql(Op op, std::uint64_t variant, const std::vector<CDaoValue>* keys) const;
    std::string OrderBy(bool reverse) const;
    std::string Compare(bool after, bool inclusive, const std::vector<CDaoValue>& values, size_t count) const;
    const std::string& FirstSql();
    const std::string& NextSql(const std::vector<CDaoValue>& key);
    bool Load(sqlite3_stmt* stmt);
    void ForgetStaleStatements();
    std::vector<CDaoValue> CurrentKey() const;
    void ReadRow(sqlite3_stmt* stmt);
    // The row an insert wrote, as a read of it would give it back, when that
    // follows from the values alone (see Insert), the values taken over;
    // false, the values left as they are, when it does not.
    bool InsertedRow(std::vector<CDaoValue>& values, const CDaoColumnMask& dirty, std::int64_t rowid);

    // First and forward moves step one running statement in the index order
    // instead of asking for each neighbour anew. It stands on the current row
    // only while nothing else has run on the connection: no change, no other
    // SQL, no start or end of a transaction, no return to the message loop.
    bool StreamStandsOnRow() const;
    bool StartStream(const std::string& sql, const std::vector<CDaoValue>* keys);
    bool StepStream();
    void ParkStream();
    void DropStreams();
    // The row a step of the running statement stands on stays there
    // (m_rowInPlace) until its values are asked for or the statement is
    // reset: then TakeRow reads them into m_row. A step that finds no row
    // leaves the cursor on that row with its values gone (m_rowLost): they
    // are read again from the file by the row id when asked for.
    void TakeRow() const;
    void KeepRow() override;
    void ReadLostRow() const;

    std::shared_ptr<const CDaoTableShape> m_shape;
    const CDaoTableInfo& m_table;
    const std::string& m_select;
    std::string m_indexName;
    // Key columns of the current index: column position (-1: the row id) and direction.
    std::vector<std::pair<int, bool>> m_key;
    bool m_onRowid = false;
    std::int64_t m_rowid = 0;
    unsigned m_generation = 0;
    int m_indexOrdinal = -1;  // position of the current index in m_table.indexes
    // Prepared statements per index, operation and variant.
    std::map<std::tuple<int, int, std::uint64_t>, sqlite3_stmt*> m_statements;
    // The texts of the forward moves per index (and, for the move to the
    // next row, which key values are NULL): a walk of a key range starts its
    // statement again after every write, and the text of a wide table's
    // statement is long.
    std::map<int, std::string> m_firstSql;
    std::map<std::pair<int, std::uint64_t>, std::string> m_nextSql;
    // Prepared inserts and updates by the columns they set.
    std::unordered_map<CDaoColumnMask, sqlite3_stmt*, CDaoColumnMask::Hash> m_inserts;
    std::unordered_map<CDaoColumnMask, sqlite3_stmt*, CDaoColumnMask::Hash> m_updates;
    // The running statement of forward moves (see StartStream), one
    // prepared statement per text (the key's NULL columns change it).
    std::shared_ptr<CDaoStreams> m_streams;
    std::unordered_map<std::string, sqlite3_stmt*> m_streamStatements;
    sqlite3_stmt* m_stream = nullptr;
    std::string m_streamSql;
    bool m_streamOnRow = false;
    mutable bool m_rowInPlace = false;
    mutable bool m_rowLost = false;
    bool m_listedInPlace = false;           // on m_streams->m_rowsInPlace
    mutable std::vector<CDaoCell> m_cells;  // CurrentCells, of the row in place when m_cellsRead
    mutable bool m_cellsRead = false;
    unsigned m_streamEpoch = 0;
    unsigned m_streamGeneration = 0;
    sqlite3_int64 m_streamChanges = 0;
    // The row of the last insert (see Insert): valid while nothing else has
    // run on the connection since, inside the transaction.
    std::vector<CDaoValue> m_inserted;
    std::int64_t m_insertedRowid = 0;
    unsigned m_insertedEpoch = 0;
    sqlite3_int64 m_insertedChanges = -1;
    // When the current row was read inside a transaction: the state of the
    // connection then. While nothing has run on it since, the row in the
    // file is the row read (see Refresh); -1: read outside a transaction.
    unsigned m_rowEpoch = 0;
    sqlite3_int64 m_rowChanges = -1;
    void StampRow();
    bool RowStillRead() const;
    // The last seek: what it sought and the row it found (or that it found
    // none), with the state of the connection then. Inside the transaction
    // and while nothing has run on the connection since, the same seek finds
    // the same row: a payroll run seeks the first row of a record's lines
    // again and again between its writes.
    struct SeekMemo {
        int op = -1;
        int indexOrdinal = -1;
        std::vector<CDaoValue> keys;
        bool found = false;
        std::int64_t rowid = 0;
        unsigned epoch = 0;
        unsigned generation = 0;
        sqlite3_int64 changes = -1;
    };
    SeekMemo m_seekMemo;
    bool SeekRemembered(Op op, const std::vector<CDaoValue>& keys) const;
    void RememberSeek(Op op, const std::vector<CDaoValue>& keys, bool found);
};

// What a result cursor reads of its statement's columns: the same for every
// open of the same prepared statement, so it is kept with the statement (see
// CDaoStatementNotes) and read again only when the engine prepared the
// statement anew. A payroll run opens the same one-row sums for every
// employee.
struct CDaoResultShape {
    std::shared_ptr<const CDaoColumnSet> columns;
    std::vector<std::string> origin;  // base column of each visible column, empty when from elsewhere
    // The stored table behind a query's rows and the result column of its
    // key, found from the column origins (empty and -1 when the rows cannot
    // be written). A table source's rows carry their row id in the hidden
    // column 0; their table is the source itself.
    std::string base;
    int rowidColumn = -1;
    bool hiddenRowid = false;  // read for a table source (see CDaoResultCursor)
    int prepares = 0;          // the times the engine had prepared the statement again then
};

class CDaoResultCursor : public CDaoCursor {
public:
    // sql: the engine statement. tableSource: the stored table the statement
    // reads, whose row id is its hidden first column; empty for queries, whose
    // base table is found from the result's column origins.
    CDaoResultCursor(CDaoEngine& engine, std::string sql, std::vector<CDaoValue> params, bool updatable,
                     std::string tableSource);

    bool First() override;
    bool Last() override;
    bool Next() override;
    bool Prev() override;
    long Count() override;
    CDaoBookmark Bookmark() const override { return m_pos + 1; }
    bool GoBookmark(CDaoBookmark b) override;
    bool Refresh() override;
    CDaoBookmark Insert(std::vector<CDaoValue>&& values, const CDaoColumnMask& dirty) override;
    void UpdateRow(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty) override;
    void DeleteRow() override;
    bool CanUpdate() const override { return m_updatable && !m_base.empty(); }
    bool ColumnOfEachRow(int index, std::vector<CDaoValue>& values) const override;
    const std::vector<CDaoValue>& CurrentRow() const override;
    const std::vector<CDaoValue>& CurrentRowColumns(const std::vector<int>& columns) const override;
    const CDaoCell* CurrentCells() const override;

    // Finds the first matching row from position start in direction step.
    bool Find(const std::string& filter, long start, int step);
    long Position() const { return m_pos; }
    long Size() const { return static_cast<long>(m_rows.size()); }

private:
    // The rows keep their values packed (see DaoCursor.cpp): a result of
    // many rows takes a few blocks instead of a heap object per row and per
    // long text. A move only stands on the row: its values are unpacked
    // into m_row when they are first read (CurrentRow, or CurrentRowColumns
    // for a few of them).
    struct Row {
        const char* packed = nullptr;
        std::int64_t rowid = 0;
        bool deleted = false;
    };
    // Blocks of packed rows; a row's bytes stay where they were written
    // until the next Load, which writes over the blocks again.
    class CRowStore {
    public:
        const char* Keep(std::string_view packed);
        void Clear()
        {
            m_block = 0;
            m_used = 0;
        }

    private:
        std::vector<std::pair<std::unique_ptr<char[]>, size_t>> m_blocks;  // block and its size
        size_t m_block = 0;                                                // the block written to
        size_t m_used = 0;                                                 // its bytes written
    };
    void Load();
    std::shared_ptr<const CDaoResultShape> ReadShape(sqlite3_stmt* st, int prepares);
    bool Show(long pos);
    // Packs the row's new values (edited or read again) where it is kept.
    void Repack(Row& row, const std::vector<CDaoValue>& values);
    void WriteBack(const std::vector<CDaoValue>& values, const CDaoColumnMask& dirty, bool insert);

    std::string m_sql;
    std::vector<CDaoValue> m_params;
    bool m_updatable;
    std::deque<Row> m_rows;  // grows without moving the rows read
    CRowStore m_store;
    long m_pos = -1;
    // What m_row holds of the row at m_pos.
    enum class Unpacked : unsigned char { Nothing, Some, Whole };
    mutable Unpacked m_unpacked = Unpacked::Nothing;
    // The row at m_pos read in place, when m_cellsRead.
    mutable std::vector<CDaoCell> m_cells;
    mutable bool m_cellsRead = false;
    std::string m_base;      // stored table behind the rows
    int m_rowidColumn = -1;  // result column holding the base row id (hidden when it is ours)
    bool m_hiddenRowid = false;
    std::shared_ptr<const CDaoResultShape> m_shape;
};
