// CDBData: opening, moves, bookmarks, index seeks, the key range, filters
// and the navigation state.
#include "db/DBData.h"

#include "db/DBDatabase.h"
#include "db/DBRecordset.h"
#include "db/DBRowList.h"
#include "db/ColumnReaders.h"
#include "util/MessageBox.h"
#include "values/Type.h"

#include <cstring>

// Moves a data record between rows, either through a DAO-style recordset or, for in-memory
// records, through a row list that is loaded into the bound fields after a move. A key range is
// kept here, not in the recordset: SeekFilter goes to the first row at or above a value, later
// moves may step outside it, and IsBOF and IsEOF then compare the loaded range field with that
// value. Seeks through a foreign index hold back field loads and partner synchronisation, so that
// only the final row is loaded. Recordset exceptions are mostly reported and turned into a failure
// result, and the partner record is opened before the record itself.
LONG DBDataKeyOf(const CType* pField);

namespace {

constexpr long JET_NO_CURRENT_RECORD = 3021;
const char* const MSG_NOT_FOUND_OR_DELETED = "Datensatz konnte nicht gefunden werden oder wurde bereits gelöscht (%s)!";

// The empty number becomes a valueless key, the reverse of the readers below, which turn a null
// column into EMPTY_LONG. Any other number is passed as it is: 42 becomes the key 42.
CDaoValue KeyArg(LONG nKey)
{
    return nKey == EMPTY_LONG ? CDaoValue() : CDaoValue(static_cast<long>(nKey));
}

// Suspends the partner's synchronisation for the life of the object.
class CSyncSuspend {
public:
    // The old state is kept instead of assuming FALSE, so nested suspensions work: an inner object
    // that ends puts back TRUE while the outer one is still alive.
    explicit CSyncSuspend(BOOL& bFlag) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = TRUE; }
    ~CSyncSuspend() { m_bFlag = m_bOld; }
    // Ends the suspension early, for a final load that must reach the partner. The destructor
    // later writes the same old value again, which changes nothing.
    void Resume() { m_bFlag = m_bOld; }

private:
    BOOL& m_bFlag;
    BOOL m_bOld;
};

// Holds the loads of the bound values while a seek passes rows on its way
// through another index (CDaoRecordset::HoldLoads). Whatever way the seek
// leaves, the row the recordset stands on is loaded once, unless Forget was
// called because a move that loads follows.
class CHeldLoads {
public:
    CHeldLoads(CDBRecordset& recordset, const char* pszTable) : m_recordset(recordset), m_pszTable(pszTable)
    {
        m_recordset.HoldLoads();
    }
    ~CHeldLoads() { Release(); }
    CHeldLoads(const CHeldLoads&) = delete;
    CHeldLoads& operator=(const CHeldLoads&) = delete;

    void Release()
    {
        // Makes a second call harmless, so the destructor does nothing after an explicit Release
        // or Forget.
        if (!m_bHeld)
            return;
        // Cleared before the load, so that a load that throws is not tried again by the
        // destructor.
        m_bHeld = false;
        // The destructor comes through here, and an exception leaving a destructor would end the
        // program; a failed load is therefore reported and not passed on.
        try {
            m_recordset.ReleaseLoads();
        } catch (const CDaoException& e) {
            CDBDatabase::ReportDaoException(e, m_pszTable);
        }
    }
    // Lets go without loading. It fits only where the bound fields already match the current row,
    // or where a loading move comes next.
    void Forget()
    {
        m_bHeld = false;
        m_recordset.ReleaseLoads(false);
    }

private:
    CDBRecordset& m_recordset;
    const char* m_pszTable;
    bool m_bHeld = true;
};

}  // namespace

// --- Open and close -------------------------------------------------------------

BOOL CDBData::Open()
{
    // TRUE also covers the cases with nothing to open: a memory table, a recordset that is already
    // open, or a database that is not open. A caller that needs an open recordset asks IsOpen.
    if (!m_pDesc || m_pDesc->nKind == DBKIND_MEMORY || !m_pRecordset || m_pRecordset->IsOpen() || !m_pDatabase ||
        !m_pDatabase->IsOpen())
        return TRUE;
    // The partner comes first; if it cannot be opened, this record stays closed.
    if (m_pSync && !m_pSync->IsOpen() && !m_pSync->Open())
        return FALSE;
    try {
        m_pRecordset->OpenDefault();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::IsOpen() const
{
    return m_pRecordset && m_pRecordset->IsOpen();
}

void CDBData::Close()
{
    // The partner is closed only together with an open record; closing a closed record leaves the
    // partner as it is.
    if (!IsOpen())
        return;
    try {
        m_pRecordset->Close();
    } catch (const CDaoException& e) {
        // A failed close is reported but does not stop the partner from being closed.
        Report(e);
    }
    if (m_pSync && m_pSync->IsOpen())
        m_pSync->Close();
}

BOOL CDBData::Requery()
{
    if (!m_pRecordset)
        return TRUE;
    try {
        // An open recordset that can restart is run again in place. Otherwise it is closed and
        // opened anew, which is also how a recordset closed by SetFilter or ClearFilter comes
        // back.
        if (m_pRecordset->IsOpen() && m_pRecordset->CanRestart()) {
            m_pRecordset->Requery();
        } else {
            if (m_pRecordset->IsOpen())
                m_pRecordset->Close();
            if (m_pSync && !m_pSync->IsOpen() && !m_pSync->Open())
                return FALSE;
            m_pRecordset->OpenDefault();
        }
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// --- Moves ------------------------------------------------------------------------

BOOL CDBData::MoveFirst()
{
    if (InMemory()) {
        m_pRows->MoveFirst();
        m_pRows->LoadCurrent(this, FALSE);
        return TRUE;
    }
    if (!m_pRecordset)
        return TRUE;
    // Within a range the first row is not the table's first row, so the range is sought again with
    // its own field and value.
    if (RangeActive())
        return SeekFilter(m_pszRangeField, m_nRangeValue);
    if (!Open())
        return FALSE;
    try {
        m_pRecordset->MoveFirst();
    } catch (const CDaoException& e) {
        // An empty recordset is no failure. The caller gets TRUE and learns from IsEOF that there
        // is no row.
        if (e.GetJetError() == JET_NO_CURRENT_RECORD)
            return TRUE;
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// The move itself does not stop at the end of a range. It may load the row behind it, and IsEOF
// then reports the end because the range field has changed.
BOOL CDBData::MoveNext()
{
    if (InMemory()) {
        m_pRows->MoveNext();
        m_pRows->LoadCurrent(this, FALSE);
        return TRUE;
    }
    if (!m_pRecordset || !Open())
        return FALSE;
    try {
        m_pRecordset->MoveNext();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::MovePrev()
{
    if (!m_pRecordset || !Open())
        return FALSE;
    try {
        m_pRecordset->MovePrev();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// Reads a key from the following row and returns to the current one. bRow tells whether there was
// such a row; without one nKey keeps the caller's value.
BOOL CDBData::PeekNextKey(const char* pszColumn, LONG& nKey, BOOL& bRow)
{
    bRow = FALSE;
    // A range needs real moves because its end is judged from the loaded range field, which would
    // still show the old row while loads are held.
    if (InMemory() || RangeActive() || !m_pRecordset) {
        // Other records move there and back.
        if (!MoveNext())
            return FALSE;
        bRow = !IsEOF();
        if (bRow)
            nKey = ReadKey(this, pszColumn);
        return MovePrev();
    }
    if (!Open())
        return FALSE;
    // If a step below throws, the destructor loads the row the recordset then stands on, so fields
    // and position agree again.
    CHeldLoads held(*m_pRecordset, GetTableName());
    try {
        m_pRecordset->MoveNext();
        bRow = !m_pRecordset->IsEOF();
        if (bRow) {
            // By the caller's name pointer, which the recordset finds again
            // from the second row on.
            const CDaoValue value = m_pRecordset->GetFieldValue(m_pRecordset->FindColumn(pszColumn));
            nKey = value.IsNull() ? EMPTY_LONG : static_cast<LONG>(value.AsInt64());
        }
        m_pRecordset->MovePrev();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    // Back on the row whose fields the record holds.
    held.Forget();
    return TRUE;
}

BOOL CDBData::ReadKeyOfEachRow(const char* pszColumn, std::vector<LONG>& keys)
{
    keys.clear();
    if (!InMemory() && !RangeActive() && m_pRecordset) {
        if (!Open())
            return FALSE;
        std::vector<CDaoValue> values;
        try {
            // The whole column is read in one go if the recordset can do it. If it declines, keys
            // is still empty and the row walk below fills it from the start.
            if (m_pRecordset->ColumnOfEachRow(m_pRecordset->FindColumn(pszColumn), values)) {
                keys.reserve(values.size());
                for (const CDaoValue& value : values)
                    keys.push_back(value.IsNull() ? EMPTY_LONG : static_cast<LONG>(value.AsInt64()));
                return TRUE;
            }
        } catch (const CDaoException& e) {
            Report(e);
            return FALSE;
        }
    }
    // The walk moves the record itself and leaves it behind the last row. With an active range it
    // begins at the range's first row and ends where the range field changes.
    for (BOOL bMoved = MoveFirst(); !IsEOF(); bMoved = MoveNext()) {
        if (!bMoved)
            return FALSE;
        keys.push_back(ReadKey(this, pszColumn));
    }
    return TRUE;
}

BOOL CDBData::MoveLast()
{
    if (!m_pRecordset)
        return TRUE;
    if (!Open())
        return FALSE;
    try {
        m_pRecordset->MoveLast();
    } catch (const CDaoException& e) {
        if (e.GetJetError() == JET_NO_CURRENT_RECORD)
            return TRUE;
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// One test serves both ends, because rows with the same value lie together in the filter index.
// For value 6 in rows 3, 5, 5, 8 the seek stops on 8; 8 differs from 6, so the range counts as
// ended at once, which is how an empty range shows.
BOOL CDBData::RangeEnded() const
{
    return !m_bRangeFound || DBDataKeyOf(m_pRangeField) != m_nRangeValue;
}

BOOL CDBData::IsEOF()
{
    if (InMemory())
        return m_pRows->IsAtEnd();
    // A closed or failing recordset counts as being at the end, so that loops running until IsEOF
    // stop.
    if (!IsOpen())
        return TRUE;
    try {
        if (m_pRecordset->IsEOF())
            return TRUE;
    } catch (const CDaoException& e) {
        Report(e);
        return TRUE;
    }
    // The range is looked at only once the recordset is known to stand on a row. Outside the range
    // IsBOF and IsEOF are both TRUE, whichever side was left.
    return RangeActive() && RangeEnded();
}

BOOL CDBData::IsBOF()
{
    if (!IsOpen())
        return TRUE;
    try {
        if (m_pRecordset->IsBOF())
            return TRUE;
    } catch (const CDaoException& e) {
        Report(e);
        return TRUE;
    }
    return RangeActive() && RangeEnded();
}

BOOL CDBData::IsOnRecord()
{
    // !IsBOF() && !IsEOF() with one look at the recordset (the column readers
    // ask before every value they read).
    if (!IsOpen())
        return FALSE;
    try {
        if (m_pRecordset->IsBOF())
            return FALSE;
        if (InMemory() ? m_pRows->IsAtEnd() : m_pRecordset->IsEOF())
            return FALSE;
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return !(RangeActive() && RangeEnded());
}

// Gives -1 when the count cannot be had, which keeps a failure apart from an empty table's 0. The
// key range is not applied here.
long CDBData::GetRecordCount()
{
    if (InMemory())
        return static_cast<long>(m_pRows->GetCount());
    if (!m_pRecordset || !Open())
        return -1;
    try {
        return m_pRecordset->GetRecordCount();
    } catch (const CDaoException& e) {
        Report(e);
        return -1;
    }
}

// There is one place for the bookmark, so a second save replaces the first. Nested callers use
// GetBookmark and MoveToBookmark, which leave the value with the caller.
BOOL CDBData::SaveBookmark()
{
    if (!IsOpen())
        return FALSE;
    try {
        m_bookmark = m_pRecordset->GetBookmark();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::RestoreBookmark()
{
    if (!IsOpen())
        return FALSE;
    try {
        m_pRecordset->SetBookmark(m_bookmark);
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// Needs a current row inside the active range. On FALSE the caller's bookmark is unchanged.
BOOL CDBData::GetBookmark(long long& bookmark)
{
    if (InMemory() || !IsOpen() || !IsOnRecord())
        return FALSE;
    try {
        bookmark = m_pRecordset->GetBookmark();
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::MoveToBookmark(long long bookmark)
{
    if (InMemory() || !IsOpen())
        return FALSE;
    try {
        m_pRecordset->SetBookmark(bookmark);
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// FALSE means either no match or an error; only the error is reported. FindFirstOrError also shows
// a message for a plain miss.
BOOL CDBData::FindFirst(const std::string& filter)
{
    if (!m_pRecordset || !Open())
        return FALSE;
    try {
        return m_pRecordset->FindFirst(filter);
    } catch (const CDaoException& e) {
        Report(e, filter);
        return FALSE;
    }
}

BOOL CDBData::FindFirstOrError(const std::string& filter)
{
    if (!m_pRecordset || !Open())
        return FALSE;
    try {
        if (m_pRecordset->FindFirst(filter))
            return TRUE;
    } catch (const CDaoException& e) {
        Report(e, filter);
        return FALSE;
    }
    MessageBoxF(MB_ICONERROR, "Datensatz konnte nicht gefunden werden (%s)!", filter.c_str());
    return FALSE;
}

// --- Indexes and seeks -------------------------------------------------------------

BOOL CDBData::SelectIndex(const std::string& indexName)
{
    // Selecting the current index again is skipped, which leaves the row position alone. The
    // recordset must exist, since it is used here without a test; the callers check it first.
    if (m_pRecordset->IsCurrentIndex(indexName))
        return TRUE;
    try {
        m_pRecordset->SetCurrentIndex(indexName);
    } catch (const CDaoException& e) {
        if (e.GetJetError() != JET_NO_CURRENT_RECORD) {
            Report(e, indexName);
            return FALSE;
        }
        // An empty table: the index is selected, there is just no row.
        m_pszRangeField = nullptr;
        m_pRangeField = nullptr;
        m_nRangeValue = -1;
        return MoveFirst();
    }
    return TRUE;
}

BOOL CDBData::SetSortIndex()
{
    if (!m_pRecordset || !Open())
        return FALSE;
    // Only a table-type recordset has a selectable index, and an active range depends on its
    // filter index staying selected. Both cases are left unchanged and count as success.
    if (m_pRecordset->GetType() != dbOpenTable || RangeActive())
        return TRUE;
    return SelectIndex(std::string("SORT_") + GetTableName());
}

// Starts a range over the rows whose field equals nValue. TRUE means the seek was carried out, not
// that a row matched; callers ask IsEOF. The name pointer is kept, not copied, so the text must
// live as long as the range.
BOOL CDBData::SeekFilter(const char* pszFieldName, LONG nValue)
{
    if (!m_pRecordset || !Open())
        return FALSE;
    const std::string& indexName = FilterIndexName(pszFieldName);
    {
        // Only the row the seek ends on is loaded.
        CHeldLoads held(*m_pRecordset, GetTableName());
        try {
            if (m_pRecordset->IsCurrentIndex(indexName)) {
                // With ">=" the seek lands on the first of several equal keys: for value 5 in rows
                // 3, 5, 5, 8 it is the first 5, and MoveNext walks through the rest.
                m_bRangeFound = m_pRecordset->Seek(">=", KeyArg(nValue));
            } else {
                // An empty table (-1) selects the index all the same, without a row.
                m_bRangeFound = m_pRecordset->SeekWithIndex(indexName, ">=", {KeyArg(nValue)}) > 0;
            }
        } catch (const CDaoException& e) {
            // The index itself (none such, no table) is named, as SelectIndex names it.
            const long nError = e.GetJetError();
            if (nError == 3800 || nError == 3251)
                Report(e, indexName);
            else
                Report(e);
            return FALSE;
        }
    }
    // The range is recorded only after a successful seek, so a seek that throws leaves the former
    // range field and value in place.
    m_pszRangeField = pszFieldName;
    m_pRangeField = FindField(pszFieldName);
    m_nRangeValue = nValue;
    return TRUE;
}

BOOL CDBData::IsFilteredBy(const char* pszFieldName)
{
    // The text is compared because equal names may come from different pointers. The index is
    // checked too, since a range has meaning only in the order of its own filter index.
    return RangeActive() && std::strcmp(m_pszRangeField, pszFieldName) == 0 && IsOpen() &&
           m_pRecordset->IsCurrentIndex(FilterIndexName(pszFieldName));
}

// Builds "FILTER_", the table name, "_" and the field name, and keeps the last result so that
// repeated seeks on one field build no string. The reference shows the member itself, so a call
// for another field changes what an earlier caller holds.
const std::string& CDBData::FilterIndexName(const char* pszFieldName)
{
    if (m_strFilterIndex.empty() || m_strFilterField != pszFieldName) {
        m_strFilterField = pszFieldName;
        m_strFilterIndex = std::string("FILTER_") + GetTableName() + "_" + pszFieldName;
    }
    return m_strFilterIndex;
}

BOOL CDBData::IsFilteredByValue(const char* pszFieldName, LONG nValue)
{
    return IsFilteredBy(pszFieldName) && m_nRangeValue == nValue;
}

// The way of a seek that finds its row: the recordset seeks in the index
// without switching to it, and the row found is loaded once, with the
// partner. 1: found and loaded; -1: failed and reported; 0: no match, or
// the seek could not be made so (no such index, not a table): the caller
// goes through the index, which leaves a miss where it must be and reports
// what it must. Nothing has moved then.
int CDBData::SeekFound(const std::string& indexName, const char* pszComparison, const std::vector<CDaoValue>& keys)
{
    CSyncSuspend suspend(m_bSyncSuspended);
    m_pRecordset->HoldLoads();
    try {
        if (!m_pRecordset->SeekIn(indexName, pszComparison, keys)) {
            // Nothing has moved, so the bound fields still match the current row and need no load.
            m_pRecordset->ReleaseLoads(false);
            return 0;
        }
    } catch (const CDaoException&) {
        // The error is not reported here, because the caller repeats the seek through the index
        // and reports what fails there.
        m_pRecordset->ReleaseLoads(false);
        return 0;
    }
    // The partner must follow the row found, so synchronisation is back on before the one load
    // that counts.
    suspend.Resume();
    try {
        m_pRecordset->ReleaseLoads();
    } catch (const CDaoException& e) {
        Report(e);
        return -1;
    }
    return 1;
}

// A seek through the index, the record's own index kept: found, the record
// stands on the row; missed, it stays where it was (with the message when
// bReportMiss).
BOOL CDBData::SeekThroughIndex(const std::string& indexName, const char* pszComparison,
                               const std::vector<CDaoValue>& keys, BOOL bReportMiss)
{
    // The seek without an index switch is tried first. Only its result 0 leads on to the switch;
    // -1 has been reported already and becomes FALSE.
    if (const int found = SeekFound(indexName, pszComparison, keys); found != 0)
        return found > 0;
    // Declared before the held loads and so destroyed after them: on an early return the pending
    // load still runs with the partner suspended.
    CSyncSuspend suspend(m_bSyncSuspended);
    const std::string previous = m_pRecordset->GetCurrentIndex();
    // Only the row the seek ends on is loaded.
    CHeldLoads held(*m_pRecordset, GetTableName());
    if (!SelectIndex(indexName))
        return FALSE;
    try {
        if (!m_pRecordset->Seek(pszComparison, keys)) {
            SelectIndex(previous);
            // Loads the current row before the message box appears, so that the fields agree with
            // the recordset while it is open.
            held.Release();
            if (bReportMiss)
                MessageBoxF(MB_ICONERROR, MSG_NOT_FOUND_OR_DELETED, GetTableName());
            return FALSE;
        }
        // The bookmark carries the found row across the switch back to the previous index, which
        // need not keep the position.
        const CDaoBookmark bookmark = m_pRecordset->GetBookmark();
        if (!SelectIndex(previous))
            return FALSE;
        // The order matters: holding must end and the partner must be active again before
        // SetBookmark, whose load then brings both to the found row.
        held.Forget();
        suspend.Resume();
        m_pRecordset->SetBookmark(bookmark);
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::SeekIndexKeyValue(const std::string& indexName, const CDaoValue& key)
{
    if (!m_pRecordset || !Open())
        return FALSE;
    return SeekThroughIndex(indexName, "=", {key}, TRUE);
}

BOOL CDBData::SeekIndexKey(const std::string& indexName, LONG nKey)
{
    return SeekIndexKeyValue(indexName, KeyArg(nKey));
}

BOOL CDBData::SeekIndexKey(const std::string& indexName, const std::string& key)
{
    return SeekIndexKeyValue(indexName, CDaoValue(key));
}

BOOL CDBData::Seek(const std::string& indexName, const char* pszComparison, const std::vector<LONG>& keys)
{
    if (!m_pRecordset || !Open())
        return FALSE;
    std::vector<CDaoValue> values;
    // At most three key parts are used; with four keys given, the fourth is ignored. Empty numbers
    // become valueless parts, and a miss gives FALSE without a message.
    for (size_t i = 0; i < keys.size() && i < 3; ++i)
        values.push_back(KeyArg(keys[i]));
    return SeekThroughIndex(indexName, pszComparison, values, FALSE);
}

BOOL CDBData::SeekKey(LONG nKey)
{
    if (InMemory()) {
        if (!m_pRows->FindKey(nKey)) {
            MessageBoxF(MB_ICONERROR, MSG_NOT_FOUND_OR_DELETED, GetTableName());
            return FALSE;
        }
        m_pRows->LoadCurrent(this, FALSE);
        return TRUE;
    }
    // The primary key index can be used only on a table-type recordset. For other types the result
    // is FALSE without a message.
    if (!m_pRecordset || !Open() || m_pRecordset->GetType() != dbOpenTable)
        return FALSE;
    return SeekIndexKey(std::string("PK_") + GetTableName(), nKey);
}

BOOL CDBData::SeekSortKey(LONG nNumber)
{
    return SeekIndexKey(std::string("SORT_") + GetTableName(), nNumber);
}

BOOL CDBData::SeekSortText(const std::string& text)
{
    return SeekIndexKey(std::string("SORT_") + GetTableName(), text);
}

BOOL CDBData::SeekIndexLong(const std::string& indexName, LONG nNumber)
{
    return SeekIndexKey(indexName, nNumber);
}

// Unlike the seeks above, this one drops the filter and leaves the index selected, so later moves
// follow its order. It stops at the first key not below nKey and returns TRUE even when there is
// none.
BOOL CDBData::SeekIndex(const std::string& indexName, LONG nKey)
{
    // ClearFilter runs before Open because it may close and reopen the recordset.
    if (!m_pRecordset || !ClearFilter(FALSE) || !Open())
        return FALSE;
    if (!SelectIndex(indexName))
        return FALSE;
    try {
        m_bRangeFound = m_pRecordset->Seek(">=", KeyArg(nKey));
    } catch (const CDaoException& e) {
        Report(e);
        return FALSE;
    }
    return TRUE;
}

// --- Filters and children ---------------------------------------------------------

BOOL CDBData::SetFilter(const std::string& filter, BOOL bForce, const std::string& sort)
{
    if (!m_pRecordset)
        return FALSE;
    // A table-type recordset is closed so that Requery opens it anew with the filter instead of
    // restarting it.
    if (IsOpen() && m_pRecordset->GetType() == dbOpenTable)
        m_pRecordset->Close();
    if (m_pSync && !m_pSync->IsOpen() && !m_pSync->Open())
        return FALSE;
    // Only the filter text is compared, so a caller that changes just the sort order passes
    // bForce.
    if (!bForce && IsOpen() && m_pRecordset->m_strFilter == filter)
        return MoveFirst();
    const std::string previous = m_pRecordset->m_strFilter;
    m_pRecordset->m_strFilter = filter;
    m_pRecordset->m_strSort = sort;
    if (!Requery()) {
        // The former text is put back, since a repeated call with the failed filter could
        // otherwise take the shortcut above as if it were in force.
        m_pRecordset->m_strFilter = previous;
        return FALSE;
    }
    return TRUE;
}

BOOL CDBData::ClearFilter(BOOL bForce)
{
    if (!m_pRecordset)
        return TRUE;
    // On an open table the filter is only the key range, so forgetting it is enough: no query runs
    // and the row position stays.
    if (IsOpen() && m_pRecordset->GetType() == dbOpenTable) {
        m_pszRangeField = nullptr;
        m_pRangeField = nullptr;
        m_nRangeValue = -1;
        m_pRecordset->m_strFilter.clear();
        m_pRecordset->m_strSort.clear();
        return TRUE;
    }
    // Closing rules out the shortcut below and makes Requery open the recordset anew.
    if (IsBaseTable() && IsOpen())
        m_pRecordset->Close();
    if (!bForce && IsOpen() && m_pRecordset->m_strFilter.empty())
        return MoveFirst();
    m_pRecordset->m_strFilter.clear();
    m_pRecordset->m_strSort.clear();
    return Requery();
}

BOOL CDBData::FilterChildren()
{
    const LONG nKey = KeyValue();
    // The partner must stand on the same key, or the children would be filtered for a row the
    // partner does not show. A record without a key skips this test.
    if (m_pSync && nKey != EMPTY_LONG && m_pSync->KeyValue() != nKey)
        return FALSE;
    // Both lists run in step: entry i of m_childKeys is the field of child i that holds this
    // record's key. Incomplete pairs are skipped, and the first failing seek ends the loop with
    // the earlier children already moved.
    for (size_t i = 0; i < m_children.size(); ++i) {
        CDBData* pChild = GetStorageData(m_children[i]);
        CType* pKeyField = m_childKeys[i];
        if (!pChild || !pKeyField)
            continue;
        if (!pChild->SeekFilter(pKeyField->GetFieldName(), nKey))
            return FALSE;
    }
    return TRUE;
}

// --- Navigation state ----------------------------------------------------------------

BOOL CDBData::UpdateNavState()
{
    if (m_bNavValid)
        return TRUE;
    m_bNavEmpty = IsBOF() && IsEOF();
    // These values stand for an empty set, so that CanMovePrev and CanMoveNext are both FALSE
    // there.
    m_bNavFirst = TRUE;
    m_bNavLast = TRUE;
    if (!m_bNavEmpty) {
        if (!MovePrev())
            return FALSE;
        // In a range, stepping before its first row changes the range field, so IsBOF is TRUE even
        // if the table has earlier rows.
        m_bNavFirst = IsBOF();
        if (!MoveNext())
            return FALSE;
        // The first MoveNext only undid the step back; this one looks at the following row.
        if (!MoveNext())
            return FALSE;
        m_bNavLast = IsEOF();
        if (!MovePrev())
            return FALSE;
    }
    m_bNavValid = TRUE;
    return TRUE;
}

BOOL CDBData::HasRecords()
{
    // A failed update gives FALSE as well, so the answer is never taken from flags that were not
    // worked out.
    return UpdateNavState() && !m_bNavEmpty;
}

BOOL CDBData::CanMovePrev()
{
    return UpdateNavState() && !m_bNavFirst;
}

BOOL CDBData::CanMoveNext()
{
    return UpdateNavState() && !m_bNavLast;
}
