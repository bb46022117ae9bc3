// CDBRowList: the memory rows of a record in memory mode. A dialog edits all
// child rows of one parent here and saves them in one go.
//
// Each row holds one field-value copy per field of the record, created from
// the same descriptors. The cursor stands on a row, past the last row (the
// end), or on no row after RemoveCurrent; a move from no row goes to the
// end, so no move ever reads outside the rows. For an AutoNumber table the
// key counter hands out temporary keys above every key seen so far; the
// database assigns the real keys when the rows are written back.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class CDBData;
class CType;

class CDBRowList {
public:
    CDBRowList() = default;
    ~CDBRowList();
    CDBRowList(const CDBRowList&) = delete;
    CDBRowList& operator=(const CDBRowList&) = delete;

    void MoveFirst() { m_nCursor = 0; }
    void MoveNext();
    BOOL IsAtEnd() const { return m_nCursor == m_rows.size(); }
    BOOL IsOnRow() const { return m_nCursor < m_rows.size(); }
    // Cursor to the first row whose key (first value) equals nKey.
    BOOL FindKey(LONG nKey);
    // The current row into the record's fields (all emptied past the end);
    // with bClearKey the AutoNumber key is emptied afterwards.
    void LoadCurrent(CDBData* pRecord, BOOL bClearKey);
    void StoreCurrent(CDBData* pRecord);
    void Append(CDBData* pRecord);
    BOOL AppendAll(CDBData* pRecord);
    void RemoveCurrent();
    void RemoveAll();
    // The rows become copies of the other list's rows, the key counter its
    // counter, the cursor on the first row; removed rows holding values of
    // the same fields are filled again.
    void CopyFrom(const CDBRowList& other);
    // The rows of another list, removed ones included, become removed rows
    // of this one for Append and CopyFrom to fill again, as far as they hold
    // values of the record's fields and this list keeps fewer than nKeep;
    // the other list is left without rows.
    void TakeRowsOf(CDBRowList& other, CDBData* pRecord, std::size_t nKeep);
    // The same with the other list's removed rows only (all of them when
    // the record is null: rows known to hold its fields); its rows stay.
    void TakeSparesOf(CDBRowList& other, CDBData* pRecord, std::size_t nKeep);

    std::size_t GetCount() const { return m_rows.size(); }
    LONG GetKeyCounter() const { return m_nKeyCounter; }

private:
    using Row = std::vector<std::unique_ptr<CType>>;
    static constexpr std::size_t NO_ROW = static_cast<std::size_t>(-1);

    static bool Fits(const Row& row, CDBData* pRecord);
    static bool SameFields(const Row& row, const Row& other);
    // Moves the rows into the removed rows (all of them fitting the record
    // unless it is null), up to nKeep in all; the rows are left empty.
    void Keep(std::vector<Row>& rows, CDBData* pRecord, std::size_t nKeep);

    std::vector<Row> m_rows;
    std::vector<Row> m_spare;  // removed rows, for Append to fill again
    std::size_t m_nCursor = 0;
    LONG m_nKeyCounter = 0;
};
