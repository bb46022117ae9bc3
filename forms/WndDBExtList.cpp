// The record list of control 1040 and the choice controls bound to fields:
// binding, filling, the live filter of search edit 1721, and keeping the
// list in step with the list commands; the selection lists that mark
// records instead of editing them; the change counter the list has seen and
// the refresh when it moved.
//
// A full fill reads the lookup data in its sort order, one row per key, and
// keeps the rows it read in the row cache; typing into the search edit then
// filters the cache and never reads the database. Only a forced fill (a
// refresh, a requery after a save) reads again.
#include "forms/WndDBExt.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "db/TableIds.h"
#include "values/Type.h"
#include "values/TypeNum.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

// Fills the record list and keeps three things in step with it: the row cache, the selection and
// the change counter. InitRecordList or InitSelectionList sets m_pListField and m_pListData, on
// which the later methods depend, and fills the list through FillFieldChoices. After that, saved
// and deleted records patch list and cache together, or a requery with a forced fill rebuilds
// both. ExchangeSelection carries marks and selected rows between the control and m_pSelection.
// The timer compares m_nCounterSeen with the live counter and reloads the list when they differ.
constexpr LONG kCurrentRowKey = 65535;
constexpr UINT_PTR kRefreshTimerId = 1;
constexpr UINT kRefreshMilliseconds = 2000;

// A table-type recordset works on the live table, so ShowSavedRecord and OnRefreshTimer skip the
// Requery that other types need to show changes. A missing record or recordset counts as not a
// table.
BOOL IsTableRecord(CDBData* pData)
{
    const CDBRecordset* pRecordset = pData ? pData->GetRecordset() : nullptr;
    return pRecordset && pRecordset->GetType() == dbOpenTable;
}

// "DataCounter" of a record, an empty value counting as 0.
LONG DataCounterOf(CDBData* pData)
{
    // A null record, a missing field and a field that is not a CBaseNum also end up as 0.
    const auto* pCounter = dynamic_cast<const CBaseNum*>(pData ? pData->FindField("DataCounter") : nullptr);
    return pCounter && !pCounter->IsEmpty() ? pCounter->GetValue() : 0;
}

// The counter of the live "MultiUser" record, read again from the file.
LONG LiveDataCounter()
{
    CDBData* pMultiUser = FindDBData(DBID_MULTIUSER);
    if (!pMultiUser || !pMultiUser->MoveFirst() || pMultiUser->IsEOF())
        return 0;
    return DataCounterOf(pMultiUser);
}

// Redraw off for a scope; nested scopes leave it to the outermost, so the
// window is shown once, after all of them.
class CRedrawOff {
public:
    // Takes the window only if its redraw is still on. Inside ReloadList, for instance, the guard
    // of FillFieldChoices finds it off, keeps null and leaves the window alone when it ends.
    explicit CRedrawOff(CWnd* pWnd) : m_pWnd(pWnd && pWnd->GetRedraw() ? pWnd : nullptr)
    {
        if (m_pWnd)
            m_pWnd->SetRedraw(FALSE);
    }
    ~CRedrawOff()
    {
        if (m_pWnd)
            m_pWnd->SetRedraw(TRUE);
    }
    // Two copies would both switch redraw on, the first one too early.
    CRedrawOff(const CRedrawOff&) = delete;
    CRedrawOff& operator=(const CRedrawOff&) = delete;

private:
    CWnd* m_pWnd;
};

// A fill's walk that loads a few fields of each row, for a scope.
class CFewFieldsWalk {
public:
    // A null field list makes the object do nothing, and the walk loads whole rows. Otherwise the
    // destructor ends the restricted loading on the early returns of the fill as well.
    CFewFieldsWalk(CDBData* pData, const std::vector<const CType*>* pFields) : m_pData(pFields ? pData : nullptr)
    {
        if (m_pData)
            m_pData->BeginLoadOnly(*pFields);
    }
    ~CFewFieldsWalk()
    {
        if (m_pData)
            m_pData->EndLoadOnly();
    }
    CFewFieldsWalk(const CFewFieldsWalk&) = delete;
    CFewFieldsWalk& operator=(const CFewFieldsWalk&) = delete;

private:
    CDBData* m_pData;
};

}  // namespace

// ---- binding ------------------------------------------------------------------------

BOOL CWndDBExt::InitRecordList()
{
    // Selection lists are set up by InitSelectionList instead. A dialog without the list is no
    // error; FALSE is for a failed fill, list data update or timer.
    if (m_pSelection || !m_pOwner->GetDlgItem(IDC_DB_LIST))
        return TRUE;
    m_pListSource = GetListSource();
    // A field of the separate list source bound to the list control wins; otherwise the dialog's
    // own record must supply the binding, and without one there is no record list.
    CType* pBinding = m_pListSource ? m_pListSource->FindFieldByCtrlId(IDC_DB_LIST) : nullptr;
    if (pBinding) {
        // A new list record belongs to the dialog's record.
        m_pPresetField = m_pRecord->GetChildKeyField();
        m_nPresetKey = m_pRecord->KeyValue();
    } else {
        pBinding = m_pRecord ? m_pRecord->FindFieldByCtrlId(IDC_DB_LIST) : nullptr;
        if (!pBinding)
            return TRUE;
    }
    m_pListField = pBinding;
    m_pListData = GetListData(pBinding);
    // Must come before the fill, because FillFieldChoices asks the field for its control kind.
    pBinding->SetControlKind(CTRL_LISTVIEW);
    m_nListKind = CTRL_LISTVIEW;
    // The counter is read before the rows, so a change made while the list fills still shows as a
    // difference at the next tick.
    if (m_bCounterTracking)
        SyncCounterForTable();
    if (!FillFieldChoices(pBinding, FALSE) || !UpdateListData(FALSE))
        return FALSE;
    ReapplySort();
    CListWrapper list = GetRecordList();
    // Falls back to the first row if the fill has left no current row.
    if (list.GetCurSel() == -1)
        list.SetCurSel(0);
    UpdateControls(TRUE);
    OnListChanged(list);
    return !m_bCounterTracking || StartRefreshTimer();
}

BOOL CWndDBExt::FillChoiceControls()
{
    if (!m_pRecord)
        return TRUE;
    for (WORD i = 0; i < m_pRecord->GetFieldCount(); ++i) {
        CType* pField = m_pRecord->GetField(i);
        const LONG nKind = pField->GetControlKind();
        const CDBFieldDesc* pDesc = pField->GetFieldDesc();
        // The record list is excluded because the two init methods fill it. Fields whose control
        // is not in this dialog are skipped, and the first fill that fails ends the loop.
        if ((nKind != CTRL_COMBOBOX && nKind != CTRL_LISTBOX && nKind != CTRL_LISTVIEW) || !pDesc ||
            pDesc->nCtrlId == IDC_DB_LIST || !m_pOwner->GetDlgItem(pDesc->nCtrlId))
            continue;
        if (!FillFieldChoices(pField, FALSE))
            return FALSE;
    }
    return TRUE;
}

void CWndDBExt::FillChoiceControl(UINT nCtrlId)
{
    // An unforced fill is enough here: bForce affects nothing but the cache of the record list.
    if (CType* pField = m_pRecord ? m_pRecord->FindFieldByCtrlId(static_cast<WORD>(nCtrlId)) : nullptr)
        FillFieldChoices(pField, FALSE);
}

// Collects the fields a walk has to load. FALSE means the filter does not name the fields it
// reads, and the caller then loads whole rows. A filter that starts to read another field must
// name it in GetFilterFields, or the walk will not load it.
BOOL CWndDBExt::ListWalkFields(CDBData* pLookup, std::vector<const CType*>& fields)
{
    fields.clear();
    if (!GetFilterFields(pLookup, fields))
        return FALSE;
    fields.push_back(pLookup->GetKeyField());
    for (int i = 0; i < pLookup->GetFieldCount(); ++i) {
        const CType* pField = pLookup->GetField(i);
        if (pField->GetFieldDesc()->bDisplay)
            fields.push_back(pField);
    }
    fields.push_back(pLookup->FindField("ausgereiht"));
    return TRUE;
}

// Rebuilds the rows of one choice control from the lookup record of its field. For the record list
// with a search edit it first tries to do nothing (same text), then to filter the cache, and last
// to walk the database; bForce goes straight to the database. A field without a control here
// counts as success.
BOOL CWndDBExt::FillFieldChoices(CType* pField, BOOL bForce)
{
    const CDBFieldDesc* pDesc = pField ? pField->GetFieldDesc() : nullptr;
    CWnd* pControl = pDesc ? m_pOwner->GetDlgItem(pDesc->nCtrlId) : nullptr;
    if (!pControl)
        return TRUE;
    const LONG nKind = pField->GetControlKind();
    CListWrapper list(pControl, nKind);
    // The live filter describes the record list alone: a fill of another
    // control leaves its flag, search terms and row cache as they are, so
    // rows saved later still reach the cache and the filter.
    const bool bRecordList = pDesc->nCtrlId == IDC_DB_LIST;
    CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
    bool bLive = false;
    if (bRecordList && nKind == CTRL_LISTVIEW && pSearch) {
        static const char* const kCueSelection = "Suchfilter eingeben (Strg+Leerzeichen zum Markieren)";
        static const char* const kCueTerms = "Suchfilter eingeben (mehrere Begriffe mit Leerzeichen trennen)";
        // TRUE keeps the cue text visible while the empty edit has the focus.
        pSearch->SendMessage(EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(m_pSelection ? kCueSelection : kCueTerms));
        // Compared in upper case, so a change of case alone is no new search.
        const std::string text = UpperDE(pSearch->GetWindowText());
        // With the same text and a filled cache the rows are already right. An empty cache goes on
        // to the fill, since it may mean that nothing has been read yet.
        if (text == m_strFilterText && !bForce && m_bLiveFilter && !m_rowCache.empty()) {
            UpdateControls(FALSE);
            return TRUE;
        }
        m_strFilterText = text;
        bLive = true;
    }
    // Has to be set before the walk, because AddCachedRow stores nothing while the flag is off.
    if (bRecordList)
        m_bLiveFilter = bLive;
    CDBData* pLookup = pField->GetLookupRecord();
    CSearchTerms noTerms;
    CSearchTerms& terms = bRecordList ? m_searchTerms : noTerms;
    BOOL bResult = TRUE;
    bool bFromCache = false;
    bool bAdded = false;
    {
        CRedrawOff redraw(pControl);
        // A lookup record without list columns of its own borrows those of the dialog's record.
        list.SetColumns(pLookup && pLookup->HasListColumns() ? pLookup : m_pRecord);
        // The steps run in a lambda so that a failure can return from the middle, release the
        // guards and still reach UpdateControls at the end. Without a lookup record no rows are
        // touched and the result is TRUE.
        bResult = !pLookup || [&]() -> BOOL {
            if (!IsRecordShown(pLookup) || !pLookup->MoveFirst())
                return FALSE;
            // A key range keeps its own order. Otherwise the sort index is set, and the position
            // has to be taken again afterwards.
            if (!pLookup->HasKeyRange() && (!pLookup->SetSortIndex() || !pLookup->MoveFirst()))
                return FALSE;
            // The marks live in the rows, so they are saved before ResetContent drops them.
            if (bRecordList)
                SaveCheckMarks();
            list.ResetContent();
            terms.Assign(bLive ? m_strFilterText : std::string());
            // Emptying the cache here is what sends a forced fill past the cache branch and on to
            // the database.
            if (bRecordList && (bForce || !bLive))
                m_rowCache.clear();
            if (bLive && !m_rowCache.empty()) {
                // Typing filters the rows of the last full fill; the
                // database is not read.
                bFromCache = true;
                // Adding rows would otherwise raise state notifications for changes the user did
                // not make.
                CListNotifySuppress suppress;
                for (const CachedListRow& row : m_rowCache) {
                    if (!terms.Matches(FALSE, row.strText))
                        continue;
                    if (list.AddItem(row.strText, row.nKey) < 0) {
                        MessageBoxF(MB_ICONERROR, "Zuwenig Speicher, um alle Datensätze anzuzeigen!");
                        return FALSE;
                    }
                    bAdded = true;
                }
                return TRUE;
            }
            if (bRecordList)
                m_rowCache.clear();
            // Guards against neighbouring rows with the same key: keys 7, 7, 9 give two list rows,
            // one for 7 and one for 9. Equal keys that do not follow each other are not
            // recognised.
            LONG nLastKey = EMPTY_LONG;
            // One buffer for every row's text; the list and the cache take
            // copies of their own, each allocated once at its size.
            std::string text;
            // Where the filter names what it reads, the rows after the first
            // load the key, the shown fields and those alone.
            std::vector<const CType*> fields;
            // The guard lives until the lambda returns, so the restricted loading covers the whole
            // walk and ends with it.
            const CFewFieldsWalk walk(pLookup, ListWalkFields(pLookup, fields) ? &fields : nullptr);
            while (!pLookup->IsEOF()) {
                const LONG nKey = pLookup->KeyValue();
                if (nKey != nLastKey) {
                    pLookup->GetDisplayText(text, TRUE, FALSE, nKind);
                    // FALSE fails the whole fill. A single row is left out through an empty text
                    // instead.
                    if (!FilterRecord(pLookup, text))
                        return FALSE;
                    // A combo box shows one line per entry, so the columns are joined before the
                    // text is matched and added.
                    if (nKind == CTRL_COMBOBOX)
                        text = JoinRowColumns(text);
                    if (!text.empty()) {
                        if (terms.Matches(!bLive, text)) {
                            if (list.AddItem(text, nKey) < 0) {
                                MessageBoxF(MB_ICONERROR, "Zuwenig Speicher, um alle Datensätze anzuzeigen!");
                                return FALSE;
                            }
                            bAdded = true;
                        }
                        // Rows the search terms reject are cached as well. If the list is filled
                        // while the edit holds "mei", the row Meier is shown and the row Schulz is
                        // just cached, so that shortening the text can bring Schulz back without a
                        // read.
                        if (bLive)
                            AddCachedRow(nKey, text);
                        // Set only for a row with text: after an empty one the next row of the
                        // same key gets its chance.
                        nLastKey = nKey;
                    }
                }
                if (!pLookup->MoveNext())
                    return FALSE;
            }
            return TRUE;
        }();
    }
    if (bResult && pLookup) {
        {
            CListNotifySuppress suppress;
            // Sorting comes before the empty entry of a combo box is inserted below, which
            // therefore stays on top.
            ReapplySort();
            // The marks of a selection list come back after every fill, from
            // the database as from the cache: a mark the rows did not show
            // would otherwise be dropped by the next save of the selection.
            if (bRecordList)
                RestoreCheckMarks();
        }
        if (nKind == CTRL_COMBOBOX) {
            std::string nullText;
            std::string noneText;
            GetNullColumnText(nullText, pDesc->nCtrlId);
            GetNoneText(noneText);
            // An empty combo box gets one entry in any case: the field's own null text, or the
            // fixed message if that text is just the general one. With records present, the empty
            // entry appears only for a field that may be empty. Both entries carry EMPTY_LONG as
            // key.
            if (list.GetCount() == 0)
                list.InsertItem(0, nullText != noneText ? nullText : "(Keine Datensätze vorhanden)", EMPTY_LONG);
            else if (pField->MayBeEmpty())
                list.InsertItem(0, nullText, EMPTY_LONG);
        }
        // While the live filter is on, the first row becomes current, so there is a row to work
        // with right after typing.
        if ((bLive || bFromCache) && bAdded)
            list.SetCurSel(0);
    }
    UpdateControls(FALSE);
    return bResult;
}

void CWndDBExt::OnSearchChanged()
{
    if (!m_pRecord || !m_pOwner->GetDlgItem(IDC_DB_LIST))
        return;
    for (WORD i = 0; i < m_pRecord->GetFieldCount(); ++i) {
        CType* pField = m_pRecord->GetField(i);
        if (pField->GetControlKind() == CTRL_LISTVIEW && pField->GetFieldDesc() &&
            pField->GetFieldDesc()->nCtrlId == IDC_DB_LIST) {
            // Unforced, so typing filters the cached rows.
            FillFieldChoices(pField, FALSE);
            return;
        }
    }
    // Reached when the list is not bound to a field of the dialog's record but to one of the
    // separate list source.
    if (m_pListField)
        FillFieldChoices(m_pListField, FALSE);
}

// ---- the live filter ---------------------------------------------------------------------

void CWndDBExt::AddCachedRow(LONG nKey, std::string text)
{
    // Without the live filter nothing reads the cache, so nothing is stored.
    if (m_bLiveFilter)
        m_rowCache.push_back({nKey, std::move(text)});
}

void CWndDBExt::RemoveCachedRow(LONG nKey)
{
    // Removes every entry with this key, so an edited record can be added again without an old
    // copy remaining.
    if (m_bLiveFilter)
        std::erase_if(m_rowCache, [nKey](const CachedListRow& row) { return row.nKey == nKey; });
}

void CWndDBExt::ClearSearchFilter(CListWrapper& list, LONG nKey)
{
    // The terms are dropped before the edit is emptied, since emptying it triggers a refill.
    m_searchTerms.Clear();
    CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
    if (pSearch && !pSearch->GetWindowText().empty())
        pSearch->SetWindowText(std::string());  // refills unfiltered (EN_CHANGE)
    // The refill is called with bReveal off. FillRecordList calls this method to reveal a hidden
    // key, and with the flag on the two could call each other again. With kCurrentRowKey the
    // filter is just cleared and no row is looked up.
    if (nKey != kCurrentRowKey)
        FillRecordList(list, nKey, FALSE, FALSE);
}

// Looks for the first row that contains the words of the search edit and makes it current, without
// filtering. bReport decides whether a miss shows a message and whether the controls are updated
// in full.
BOOL CWndDBExt::FindInList(BOOL bReport)
{
    CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    const std::string text = pSearch ? UpperDE(pSearch->GetWindowText()) : std::string();
    if (text.empty() || !pList) {
        UpdateControls(bReport);
        return FALSE;
    }
    CSearchTerms words;
    words.Assign(text);
    const std::vector<std::string>& wanted = words.Terms();
    int nHit = -1;
    for (int nRow = 0; nRow < pList->GetItemCount() && nHit < 0; ++nRow) {
        // Each word in a later column than the one before it.
        size_t nFound = 0;
        // One column can satisfy one word at most. "MEIER BERLIN" matches the columns Meier, Hans,
        // Berlin, as the count reaches 1 in the first and 2 in the third; "BERLIN MEIER" stops at
        // 1 and misses.
        for (int nColumn = 0; nColumn < pList->GetColumnCount() && nFound < wanted.size(); ++nColumn)
            if (UpperDE(pList->GetItemText(nRow, nColumn)).find(wanted[nFound]) != std::string::npos)
                ++nFound;
        if (nFound == wanted.size())
            nHit = nRow;
    }
    if (nHit < 0) {
        if (bReport) {
            MessageBoxF(MB_ICONINFORMATION, "Datensatz nicht gefunden!");
            UpdateControls(TRUE);
        }
        return FALSE;
    }
    if (pList->IsSingleSel())
        ListViewSetCurSel(pList, nHit);
    else
        ListViewSetFocusItem(pList, nHit);
    if (bReport) {
        UpdateControls(TRUE);
    } else {
        // A silent hit refreshes just the row state and the buttons, not the other controls.
        CListWrapper list(pList, CTRL_LISTVIEW);
        m_bRowActive = IsRowActive(list, list.GetCurSel());
        UpdateButtons();
    }
    return TRUE;
}

// ---- refills and rows --------------------------------------------------------------------

void CWndDBExt::FillRecordList(CListWrapper& list, LONG nKey, BOOL bForce, BOOL bReveal)
{
    // The scroll position is read before the fill empties the list.
    const int nTop = list.GetTopIndex();
    if (nKey == kCurrentRowKey)
        nKey = list.GetCurSelData();
    if (m_pSelection) {
        // A fill discards the selection of the rows, so it is saved to m_pSelection first and put
        // back afterwards.
        ExchangeSelection(TRUE);
        FillFieldChoices(m_pListField, bForce);
        ExchangeSelection(FALSE);
        OnSelectionExchanged();
    } else {
        FillFieldChoices(m_pListField, bForce);
    }
    ReapplySort();
    list.SetTopIndex(nTop);
    // A selection list has its selection back already; making one row current would disturb it.
    if (m_pSelection)
        return;
    const int nRow = nKey != -1 ? list.FindItemData(nKey) : -1;
    // A key the filter hides is revealed by clearing the filter; only while
    // there is one, else a key that is gone for good would clear for ever.
    CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
    if (nRow < 0 && nKey != -1 && bReveal && pSearch && !pSearch->GetWindowText().empty()) {
        ClearSearchFilter(list, nKey);
        return;
    }
    // If the key is gone or none was given, the first row becomes current.
    list.SetCurSel(nRow >= 0 ? nRow : 0);
}

// Refills the list while keeping the row with nKey current. A key hidden by the search text is
// revealed by clearing that text.
void CWndDBExt::ReloadList(LONG nKey, BOOL bForce)
{
    CProgressGuard guard;
    CListWrapper list = GetRecordList();
    // Covers the fill, the sort and the restored position together, so they show as one change.
    CRedrawOff redraw(list.GetControl());
    FillRecordList(list, nKey, bForce, TRUE);
}

// Brings the record just saved in m_pListData into the list. nRow is its old row after an edit, or
// -1 for a new record.
void CWndDBExt::ShowSavedRecord(CListWrapper& list, int nRow)
{
    CDBData* pData = m_pListData;
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (!pData || !pLookup)
        return;
    const LONG nKey = pData->KeyValue();
    // Such a lookup does not see the saved record until it is queried again, so the list is
    // refilled in full. Remembering the counter then gives the timer the state just loaded to
    // compare with.
    if (!IsTableRecord(pLookup)) {
        if (pLookup->Requery())
            FillRecordList(list, nKey, TRUE, TRUE);
        if (m_bCounterTracking)
            RememberDataCounter();
        return;
    }
    std::string text;
    // For a table one row is exchanged and the rest of the list is not read again.
    pData->GetDisplayText(text, TRUE, FALSE, list.GetKind());
    if (!FilterRecord(pData, text))
        return;
    int nTop = list.GetTopIndex();
    if (nRow != -1) {
        // The key comes from the row itself, so the cache entry has to go before the row does.
        RemoveCachedRow(list.GetItemData(nRow));
        list.DeleteItem(nRow);
    }
    // Without a sort of the user's, the record stands after the one that
    // precedes it in the lookup data's order.
    int nAt = 0;
    // With the lookup order 3, 5, 8 and record 5 saved, the walk steps back to 3; if that stands
    // in row 0, the new row goes to 1. The first record of the order, or one whose predecessor is
    // not in the list, goes to 0.
    if (m_nSortColumn == -1 && pLookup->MoveFirst() && pLookup->SeekKey(nKey) && pLookup->MovePrev() &&
        !pLookup->IsBOF())
        nAt = list.FindItemData(pLookup->KeyValue()) + 1;
    if (auto* pValue = dynamic_cast<CBaseNum*>(m_pListField))
        pValue->SetValue(nKey);
    list.InsertItem(nAt, text, nKey);
    // Cached along with the list row, so the next filtering by typing still finds the record.
    AddCachedRow(nKey, text);
    int nShown = list.FindItemData(nKey);
    if (!m_searchTerms.Matches(!m_bLiveFilter, text)) {
        // A record the filter would hide: the filter goes, the record shows.
        ClearSearchFilter(list, nKey);
        nShown = list.FindItemData(nKey);
        // The old scroll position belonged to the filtered rows, so the list scrolls to the record
        // instead. The maximum turns a row of -1 into 0.
        nTop = std::max(nShown, 0);
    } else if (m_nSortColumn != -1) {
        // With a sort column chosen, the insert position was provisional; sorting moves the row,
        // so it has to be looked up again.
        ReapplySort();
        nShown = list.FindItemData(nKey);
    }
    list.SetTopIndex(nTop);
    list.SetCurSel(nShown >= 0 ? nShown : 0);
}

void CWndDBExt::UpdateListRow(CListWrapper& list, int nRow, BOOL bRefill, BOOL bReveal)
{
    // Without a refill the row is simply taken out, and the database is not read.
    if (!bRefill) {
        RemoveListRow(list, nRow);
        return;
    }
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (!pLookup || !pLookup->Requery())
        return;
    const int nTop = list.GetTopIndex();
    FillRecordList(list, kCurrentRowKey, TRUE, bReveal);
    // FillRecordList has already set position and current row by key; here both are set again by
    // row number. Row 0 scrolls the list to the top.
    list.SetTopIndex(nRow == 0 ? 0 : nTop);
    // The refilled list may be shorter than nRow; the first row then becomes current.
    if (list.SetCurSel(nRow) < 0)
        list.SetCurSel(0);
    if (m_bCounterTracking)
        RememberDataCounter();
}

void CWndDBExt::OnRecordAdded(CListWrapper& list)
{
    {
        CProgressGuard guard;
        CRedrawOff redraw(list.GetControl());
        // -1 tells ShowSavedRecord that there is no old row to replace. The block ends before
        // OnListChanged, so redraw is back on by then.
        ShowSavedRecord(list, -1);
    }
    OnListChanged(list);
}

void CWndDBExt::OnRecordEdited(CListWrapper& list, int nRow)
{
    {
        CProgressGuard guard;
        CRedrawOff redraw(list.GetControl());
        // nRow must still be the row of the edited record, because ShowSavedRecord removes it by
        // position.
        ShowSavedRecord(list, nRow);
    }
    OnListChanged(list);
}

void CWndDBExt::OnRecordDeleted(CListWrapper& list, int nRow)
{
    {
        CRedrawOff redraw(list.GetControl());
        // The record is already gone from the data, so removing its row and cache entry is enough
        // and no refill is made.
        RemoveListRow(list, nRow);
    }
    OnListChanged(list);
}

void CWndDBExt::RemoveListRow(CListWrapper& list, int nRow)
{
    if (list.GetItemData(nRow) != kCurrentRowKey)
        RemoveCachedRow(list.GetItemData(nRow));
    list.DeleteItem(nRow);
    // The row below has moved up to nRow and becomes current. After the last row was deleted there
    // is none: with rows 0 to 2 and row 2 gone, row 1 is chosen.
    if (list.SetCurSel(nRow) < 0)
        list.SetCurSel(nRow - 1);
}

void CWndDBExt::OnAllRecordsDeleted(CListWrapper& list)
{
    {
        CRedrawOff redraw(list.GetControl());
        // Rows that are not active stay in the list, as do their cache entries.
        RemoveActiveRows(list);
    }
    OnListChanged(list);
}

void CWndDBExt::RemoveActiveRows(CListWrapper& list)
{
    // Runs backwards, since deleting a row moves the rows below it up and a forward loop would
    // skip one.
    for (int nRow = list.GetCount() - 1; nRow >= 0; --nRow)
        if (IsRowActive(list, nRow)) {
            RemoveCachedRow(list.GetItemData(nRow));
            list.DeleteItem(nRow);
        }
    list.SetCurSel(0);
}

// ---- selection lists -------------------------------------------------------------------------

BOOL CWndDBExt::InitSelectionList()
{
    if (!m_pSelection)
        return TRUE;
    CType* pBinding = m_pRecord ? m_pRecord->FindFieldByCtrlId(IDC_DB_LIST) : nullptr;
    if (!pBinding || !m_pOwner->GetDlgItem(IDC_DB_LIST))
        return TRUE;
    m_pListField = pBinding;
    m_pListData = GetListData(pBinding);
    pBinding->SetControlKind(CTRL_LISTVIEW);
    m_nListKind = CTRL_LISTVIEW;
    // Keeps a copy of the selection as it was on opening, before the exchange methods begin to
    // overwrite m_pSelection.
    m_pDefaultSelection = std::make_unique<CNrSelection>(*m_pSelection);
    if (m_bCounterTracking)
        SyncCounterForTable();
    // Has to precede the fill, because RestoreCheckMarks does nothing while check boxes are off.
    if (const CQDLohnApp* pApp = GetQDLohnApp(); pApp && pApp->IsSelListCheckboxMode())
        EnableCheckMarks();
    // The rows must exist before the selection can be applied to them.
    if (!FillFieldChoices(pBinding, FALSE) || !ExchangeSelection(FALSE))
        return FALSE;
    OnSelectionExchanged();
    UpdateControls(TRUE);
    return !m_bCounterTracking || StartRefreshTimer();
}

// Adds the marked rows to m_checkedKeys and removes nothing, so the mark of a record the filter
// has hidden survives. Marks the user takes away are erased in ExchangeSelection.
void CWndDBExt::SaveCheckMarks()
{
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    if (!m_bCheckBoxes || !pList)
        return;
    for (int i = 0; i < pList->GetItemCount(); ++i)
        if (pList->GetCheck(i))
            m_checkedKeys.insert(static_cast<LONG>(pList->GetItemData(i)));
}

void CWndDBExt::RestoreCheckMarks()
{
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    if (!m_bCheckBoxes || !pList)
        return;
    CListNotifySuppress suppress;
    // Sets the box both ways, so a row whose key is not in m_checkedKeys ends up unmarked.
    for (int i = 0; i < pList->GetItemCount(); ++i)
        pList->SetCheck(i, m_checkedKeys.count(static_cast<LONG>(pList->GetItemData(i))) != 0);
}

void CWndDBExt::ToggleSelectedChecks()
{
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    if (!m_bCheckBoxes || !pList)
        return;
    {
        // The notifications of the single rows are suppressed; one exchange after the block takes
        // over the result.
        CListNotifySuppress suppress;
        for (int i = 0; i < pList->GetItemCount(); ++i)
            if (pList->GetItemState(i, LVIS_SELECTED))
                pList->SetCheck(i, !pList->GetCheck(i));
    }
    ExchangeSelection(TRUE);
    OnSelectionExchanged();
    UpdateControls(FALSE);
}

// Switches the check boxes on once; a second call returns at once. The new style is added to the
// others the list already has.
void CWndDBExt::EnableCheckMarks()
{
    if (m_bCheckBoxes)
        return;
    m_bCheckBoxes = true;
    if (auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST)))
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_CHECKBOXES);
}

// With bSave the state of the list goes into m_pSelection, otherwise the selection is applied to
// the rows. Without a selection or list there is nothing to do, and the result is TRUE.
BOOL CWndDBExt::ExchangeSelection(BOOL bSave)
{
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    if (!m_pSelection || !pList)
        return TRUE;
    CListWrapper list(pList, CTRL_LISTVIEW);
    if (bSave) {
        std::vector<LONG> selected;
        for (int i = 0; i < pList->GetItemCount(); ++i) {
            const LONG nKey = list.GetItemData(i);
            // Both directions are handled for the rows now in the list. Keys hidden by the filter
            // are not visited and keep their marks.
            if (m_bCheckBoxes) {
                if (pList->GetCheck(i))
                    m_checkedKeys.insert(nKey);
                else
                    m_checkedKeys.erase(nKey);
            }
            if (pList->GetItemState(i, LVIS_SELECTED))
                selected.push_back(nKey);
        }
        // Marks take precedence over selected rows: with 4 and 9 marked and row 12 selected, the
        // result is 4 and 9. With nothing marked it is 12.
        if (m_bCheckBoxes && !m_checkedKeys.empty())
            m_pSelection->m_numbers.assign(m_checkedKeys.begin(), m_checkedKeys.end());
        else
            m_pSelection->m_numbers = selected;
        CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
        // The search edit must be empty, because a filtered list is just a part: three selected
        // rows out of three shown do not mean the whole of 40 records.
        m_pSelection->m_bAll = m_pSelection->GetCount() == static_cast<UINT>(pList->GetItemCount()) &&
                               (!pSearch || pSearch->GetWindowText().empty());
        return TRUE;
    }
    CRedrawOff redraw(pList);
    // The mask limits the change to the selected bit, so focus and check boxes stay as they are.
    for (int i = 0; i < pList->GetItemCount(); ++i)
        pList->SetItemState(i, m_pSelection->Contains(list.GetItemData(i)) ? LVIS_SELECTED : 0, LVIS_SELECTED);
    // Gives the keyboard a row to start from without selecting it.
    if (pList->GetItemCount() > 0)
        pList->SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    return TRUE;
}

// ---- the change counter the list has seen ---------------------------------------------------

void CWndDBExt::SyncCounterForTable()
{
    // Handles table lookups alone; the other types take their counter in RememberDataCounter.
    // Callers use it before they fill, so a later change is still noticed.
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (IsTableRecord(pLookup))
        m_nCounterSeen = LiveDataCounter();
}

void CWndDBExt::RememberDataCounter()
{
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (!pLookup || IsTableRecord(pLookup))
        return;
    // The counter delivered with the queried rows is used, not the live one, so a change made
    // after the query still differs at the next tick. An empty lookup has no row to carry it and
    // falls back to the live value. The lookup is left on its first row.
    if (pLookup->MoveFirst() && !pLookup->IsEOF())
        m_nCounterSeen = DataCounterOf(pLookup);
    else
        m_nCounterSeen = LiveDataCounter();
}

BOOL CWndDBExt::StartRefreshTimer()
{
    // Callers start the timer after the list is filled, so the counter belongs to the rows shown.
    // A timer that cannot be created gives FALSE and fails the setup.
    RememberDataCounter();
    m_nTimer = m_pOwner->SetTimer(kRefreshTimerId, kRefreshMilliseconds);
    return m_nTimer != 0;
}

void CWndDBExt::OnRefreshTimer()
{
    // A modal dialog or message box above the list: the first tick after it
    // closed catches up.
    if (!m_pOwner->IsWindowEnabled())
        return;
    CDBData* pMultiUser = FindDBData(DBID_MULTIUSER);
    // Without the record no comparison is possible, and the list stays as it is.
    if (!pMultiUser || !pMultiUser->MoveFirst() || pMultiUser->IsEOF())
        return;
    if (DataCounterOf(pMultiUser) == m_nCounterSeen)
        return;
    CProgressGuard guard;
    // For a table the counter is taken before the reload, so a further change during it triggers
    // another one.
    SyncCounterForTable();
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    // A table needs no new query. If Requery fails, the old rows stay.
    if (pLookup && (IsTableRecord(pLookup) || pLookup->Requery())) {
        // Forced, because the cached rows are out of date too; the current record stays current if
        // it still exists.
        ReloadList(kCurrentRowKey, TRUE);
        CListWrapper list = GetRecordList();
        OnListChanged(list);
        UpdateControls(TRUE);
    }
    RememberDataCounter();
}

// ---- a lookup record added from a field ----------------------------------------------------

BOOL CWndDBExt::EditFieldWithDialog(CDBData* pNewRecord, const char* pszFieldName, CDialog* pDialog, BOOL bTakeKey,
                                    EditFieldCallback pCallback)
{
    // Creates a lookup record through a dialog and, if bTakeKey is set, enters its key in the
    // named field. The order is to prepare the new record, run the dialog until it can be saved,
    // save the child keys, then refill the choices of the field.
    CType* pField = m_pRecord ? m_pRecord->FindField(pszFieldName) : nullptr;
    if (!pField || !pNewRecord || !pField->GetFieldDesc())
        return FALSE;
    const UINT nCtrlId = pField->GetFieldDesc()->nCtrlId;
    // The exits below use this to put the user back on the field the call started from.
    auto fail = [&] {
        GotoControl(nCtrlId);
        return FALSE;
    };
    // The key of an earlier record must not be carried over into the new one.
    if (CType* pKey = pNewRecord->GetKeyField())
        pKey->SetEmpty();
    if (!pNewRecord->FilterChildren() || !pNewRecord->AddNew())
        return fail();
    // A failed Update opens the dialog again on the same record, with bFirst now FALSE. The loop
    // ends when saving succeeds or the dialog closes with anything but OK.
    for (BOOL bFirst = TRUE;; bFirst = FALSE) {
        const INT_PTR nResult = pCallback ? pCallback(bFirst, pNewRecord, pDialog) : pDialog->DoModal();
        if (nResult != IDOK)
            return fail();
        if (pNewRecord->Update())
            break;
    }
    // The child records take the key of the saved record, so this follows Update.
    if (!pNewRecord->UpdateChildKeys())
        return fail();
    if (bTakeKey)
        if (auto* pValue = dynamic_cast<CBaseNum*>(pField))
            pValue->SetValue(pNewRecord->KeyValue());
    // The choices are refilled before the field is displayed, so that the control already contains
    // the new record when its key is to be shown.
    FillChoiceControl(nCtrlId);
    if (bTakeKey)
        UpdateControl(FALSE, nCtrlId);
    GotoControl(nCtrlId);
    if (CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)))
        m_pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(nCtrlId, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(pControl->GetSafeHwnd()));
    return TRUE;
}
