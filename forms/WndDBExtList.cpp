// The record list of control 1040 and the choice controls bound to fields:
// binding, filling, and keeping the list in step with the list commands;
// the selection lists that mark records instead of editing them; the
// change counter the list has seen.
//
// Every fill reads the lookup data from the database in its sort order, one
// row per key. The live filter of the search edit with its row cache, the
// column sort and the refresh timer are the form framework's second part;
// until then a fill is always complete and a search change refills.
#include "forms/WndDBExt.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/DBRecordset.h"
#include "values/Type.h"
#include "values/TypeNum.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"
#include "util/ProgressGuard.h"

#include <algorithm>

namespace {

constexpr WORD DBID_MULTIUSER = 65437;
constexpr LONG kCurrentRowKey = 65535;

BOOL IsTableRecord(CDBData* pData)
{
    const CDBRecordset* pRecordset = pData ? pData->GetRecordset() : nullptr;
    return pRecordset && pRecordset->GetType() == dbOpenTable;
}

// "DataCounter" of a record, an empty value counting as 0.
LONG DataCounterOf(CDBData* pData)
{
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

class CRedrawOff {
public:
    explicit CRedrawOff(CWnd* pWnd) : m_pWnd(pWnd)
    {
        if (m_pWnd)
            m_pWnd->SetRedraw(FALSE);
    }
    ~CRedrawOff()
    {
        if (m_pWnd)
            m_pWnd->SetRedraw(TRUE);
    }
    CRedrawOff(const CRedrawOff&) = delete;
    CRedrawOff& operator=(const CRedrawOff&) = delete;

private:
    CWnd* m_pWnd;
};

}  // namespace

// ---- binding ------------------------------------------------------------------------

BOOL CWndDBExt::InitRecordList()
{
    if (m_pSelection || !m_pOwner->GetDlgItem(IDC_DB_LIST))
        return TRUE;
    m_pListSource = GetListSource();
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
    pBinding->SetControlKind(CTRL_LISTVIEW);
    m_nListKind = CTRL_LISTVIEW;
    if (m_bCounterTracking)
        SyncCounterForTable();
    if (!FillFieldChoices(pBinding, FALSE) || !UpdateListData(FALSE))
        return FALSE;
    ReapplySort();
    CListWrapper list = GetRecordList();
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
    if (CType* pField = m_pRecord ? m_pRecord->FindFieldByCtrlId(static_cast<WORD>(nCtrlId)) : nullptr)
        FillFieldChoices(pField, FALSE);
}

BOOL CWndDBExt::FillFieldChoices(CType* pField, BOOL)
{
    const CDBFieldDesc* pDesc = pField ? pField->GetFieldDesc() : nullptr;
    CWnd* pControl = pDesc ? m_pOwner->GetDlgItem(pDesc->nCtrlId) : nullptr;
    if (!pControl)
        return TRUE;
    const LONG nKind = pField->GetControlKind();
    CListWrapper list(pControl, nKind);
    CDBData* pLookup = pField->GetLookupRecord();
    BOOL bResult = TRUE;
    {
        CRedrawOff redraw(pControl);
        list.SetColumns(pLookup && pLookup->HasListColumns() ? pLookup : m_pRecord);
        bResult = !pLookup || [&]() -> BOOL {
            if (!IsRecordShown(pLookup) || !pLookup->MoveFirst())
                return FALSE;
            if (!pLookup->HasKeyRange() && (!pLookup->SetSortIndex() || !pLookup->MoveFirst()))
                return FALSE;
            list.ResetContent();
            LONG nLastKey = EMPTY_LONG;
            while (!pLookup->IsEOF()) {
                const LONG nKey = pLookup->KeyValue();
                if (nKey != nLastKey) {
                    std::string text;
                    pLookup->GetDisplayText(text, TRUE, FALSE, nKind);
                    if (!FilterRecord(pLookup, text))
                        return FALSE;
                    if (nKind == CTRL_COMBOBOX)
                        text = JoinRowColumns(text);
                    if (!text.empty()) {
                        if (list.AddItem(text, nKey) < 0) {
                            MessageBoxF(MB_ICONERROR, "Zuwenig Speicher, um alle Datensätze anzuzeigen!");
                            return FALSE;
                        }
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
        ReapplySort();
        if (nKind == CTRL_COMBOBOX) {
            std::string nullText;
            std::string noneText;
            GetNullColumnText(nullText, pDesc->nCtrlId);
            GetNoneText(noneText);
            if (list.GetCount() == 0)
                list.InsertItem(0, nullText != noneText ? nullText : "(Keine Datensätze vorhanden)", EMPTY_LONG);
            else if (pField->MayBeEmpty())
                list.InsertItem(0, nullText, EMPTY_LONG);
        }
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
            FillFieldChoices(pField, FALSE);
            return;
        }
    }
}

// ---- refills and rows --------------------------------------------------------------------

void CWndDBExt::FillRecordList(CListWrapper& list, LONG nKey, BOOL bForce, BOOL)
{
    const int nTop = list.GetTopIndex();
    if (nKey == kCurrentRowKey)
        nKey = list.GetCurSelData();
    if (m_pSelection) {
        ExchangeSelection(TRUE);
        FillFieldChoices(m_pListField, bForce);
        ExchangeSelection(FALSE);
        OnSelectionExchanged();
    } else {
        FillFieldChoices(m_pListField, bForce);
    }
    ReapplySort();
    list.SetTopIndex(nTop);
    if (!m_pSelection) {
        const int nRow = nKey != -1 ? list.FindItemData(nKey) : -1;
        list.SetCurSel(nRow >= 0 ? nRow : 0);
    }
}

void CWndDBExt::ReloadList(LONG nKey, BOOL bForce)
{
    CProgressGuard guard;
    CListWrapper list = GetRecordList();
    CRedrawOff redraw(list.GetControl());
    FillRecordList(list, nKey, bForce, TRUE);
}

void CWndDBExt::ShowSavedRecord(CListWrapper& list, int nRow)
{
    CDBData* pData = m_pListData;
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (!pData || !pLookup)
        return;
    const LONG nKey = pData->KeyValue();
    if (!IsTableRecord(pLookup)) {
        if (pLookup->Requery())
            FillRecordList(list, nKey, TRUE, TRUE);
        if (m_bCounterTracking)
            RememberDataCounter();
        return;
    }
    std::string text;
    pData->GetDisplayText(text, TRUE, FALSE, list.GetKind());
    if (!FilterRecord(pData, text))
        return;
    const int nTop = list.GetTopIndex();
    if (nRow != -1)
        list.DeleteItem(nRow);
    // Without a sort of the user's, the record stands after the one that
    // precedes it in the lookup data's order.
    int nAt = 0;
    if (m_nSortColumn == -1 && pLookup->MoveFirst() && pLookup->SeekKey(nKey) && pLookup->MovePrev() &&
        !pLookup->IsBOF())
        nAt = list.FindItemData(pLookup->KeyValue()) + 1;
    if (auto* pValue = dynamic_cast<CBaseNum*>(m_pListField))
        pValue->SetValue(nKey);
    list.InsertItem(nAt, text, nKey);
    if (m_nSortColumn != -1)
        ReapplySort();
    list.SetTopIndex(nTop);
    const int nShown = list.FindItemData(nKey);
    list.SetCurSel(nShown >= 0 ? nShown : 0);
}

void CWndDBExt::OnRecordAdded(CListWrapper& list)
{
    {
        CProgressGuard guard;
        CRedrawOff redraw(list.GetControl());
        ShowSavedRecord(list, -1);
    }
    OnListChanged(list);
}

void CWndDBExt::OnRecordEdited(CListWrapper& list, int nRow)
{
    {
        CProgressGuard guard;
        CRedrawOff redraw(list.GetControl());
        ShowSavedRecord(list, nRow);
    }
    OnListChanged(list);
}

void CWndDBExt::OnRecordDeleted(CListWrapper& list, int nRow)
{
    {
        CRedrawOff redraw(list.GetControl());
        list.DeleteItem(nRow);
        if (list.SetCurSel(nRow) < 0)
            list.SetCurSel(nRow - 1);
    }
    OnListChanged(list);
}

void CWndDBExt::OnAllRecordsDeleted(CListWrapper& list)
{
    {
        CRedrawOff redraw(list.GetControl());
        RemoveActiveRows(list);
    }
    OnListChanged(list);
}

void CWndDBExt::RemoveActiveRows(CListWrapper& list)
{
    for (int nRow = list.GetCount() - 1; nRow >= 0; --nRow)
        if (IsRowActive(list, nRow))
            list.DeleteItem(nRow);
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
    m_pDefaultSelection = std::make_unique<CNrSelection>(*m_pSelection);
    if (m_bCounterTracking)
        SyncCounterForTable();
    if (const CQDLohnApp* pApp = GetQDLohnApp(); pApp && pApp->IsSelListCheckboxMode())
        EnableCheckMarks();
    if (!FillFieldChoices(pBinding, FALSE) || !ExchangeSelection(FALSE))
        return FALSE;
    OnSelectionExchanged();
    UpdateControls(TRUE);
    return !m_bCounterTracking || StartRefreshTimer();
}

void CWndDBExt::EnableCheckMarks()
{
    if (m_bCheckBoxes)
        return;
    m_bCheckBoxes = true;
    if (auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST)))
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_CHECKBOXES);
}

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
            if (m_bCheckBoxes) {
                if (pList->GetCheck(i))
                    m_checkedKeys.insert(nKey);
                else
                    m_checkedKeys.erase(nKey);
            }
            if (pList->GetItemState(i, LVIS_SELECTED))
                selected.push_back(nKey);
        }
        if (m_bCheckBoxes && !m_checkedKeys.empty())
            m_pSelection->m_numbers.assign(m_checkedKeys.begin(), m_checkedKeys.end());
        else
            m_pSelection->m_numbers = selected;
        CWnd* pSearch = m_pOwner->GetDlgItem(IDC_DB_SEARCH);
        m_pSelection->m_bAll = m_pSelection->GetCount() == static_cast<UINT>(pList->GetItemCount()) &&
                               (!pSearch || pSearch->GetWindowText().empty());
        return TRUE;
    }
    CRedrawOff redraw(pList);
    for (int i = 0; i < pList->GetItemCount(); ++i)
        pList->SetItemState(i, m_pSelection->Contains(list.GetItemData(i)) ? LVIS_SELECTED : 0, LVIS_SELECTED);
    if (pList->GetItemCount() > 0)
        pList->SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    return TRUE;
}

// ---- the change counter the list has seen ---------------------------------------------------

void CWndDBExt::SyncCounterForTable()
{
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (IsTableRecord(pLookup))
        m_nCounterSeen = LiveDataCounter();
}

void CWndDBExt::RememberDataCounter()
{
    CDBData* pLookup = m_pListField ? m_pListField->GetLookupRecord() : nullptr;
    if (!pLookup || IsTableRecord(pLookup))
        return;
    if (pLookup->MoveFirst() && !pLookup->IsEOF())
        m_nCounterSeen = DataCounterOf(pLookup);
    else
        m_nCounterSeen = LiveDataCounter();
}
