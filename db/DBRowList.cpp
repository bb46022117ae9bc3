/*
 * Keeps a record's rows in memory as copies of its field values and moves values between record
 * and list at a cursor. Append and StoreCurrent copy from the record, LoadCurrent copies back.
 * Removed rows go to m_spare instead of being freed, and Append and CopyFrom refill the last spare
 * when its field descriptors match, which saves creating the field objects again.
 */
#include "db/DBRowList.h"

#include "db/DBData.h"
#include "values/Type.h"
#include "values/TypeFamily.h"
#include "values/TypeNum.h"

#include <algorithm>

LONG DBDataKeyOf(const CType* pField);

// Defined here because destroying the rows needs the complete CType, which the header only
// declares.
CDBRowList::~CDBRowList() = default;

void CDBRowList::MoveNext()
{
    // From no row (after a removal) the cursor goes to the end, never
    // beyond the rows.
    if (m_nCursor == NO_ROW || m_nCursor >= m_rows.size())
        m_nCursor = m_rows.size();
    else
        ++m_nCursor;
}

BOOL CDBRowList::FindKey(LONG nKey)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].empty() && DBDataKeyOf(m_rows[i].front().get()) == nKey) {
            m_nCursor = i;
            return TRUE;
        }
    }
    m_nCursor = NO_ROW;
    return FALSE;
}

void CDBRowList::LoadCurrent(CDBData* pRecord, BOOL bClearKey)
{
    if (IsOnRow()) {
        const Row& row = m_rows[m_nCursor];
        // The shorter of the two bounds the copy; record fields beyond the row's values keep what
        // they held.
        const std::size_t nFields = std::min<std::size_t>(row.size(), pRecord->GetFieldCount());
        for (std::size_t i = 0; i < nFields; ++i)
            pRecord->GetField(static_cast<int>(i))->Assign(*row[i]);
    } else {
        pRecord->ClearFields();
    }
    if (bClearKey && pRecord->IsAutoNumber())
        if (CType* pKey = pRecord->GetKeyField())
            pKey->SetEmpty();
}

void CDBRowList::StoreCurrent(CDBData* pRecord)
{
    if (!IsOnRow())
        return;
    Row& row = m_rows[m_nCursor];
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (CType* pField = pRecord->GetField(static_cast<int>(i)))
            row[i]->Assign(*pField);
    }
}

// A removed row takes the values of a new one when it holds values of the
// same fields: a record's memory rows are often all removed and made anew
// (a payroll check rebuilds its mBGM rows at every calculation).
bool CDBRowList::Fits(const Row& row, CDBData* pRecord)
{
    if (row.size() != pRecord->GetFieldCount())
        return false;
    for (WORD i = 0; i < pRecord->GetFieldCount(); ++i) {
        if (row[i]->GetFieldDesc() != pRecord->GetField(i)->GetFieldDesc())
            return false;
    }
    return true;
}

void CDBRowList::Append(CDBData* pRecord)
{
    // Only the last spare is tested; if it does not fit, a new row is built and the spares stay.
    if (!m_spare.empty() && Fits(m_spare.back(), pRecord)) {
        m_rows.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
    } else {
        m_rows.emplace_back();
    }
    m_nCursor = m_rows.size() - 1;
    // The key is settled before the copy below, so record and row carry the same one. With the
    // counter at 4, an empty key becomes 5; a given key of 9 lifts the counter to 9, and the next
    // empty key becomes 10.
    if (pRecord->IsAutoNumber()) {
        if (auto* pKey = TypeFamily<CBaseNum>(pRecord->GetKeyField())) {
            if (pKey->IsEmpty())
                pKey->SetValue(++m_nKeyCounter);
            else if (pKey->GetValue() > m_nKeyCounter)
                m_nKeyCounter = pKey->GetValue();
        }
    }
    Row& row = m_rows.back();
    // A refilled row already has its field objects and needs new values only; a fresh one is empty
    // and gets them created below.
    if (!row.empty()) {
        for (WORD i = 0; i < pRecord->GetFieldCount(); ++i)
            row[i]->Assign(*pRecord->GetField(i));
        return;
    }
    row.reserve(pRecord->GetFieldCount());
    for (WORD i = 0; i < pRecord->GetFieldCount(); ++i) {
        CType* pField = pRecord->GetField(i);
        std::unique_ptr<CType> copy(CreateFieldObject(pField->GetFieldDesc()));
        copy->Assign(*pField);
        row.push_back(std::move(copy));
    }
}

// Rows appended before a failed move stay in the list, so FALSE can mean a partial copy.
BOOL CDBRowList::AppendAll(CDBData* pRecord)
{
    if (!pRecord->MoveFirst())
        return FALSE;
    while (!pRecord->IsEOF()) {
        Append(pRecord);
        if (!pRecord->MoveNext())
            return FALSE;
    }
    return TRUE;
}

bool CDBRowList::SameFields(const Row& row, const Row& other)
{
    if (row.size() != other.size())
        return false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i]->GetFieldDesc() != other[i]->GetFieldDesc())
            return false;
    }
    return true;
}

void CDBRowList::CopyFrom(const CDBRowList& other)
{
    // The list's own rows become spares first, so the loop can refill them.
    RemoveAll();
    m_rows.reserve(other.m_rows.size());
    for (const Row& row : other.m_rows) {
        if (!m_spare.empty() && SameFields(m_spare.back(), row)) {
            Row& target = m_rows.emplace_back(std::move(m_spare.back()));
            m_spare.pop_back();
            for (std::size_t i = 0; i < row.size(); ++i)
                target[i]->Assign(*row[i]);
            continue;
        }
        Row& target = m_rows.emplace_back();
        target.reserve(row.size());
        for (const std::unique_ptr<CType>& value : row) {
            std::unique_ptr<CType> field(CreateFieldObject(value->GetFieldDesc()));
            field->Assign(*value);
            target.push_back(std::move(field));
        }
    }
    m_nKeyCounter = other.m_nKeyCounter;
    m_nCursor = 0;
}

void CDBRowList::Keep(std::vector<Row>& rows, CDBData* pRecord, std::size_t nKeep)
{
    for (Row& row : rows) {
        // nKeep limits the spares in total: with 3 there and nKeep 5, the first two fitting rows
        // move over and the clear below destroys the rest.
        if (m_spare.size() < nKeep && (!pRecord || Fits(row, pRecord)))
            m_spare.push_back(std::move(row));
    }
    rows.clear();
}

void CDBRowList::TakeRowsOf(CDBRowList& other, CDBData* pRecord, std::size_t nKeep)
{
    Keep(other.m_rows, pRecord, nKeep);
    Keep(other.m_spare, pRecord, nKeep);
    other.m_nCursor = 0;
}

void CDBRowList::TakeSparesOf(CDBRowList& other, CDBData* pRecord, std::size_t nKeep)
{
    Keep(other.m_spare, pRecord, nKeep);
}

void CDBRowList::RemoveCurrent()
{
    if (IsOnRow()) {
        const auto it = m_rows.begin() + static_cast<std::ptrdiff_t>(m_nCursor);
        m_spare.push_back(std::move(*it));
        m_rows.erase(it);
    }
    // The cursor does not stay on the row that slid into place: the next MoveNext goes to the end,
    // so a loop that removes rows must position it again.
    m_nCursor = NO_ROW;
}

void CDBRowList::RemoveAll()
{
    // m_nKeyCounter is left alone, so temporary keys go on counting after those of the removed
    // rows.
    for (Row& row : m_rows)
        m_spare.push_back(std::move(row));
    m_rows.clear();
    m_nCursor = 0;
}
