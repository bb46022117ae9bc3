// The binding of a record to a dialog: initialisation, the exchange of
// fields with their controls, the control helpers and the button state.
#include "forms/WndDBExt.h"

#include "db/DBData.h"
#include "values/CalcError.h"
#include "values/DateTime.h"
#include "values/MulDiv.h"
#include "values/Type.h"
#include "values/TypeMoney.h"
#include "forms/DBDlg.h"
#include "forms/DBPageDlg.h"
#include "forms/ListSort.h"
#include "forms/ListWrapper.h"
#include "forms/NrSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "util/Files.h"
#include "util/ProgressGuard.h"

#include <vector>

namespace {

// Control id of a field that no control shows; also the idle value of m_nPendingCtrl.
constexpr UINT kNoControl = 0xFFFF;

}  // namespace

// Only stores what it is given; the controls are first touched in InitDialog. A non-null
// pSelection makes this a selection list, on which UpdateAllData, IsRowActive and IsCommandEnabled
// branch.
CWndDBExt::CWndDBExt(CWnd* pOwner, CDBData* pRecord, BOOL bTransactions, BOOL bCounterTracking, BOOL bChildrenInMemory,
                     CNrSelection* pSelection)
    : m_pOwner(pOwner),
      m_pRecord(pRecord),
      m_bTransactions(bTransactions),
      m_bCounterTracking(bCounterTracking),
      m_bChildrenInMemory(bChildrenInMemory),
      m_pSelection(pSelection)
{
}

CWndDBExt::~CWndDBExt() = default;

// ---- default behaviour of the virtual operations ------------------------------------

BOOL CWndDBExt::IsRecordShown(CDBData*)
{
    return TRUE;
}

BOOL CWndDBExt::FilterRecord(CDBData*, std::string&)
{
    return TRUE;
}

BOOL CWndDBExt::GetFilterFields(CDBData*, std::vector<const CType*>&)
{
    return FALSE;
}

// JoinRowColumns puts this text between the columns, so an override alters the joined rows as
// well.
void CWndDBExt::GetEmptyText(std::string& text)
{
    text = " ";
}

void CWndDBExt::GetNullColumnText(std::string& text, UINT)
{
    GetNoneText(text);
}

void CWndDBExt::GetNoneText(std::string& text)
{
    text = "(Kein)";
}

BOOL CWndDBExt::IsReadOnly()
{
    return FALSE;
}

BOOL CWndDBExt::CanNewRecord()
{
    return TRUE;
}

BOOL CWndDBExt::CanEditRecord()
{
    return TRUE;
}

BOOL CWndDBExt::CanDeleteRecord()
{
    return TRUE;
}

BOOL CWndDBExt::CanModifyList()
{
    return TRUE;
}

BOOL CWndDBExt::OnBeforeSave()
{
    return TRUE;
}

BOOL CWndDBExt::OnAfterSave()
{
    return TRUE;
}

BOOL CWndDBExt::OnBeforeDelete()
{
    return TRUE;
}

void CWndDBExt::OnDeleteFailed() {}

// Unlike the other permission defaults this one refuses, so IsCommandEnabled reports
// IDC_DB_DELETE_ALL as off until a dialog overrides it.
BOOL CWndDBExt::CanDeleteAll()
{
    return FALSE;
}

BOOL CWndDBExt::HasContextMenu()
{
    return TRUE;
}

void CWndDBExt::OnListChanged(CListWrapper&) {}

void CWndDBExt::OnSelectionExchanged() {}

BOOL CWndDBExt::SelectListRecord(CListWrapper&, int&, BOOL&)
{
    return FALSE;
}

BOOL CWndDBExt::GetDeleteQuestion(CDBData*, std::string& text)
{
    text = "Sind Sie sicher, dass Sie den Datensatz löschen wollen?";
    return TRUE;
}

BOOL CWndDBExt::GetDeleteAllQuestion(CDBData*, std::string& text)
{
    text = "Sind Sie sicher, dass Sie alle Datensätze löschen wollen?";
    return TRUE;
}

CDBData* CWndDBExt::GetListSource()
{
    if (!m_pRecord)
        return nullptr;
    // A dialog without pages whose id is the record's own table id lists the record's first child;
    // in other cases the child is looked up by the dialog's id. The answer depends on m_pages and
    // can change once pages exist.
    if (m_pages.empty() && m_pRecord->GetTableId() == GetDlgID())
        return m_pRecord->GetFirstChild();
    return m_pRecord->FindChild(GetDlgID());
}

// The records the list shows and the commands write: the list source; for a
// form record whose list field refers to a table itself (no child table of
// the dialog's id), the record that field looks up.
CDBData* CWndDBExt::GetListData(CType* pListField)
{
    if (m_pListSource)
        return m_pListSource;
    return pListField ? pListField->GetLookupRecord() : nullptr;
}

BOOL CWndDBExt::EditRecordDialog()
{
    if (!m_pListData)
        return FALSE;
    CDBDlg dlg(m_pListData, m_pOwner, FALSE, FALSE, FALSE);
    return dlg.DoModalEx() == IDOK;
}

// ---- initialisation ----------------------------------------------------------------

BOOL CWndDBExt::InitDialog()
{
    CProgressGuard guard;
    m_pOwner->ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    PrepareControls();
    // The order is pages, selection list, record list, and the first failure ends the
    // initialisation before any field is bound or shown.
    if (!CreateTabPages() || !InitSelectionList() || !InitRecordList())
        return FALSE;
    // The control kinds must be known before the first exchange, because DoDataExchange chooses
    // between PrepareEditCtrl and PrepareCtrl by them.
    BindFieldControls();
    if (!FillChoiceControls())
        return FALSE;
    LoadListLayouts();
    // Moves the field values into the controls. The choice controls are filled before this, so
    // that a stored value can find its entry.
    if (!m_pOwner->UpdateData(FALSE))
        return FALSE;
    // Coming last, this overrides whatever enabling the steps before did. It reaches every child
    // window, the buttons included.
    if (IsReadOnly())
        DisableAllControls();
    return TRUE;
}

// Goes through the window's children and not the record's fields, so lists and combo boxes without
// a field are prepared too.
void CWndDBExt::PrepareControls()
{
    for (CWnd* pChild : m_pOwner->GetChildren()) {
        const LONG nKind = GetControlKind(pChild);
        if (nKind == CTRL_LISTVIEW)
            ListViewSetFullRowSelect(dynamic_cast<CListCtrl*>(pChild));
        else if (nKind == CTRL_COMBOBOX)
            ComboEnableAutoComplete(pChild);
    }
}

// Tells the fields which kind of control shows them. A field without a description or control id
// is reset to CTRL_NONE, while one whose control is absent from this window keeps the kind it had.
void CWndDBExt::BindFieldControls()
{
    if (!m_pRecord)
        return;
    for (WORD i = 0; i < m_pRecord->GetFieldCount(); ++i) {
        CType* pField = m_pRecord->GetField(i);
        const CDBFieldDesc* pDesc = pField->GetFieldDesc();
        if (!pDesc || pDesc->nCtrlId == kNoControl) {
            pField->SetControlKind(CTRL_NONE);
            continue;
        }
        if (CWnd* pControl = m_pOwner->GetDlgItem(pDesc->nCtrlId))
            pField->SetControlKind(GetControlKind(pControl));
    }
}

LONG CWndDBExt::GetControlKind(CWnd* pWnd)
{
    return GetWindowControlKind(pWnd);
}

BOOL CWndDBExt::OnDestroy()
{
    // Zero stands for no running timer; clearing the id keeps a second call from killing the timer
    // again.
    if (m_nTimer) {
        m_pOwner->KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    DestroyPages();
    m_pDefaultSelection.reset();
    m_rowCache.clear();
    return TRUE;
}

// ---- data exchange -----------------------------------------------------------------

void CWndDBExt::DoDataExchange(CDataExchange* pDX)
{
    // Moves one field, from the control into the field when m_bSaveAndValidate is set and the
    // other way otherwise. An exchange that the field refuses ends in Fail.
    auto exchange = [&](CType* pField, UINT nCtrlId) {
        CWnd* pControl = pField->GetControlKind() == CTRL_EDIT ? pDX->PrepareEditCtrl(static_cast<int>(nCtrlId))
                                                               : pDX->PrepareCtrl(static_cast<int>(nCtrlId));
        if (!pField->ExchangeControl(pControl, pDX->m_bSaveAndValidate))
            pDX->Fail();
    };
    // A request left by ExchangePending replaces the full run: only that field is moved. It is
    // cleared before it is carried out, so that it is gone even if the exchange leaves by an
    // exception.
    if (m_pPendingField) {
        CType* pField = m_pPendingField;
        const UINT nCtrlId = m_nPendingCtrl;
        m_pPendingField = nullptr;
        m_nPendingCtrl = kNoControl;
        exchange(pField, nCtrlId);
        return;
    }
    if (!m_pRecord)
        return;
    for (WORD i = 0; i < m_pRecord->GetFieldCount(); ++i) {
        CType* pField = m_pRecord->GetField(i);
        const CDBFieldDesc* pDesc = pField->GetFieldDesc();
        // The record list is left out here because UpdateAllData moves it separately through
        // UpdateListData. Fields whose control is not in this window are skipped.
        if (!pDesc || pDesc->nCtrlId == kNoControl || pDesc->nCtrlId == IDC_DB_LIST ||
            !m_pOwner->GetDlgItem(pDesc->nCtrlId))
            continue;
        exchange(pField, pDesc->nCtrlId);
    }
}

// UpdateData takes only a direction, so the single field is passed to DoDataExchange through the
// pending members. With a null pField there is no request, and the exchange covers the whole
// record.
BOOL CWndDBExt::ExchangePending(BOOL bSave, CType* pField, UINT nCtrlId)
{
    m_pPendingField = pField;
    m_nPendingCtrl = pField ? nCtrlId : kNoControl;
    const BOOL bResult = m_pOwner->UpdateData(bSave);
    // A field whose control is missing was never picked up: it must not
    // steer the next exchange.
    m_pPendingField = nullptr;
    m_nPendingCtrl = kNoControl;
    return bResult;
}

BOOL CWndDBExt::UpdateControl(BOOL bSave, UINT nCtrlId)
{
    return ExchangePending(bSave, m_pRecord ? m_pRecord->FindFieldByCtrlId(static_cast<WORD>(nCtrlId)) : nullptr,
                           nCtrlId);
}

// The field is found by its name and nCtrlId alone says where it is exchanged, so the control need
// not be the one in the field's description.
BOOL CWndDBExt::UpdateField(BOOL bSave, UINT nCtrlId, const char* pszFieldName)
{
    return ExchangePending(bSave, m_pRecord ? m_pRecord->FindField(pszFieldName) : nullptr, nCtrlId);
}

BOOL CWndDBExt::UpdateListData(BOOL bSave)
{
    return ExchangePending(bSave, m_pListField, IDC_DB_LIST);
}

// Exchanges the owner's own fields, then the marks or the list field, then the pages, and stops at
// the first failure. Fields exchanged before that keep their new values.
BOOL CWndDBExt::UpdateAllData(BOOL bSave)
{
    if (!m_pOwner->UpdateData(bSave))
        return FALSE;
    if (m_pSelection) {
        if (!ExchangeSelection(bSave))
            return FALSE;
        // Called after the marks were exchanged in either direction, so an override cannot tell
        // loading from saving.
        OnSelectionExchanged();
    } else if (m_pListData && m_pListField && !UpdateListData(bSave)) {
        return FALSE;
    }
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]->UpdateAllData(bSave)) {
            // Brings the failing page to the front, so that the user sees where the exchange
            // stopped.
            ShowPage(static_cast<int>(i));
            return FALSE;
        }
    }
    return TRUE;
}

void CWndDBExt::ReadFieldFromControl(UINT nCtrlId, CType* pField)
{
    CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId));
    if (!pControl || !pField)
        return;
    // Unlike the regular exchange, text that SetText rejects with a CUserException empties the
    // field, and the caller gets no sign of it.
    try {
        pField->SetText(pControl->GetWindowText());
    } catch (const CUserException&) {
        pField->SetEmpty();
    }
}

void CWndDBExt::ReadNamedFieldFromControl(UINT nCtrlId, const char* pszFieldName)
{
    ReadFieldFromControl(nCtrlId, m_pRecord ? m_pRecord->FindField(pszFieldName) : nullptr);
}

// Meant for a field whose description does not lead to this control. BindFieldControls resets a
// field without a control id to CTRL_NONE, so a kind set before InitDialog would be lost.
void CWndDBExt::SetFieldControlKind(UINT nCtrlId, const char* pszFieldName)
{
    CType* pField = m_pRecord ? m_pRecord->FindField(pszFieldName) : nullptr;
    if (CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)); pControl && pField)
        pField->SetControlKind(GetControlKind(pControl));
}

void CWndDBExt::SetFieldMulDiv(const char* pszFieldName, LONGLONG a, LONGLONG b, LONGLONG c)
{
    // The cast of a null pointer gives null, so a missing record, an unknown name and a field that
    // holds no money all end at the return below.
    auto* pField = dynamic_cast<CBaseMoney*>(m_pRecord ? m_pRecord->FindField(pszFieldName) : nullptr);
    if (!pField)
        return;
    // A CCalcError empties the field, so that no earlier amount stays behind; the refresh below
    // follows in both cases.
    try {
        pField->SetValue(MulDivRound64(a, b, c, 0, ROUND_COMMERCIAL));
    } catch (const CCalcError&) {
        pField->SetEmpty();
    }
    const CDBFieldDesc* pDesc = pField->GetFieldDesc();
    if (pDesc)
        UpdateField(FALSE, pDesc->nCtrlId, pszFieldName);
}

// ---- controls ------------------------------------------------------------------------

BYTE CWndDBExt::GetCheckedRadioIndex(UINT nFirstId, UINT nLastId)
{
    // The ids of the group must be consecutive. With ids 100 to 103 and 102 checked, the result is
    // 2; if several are checked, the lowest id counts.
    for (UINT id = nFirstId; id <= nLastId; ++id)
        if (m_pOwner->IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED)
            return static_cast<BYTE>(id - nFirstId);
    // Stands for no checked button, so a group may have at most 255 buttons, with the indexes 0 to
    // 254.
    return 255;
}

void CWndDBExt::CheckRadioIndex(UINT nFirstId, UINT nLastId, BYTE nIndex)
{
    // Every button is written, which removes the old mark. The index 255 from GetCheckedRadioIndex
    // lies outside such a group and clears it, so the two methods fit together.
    for (UINT id = nFirstId; id <= nLastId; ++id)
        m_pOwner->CheckDlgButton(static_cast<int>(id), id == nFirstId + nIndex ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CWndDBExt::EnableControl(UINT nCtrlId, BOOL bEnable)
{
    CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId));
    if (!pControl)
        return FALSE;
    // A disabled control that kept the focus would leave the keyboard without a target, so the
    // focus first moves to OK, or to Cancel where there is no OK.
    if (!bEnable && CWnd::GetFocus() == pControl) {
        CWnd* pTarget = m_pOwner->GetDlgItem(IDOK);
        if (!pTarget)
            pTarget = m_pOwner->GetDlgItem(IDCANCEL);
        // With TRUE as the last argument the first one is a window handle. The message also moves
        // the default button mark, which setting the focus alone would not do.
        if (pTarget)
            m_pOwner->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pTarget->GetSafeHwnd()), TRUE);
    }
    // As in Windows, the result tells whether the control was disabled before; it is no sign of
    // success.
    return pControl->EnableWindow(bEnable);
}

void CWndDBExt::EnableControls(const UINT* pIds, BYTE nCount, BOOL bEnable)
{
    for (BYTE i = 0; i < nCount; ++i)
        EnableControl(pIds[i], bEnable);
}

void CWndDBExt::DisableAllControls()
{
    for (CWnd* pChild : m_pOwner->GetChildren())
        pChild->EnableWindow(FALSE);
}

void CWndDBExt::SetDateControl(UINT nCtrlId, const CDateTime& date)
{
    auto* pPicker = dynamic_cast<CDateTimeCtrl*>(m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)));
    if (!pPicker)
        return;
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(date.m_nYear);
    st.wMonth = date.m_nMonth;
    st.wDay = date.m_nDay;
    pPicker->SetTime(&st);
}

CDateTime CWndDBExt::GetDateControl(UINT nCtrlId)
{
    CDateTime date(-1, -1, -1);  // no valid date
    auto* pPicker = dynamic_cast<CDateTimeCtrl*>(m_pOwner->GetDlgItem(static_cast<int>(nCtrlId)));
    SYSTEMTIME st;
    // Only a valid picker value replaces the -1 parts. A missing control or a picker without a
    // date returns them unchanged, so callers must test the date before using it.
    if (pPicker && pPicker->GetTime(st) == GDT_VALID) {
        date.m_nYear = static_cast<short>(st.wYear);
        date.m_nMonth = st.wMonth;
        date.m_nDay = st.wDay;
    }
    return date;
}

BOOL CWndDBExt::BrowseFolderForControl(const std::string& prompt, UINT nCtrlId)
{
    CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId));
    if (!pControl)
        return FALSE;
    // The present text goes in as the starting path, and the control is changed only after a
    // folder was chosen.
    std::string path = pControl->GetWindowText();
    if (!BrowseForFolder(m_pOwner, prompt, path))
        return FALSE;
    pControl->SetWindowText(path);
    SetFocusTo(pControl);
    return TRUE;
}

BOOL CWndDBExt::BrowseFileForControl(BOOL bOpen, const std::string& title, const std::string& defaultExt,
                                     const std::string& filter, UINT nCtrlId)
{
    CWnd* pControl = m_pOwner->GetDlgItem(static_cast<int>(nCtrlId));
    if (!pControl)
        return FALSE;
    std::string folder = pControl->GetWindowText();
    std::string fileName;
    if (!PromptFileName(m_pOwner, bOpen, title, defaultExt, filter, folder, fileName, FALSE))
        return FALSE;
    // The two parts are joined as they come, so the folder must bring its own trailing separator.
    pControl->SetWindowText(folder + fileName);
    SetFocusTo(pControl);
    return TRUE;
}

std::string CWndDBExt::JoinRowColumns(const std::string& row)
{
    // Turns the tabs between columns into separators and drops empty columns. With a blank as
    // separator, "A, tab, B, tab, tab, C, tab" loses its last tab and becomes "A B C".
    std::string text = row;
    while (!text.empty() && text.back() == '\t')
        text.pop_back();
    std::string separator;
    GetEmptyText(separator);
    size_t lastEnd = 0;  // where the last inserted separator ended
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', tab)) {
        // A tab right behind the last separator, or at the very start where lastEnd is still 0,
        // belongs to an empty column and is removed without a new separator.
        if (tab == lastEnd) {
            text.erase(tab, 1);
        } else {
            text.replace(tab, 1, separator);
            // The search goes on behind the inserted text, so a separator that contains a tab is
            // not replaced again.
            tab += separator.size();
            lastEnd = tab;
        }
    }
    return text;
}

// ---- buttons and the deferred update ------------------------------------------------

CListWrapper CWndDBExt::GetRecordList()
{
    // Zero in m_nListKind counts as a list view.
    return CListWrapper(m_pOwner->GetDlgItem(IDC_DB_LIST), m_nListKind ? m_nListKind : CTRL_LISTVIEW);
}

void CWndDBExt::UpdateControls(BOOL bMoveFocus)
{
    CWnd* pList = m_pOwner->GetDlgItem(IDC_DB_LIST);
    if (!pList)
        return;
    CListWrapper list = GetRecordList();
    // Must be set before UpdateButtons, since IsCommandEnabled reads it.
    m_bRowActive = IsRowActive(list, list.GetCurSel());
    UpdateButtons();
    if (bMoveFocus)
        SetFocusTo(pList);
}

BOOL CWndDBExt::IsRowActive(CListWrapper& list, int nRow)
{
    if (!m_pSelection)
        return nRow != -1;
    // In a selection list the marks count and not the current row. With check boxes the remembered
    // keys count too, even when the list itself reports no selection.
    return list.HasSelection() || (m_bCheckBoxes && !m_checkedKeys.empty());
}

void CWndDBExt::OnUpdateButtons(DWORD)
{
    // Clearing the flag tells UpdateButtons that no override took the buttons over.
    m_bButtonsHandled = FALSE;
}

void CWndDBExt::UpdateButtons()
{
    // The call with 0 is a probe: the base version clears the flag, an override that does not call
    // the base leaves it set. Such an override is then called again with the real state, so it
    // runs twice per update and must bear the first call with 0.
    m_bButtonsHandled = TRUE;
    OnUpdateButtons(0);
    if (m_bButtonsHandled) {
        // The dialog took its buttons over.
        OnUpdateButtons(m_bRowActive);
        return;
    }
    // In a selection list only OK is switched, and it needs at least one mark.
    if (m_pSelection) {
        EnableControl(IDOK, IsCommandEnabled(IDOK));
        return;
    }
    for (UINT id : {IDC_DB_NEW, IDC_DB_EDIT, IDC_DB_DELETE})
        EnableControl(id, IsCommandEnabled(id));
}

BOOL CWndDBExt::IsCommandEnabled(UINT nCommand)
{
    switch (nCommand) {
    case IDOK:
        return m_pSelection ? m_bRowActive : TRUE;
    case IDC_DB_NEW:
        return m_pSelection ? FALSE : TRUE;
    case IDC_DB_EDIT:
    case IDC_DB_DELETE:
        return m_pSelection ? FALSE : m_bRowActive;
    case IDC_DB_DELETE_ALL:
        return CanDeleteAll();
    // Commands without a case count as enabled, so a new command that needs a current row must get
    // its own case above.
    default:
        return TRUE;
    }
}

void CWndDBExt::SetFocusTo(CWnd* pWnd)
{
    if (!pWnd)
        return;
    // The message keeps the dialog's default button in step with the focus; SetFocus then sets the
    // focus directly.
    m_pOwner->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), TRUE);
    pWnd->SetFocus();
}

void CWndDBExt::PostListUpdate()
{
    // Several changes in a row lead to one update: further requests are dropped until
    // OnListUpdateMessage or FlushListUpdate clears the flag.
    if (m_bUpdatePending)
        return;
    m_bUpdatePending = TRUE;
    m_pOwner->PostMessage(WM_DB_LISTUPDATE, 0, 0);
}

void CWndDBExt::FlushListUpdate()
{
    // Carries out a waiting update at once. The posted message stays in the queue, so OnListUpdate
    // runs once more when it arrives.
    if (!m_bUpdatePending)
        return;
    m_bUpdatePending = FALSE;
    OnListUpdate();
}

void CWndDBExt::OnListUpdate()
{
    UpdateControls(TRUE);
}

LRESULT CWndDBExt::OnListUpdateMessage()
{
    // Cleared before the update runs, so that a change made during it can post a new one.
    m_bUpdatePending = FALSE;
    OnListUpdate();
    return 0;
}

// ---- the parts of the record list still at their plain default ----------------------------

// The list sorts its own rows by the cell texts of the column; the rows are
// not read again.
void CWndDBExt::SortByColumn(int nColumn)
{
    CProgressGuard guard;
    if (nColumn == m_nSortColumn) {
        m_bSortAscending = !m_bSortAscending;
    } else {
        m_nSortColumn = nColumn;
        m_bSortAscending = TRUE;
    }
    auto* pList = dynamic_cast<CListCtrl*>(m_pOwner->GetDlgItem(IDC_DB_LIST));
    // The column and direction are already stored here, so an empty or missing list still
    // remembers them for ReapplySort.
    if (!pList || pList->GetItemCount() == 0)
        return;
    std::vector<ListSortCell> cells;
    cells.reserve(static_cast<std::size_t>(pList->GetItemCount()));
    // Each text is paired with its row's item data, because SortItems hands the comparison the
    // item data of two rows and not their positions.
    for (int nRow = pList->GetItemCount() - 1; nRow >= 0; --nRow)
        cells.push_back({pList->GetItemData(nRow), pList->GetItemText(nRow, nColumn)});
    ListSortContext context;
    PrepareListSort(context, cells, m_bSortAscending, ListViewGetColumnFormat(pList, nColumn) == LVCFMT_RIGHT);
    // The comparison reads the local context through a pointer, which works because SortItems
    // returns only when the sorting is done.
    pList->SortItems([&context](LPARAM item1, LPARAM item2) {
        return CompareListCells(item1, item2, reinterpret_cast<LPARAM>(&context));
    });
    // Sorting can carry the current row out of view, so it is scrolled back in.
    const int nCurrent = ListViewGetCurSel(pList);
    if (nCurrent >= 0)
        pList->EnsureVisible(nCurrent, FALSE);
}

// Sets the state without sorting; ReapplySort carries it out. Calling SortByColumn directly with
// the same column would reverse the direction set here.
void CWndDBExt::SetInitialSort(int nColumn, BOOL bDescending)
{
    m_nSortColumn = nColumn;
    m_bSortAscending = !bDescending;
}

// SortByColumn inverts the direction on the same column and starts a new
// column ascending; the stored state is set so that it lands on the same
// column in the same direction.
void CWndDBExt::ReapplySort()
{
    // The value -1 means that no sort was chosen, and the rows keep their order.
    if (m_nSortColumn == -1)
        return;
    const int nColumn = m_nSortColumn;
    // For column 2 ascending the stored column becomes -1, so SortByColumn takes 2 as new and
    // sorts ascending. For column 2 descending the flag becomes TRUE and SortByColumn turns it
    // back to FALSE.
    if (m_bSortAscending)
        m_nSortColumn = -1;
    else
        m_bSortAscending = TRUE;
    SortByColumn(nColumn);
}
