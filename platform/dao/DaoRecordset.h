// A recordset over a table, a saved query or an SQL statement.
//
// Table type (dbOpenTable): a live, keyed cursor over a stored table in the
// order of the current index (row order without one); Seek works on the
// current index; rows added or changed elsewhere are seen on the next move.
// Dynaset (dbOpenDynaset): the rows of the source, filter and sort fixed when
// it is opened or requeried; rows of a single stored table can be edited,
// added and deleted. Snapshot (dbOpenSnapshot): the same, read-only.
//
// Moving past either end sets BOF or EOF; a move from there, or any access
// without a current row, is error 3021. Find and Seek report no match by
// returning FALSE and leave the current row where it was.
#pragma once

#include "platform/dao/DaoColumnMask.h"
#include "platform/dao/DaoDefs.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDaoDatabase;
class CDaoFieldExchange;
class CDaoCursor;
class CDaoTableCursor;

class CDaoRecordset {
public:
    explicit CDaoRecordset(CDaoDatabase* pDatabase = nullptr);
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;
    virtual ~CDaoRecordset();

    // sql: a table name, a saved query name or a statement; empty takes
    // GetDefaultSQL. A table opened as dynaset or snapshot applies m_strFilter
    // and m_strSort (Jet expressions).
    virtual void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, const std::string& sql = "", int nOptions = 0);
    virtual void Close();
    BOOL IsOpen() const;
    virtual std::string GetDefaultSQL();
    virtual void DoFieldExchange(CDaoFieldExchange* pFX);

    int GetType() const { return m_nOpenType; }
    BOOL CanRestart() const { return IsOpen(); }
    virtual void Requery();

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    BOOL IsBOF() const;
    BOOL IsEOF() const;
    long GetRecordCount();

    // Table type only (3251 otherwise).
    void SetCurrentIndex(const std::string& name);  // then moves first (3021 when empty)
    std::string GetCurrentIndex() const;
    // Whether GetCurrentIndex() == name, without a copy of the name.
    BOOL IsCurrentIndex(const std::string& name) const;
    // comparison: "=", ">=", ">", "<=", "<"; keys: the leading columns of the
    // current index, NULL allowed.
    BOOL Seek(const char* comparison, const std::vector<CDaoValue>& keys);
    BOOL Seek(const char* comparison, const CDaoValue& key1);
    // A seek in another index that stays on the current one: found, the
    // recordset stands on the row and moves on in the current index's
    // order; 3800 when the table has no such index.
    BOOL SeekIn(const std::string& index, const char* comparison, const std::vector<CDaoValue>& keys);
    // SetCurrentIndex, then Seek, without visiting the index's first row on
    // the way when the seek finds one. 1: found; 0: no match, on the first
    // row as SetCurrentIndex left it; -1: the table is empty (where
    // SetCurrentIndex says 3021), the index selected all the same.
    int SeekWithIndex(const std::string& index, const char* comparison, const std::vector<CDaoValue>& keys);

    // Dynaset and snapshot only (3251 otherwise).
    BOOL FindFirst(const std::string& filter);

    CDaoBookmark GetBookmark();
    void SetBookmark(CDaoBookmark bookmark);  // 3167 when the row is gone
    CDaoBookmark GetLastModifiedBookmark() const;

    virtual void AddNew();
    virtual void Edit();
    virtual void Update();
    virtual void CancelUpdate();
    virtual void Delete();
    int GetEditMode() const { return m_nEditMode; }

    // The value of the column (by position) in each row a walk from
    // MoveFirst to the end would stand on, read without a move (a walk that
    // needs one column of many rows); FALSE when the recordset reads its
    // rows only by moving (table type). 3265 for a column not there.
    BOOL ColumnOfEachRow(int index, std::vector<CDaoValue>& values) const;

    // Direct access to the current row (or the edit buffer while editing).
    short GetFieldCount() const;
    CDaoValue GetFieldValue(const std::string& name) const;
    CDaoValue GetFieldValue(int index) const;
    void SetParamValue(int index, const CDaoValue& value);

    CDaoDatabase* m_pDatabase;
    std::string m_strFilter;
    std::string m_strSort;
    int m_nFields = 0;
    int m_nParams = 0;

    // A walk over rows the caller does not show (a seek through another
    // index and back): while held, moves leave the bound values as they
    // are. ReleaseLoads ends the hold and, with bLoad, loads the current row
    // once if a move was held; without, the caller moves next.
    void HoldLoads() { m_bHoldLoads = true; }
    void ReleaseLoads(bool bLoad = true);
    // Loads the bound values from the current row again, as a move to it
    // does (nothing off a row).
    void LoadCurrent();

    // Used by the field exchange.
    int FindColumn(const char* name) const;
    // Stands for the columns of the open recordset: the same token as long
    // as the column positions FindColumn gives hold (it keeps them alive);
    // null when closed. Owners of bound values that name their columns in a
    // fixed order can look each one up once and hand the positions to the
    // exchange (CDaoFieldExchange::m_nKnownColumn).
    std::shared_ptr<const void> ColumnsToken() const;
    // The token's address alone, to tell whether a kept token still holds.
    const void* ColumnsId() const;
    // The same for the n-th column an exchange names.
    int FindColumnAt(int n, const char* name) const;
    const CDaoValue& ColumnValue(int index) const;
    // All values at once, by column position: those ColumnValue gives, with
    // its errors.
    const CDaoValue* ColumnValues() const;
    // The same where only the given columns (ascending) are sure to hold the
    // current row's values: a walk that loads a few fields of wide rows
    // (CDaoCursor::CurrentRowColumns).
    const CDaoValue* ColumnValuesOf(const std::vector<int>& columns) const;
    // The current row's values read in place where the recordset keeps its
    // rows packed, or its walk's statement still holds the row (a table's),
    // and no edit is under way (CDaoCursor::CurrentCells); null otherwise,
    // and ColumnValues serves.
    const CDaoCell* ColumnCells() const { return PackedCells(); }
    void MarkColumn(int index, const CDaoValue& value);
    // The same, the value taken over (a record marks hundreds per save; a
    // new row's, inline).
    void MarkColumn(int index, CDaoValue&& value)
    {
        const size_t i = static_cast<size_t>(index);
        if (m_nEditMode != dbEditAdd || i >= m_edit.size())
            return MarkEdited(index, std::move(value));
        m_dirty.Set(i, !value.IsNull());
        m_edit[i] = std::move(value);
    }
    void ExchangeParam(int number, CDaoValue& value);

protected:
    // Re-reads the current row from the file into the bound values.
    void RefreshCurrent();

private:
    // The tests read the columns of an open recordset.
    friend struct CDaoRecordsetProbe;

    void CheckOpen() const;
    void LoadBound(int op);
    void CollectParams();
    void Moved(bool found, int stateIfNot);
    BOOL Find(const std::string& filter, int from, int step);
    // MarkColumn of an edited row (against the row as read).
    void MarkEdited(int index, CDaoValue&& value);

    const CDaoCell* PackedCells() const;
    std::unique_ptr<CDaoCursor> m_cursor;
    // The cursor as a table's, null for a dynaset or snapshot: asked at
    // every seek, without a class test.
    CDaoTableCursor* m_table = nullptr;
    std::string m_strSource;
    int m_nOpenType = 0;
    int m_state = 1;  // 0 on a row, 1 empty, 2 BOF, 3 EOF, 4 current row deleted
    CDaoBookmark m_lastModified = 0;
    int m_nEditMode = dbEditNone;
    std::vector<CDaoValue> m_params;
    std::vector<CDaoValue> m_edit;
    CDaoColumnMask m_dirty;
    mutable std::unordered_map<const char*, std::pair<int, std::string>> m_columnCache;
    bool m_bHoldLoads = false;
    bool m_bLoadHeld = false;  // a move was held: the bound values are behind the row
};
