/*
 * Ties a modal dialog to the record binding of CWndDBExt. The constructors bind the messages,
 * DoModalEx makes sure a template exists and starts the modal loop, and OnInitDialog lets
 * InitDialog decide whether the dialog comes up. From then on commands and notifications arrive
 * through the handlers of BindMessages, and the list commands end in the matching CWndDBExt
 * operation. OK runs through CloseDialog, which can refuse; Cancel runs through EndDialogSaving,
 * which asks nothing.
 */
#include "forms/DBDlg.h"

#include "db/DBData.h"
#include "forms/DBPageDlg.h"
#include "forms/DataTemplates.h"

CDBDlg::CDBDlg(CDBData* pRecord, CWnd* pParent, BOOL bTransactions, BOOL bCounterTracking, BOOL bChildrenInMemory)
    : CDialog(pRecord ? pRecord->GetTableId() : 0, pParent),
      CWndDBExt(this, pRecord, bTransactions, bCounterTracking, bChildrenInMemory, nullptr),
      m_nHelpId(m_templateId)
{
    // The handlers capture this and make the virtual call when a message arrives, so binding in
    // the base constructor still reaches the overrides of a derived dialog.
    BindMessages();
}

CDBDlg::CDBDlg(CDBData* pRecord, CNrSelection* pSelection, CWnd* pParent, BOOL bCounterTracking)
    : CDialog(pRecord ? pRecord->GetTableId() : 0, pParent),
      CWndDBExt(this, pRecord, TRUE, bCounterTracking, FALSE, pSelection),
      m_nHelpId(m_templateId)
{
    BindMessages();
}

CDBDlg::~CDBDlg()
{
    // Inside the destructor this call resolves to CDBDlg::DestroyWindow: the derived part is
    // already gone, and an override there no longer runs.
    DestroyWindow();
}

// The message map. Commands call the virtual operations, so a dialog changes
// a command by overriding its operation.
void CDBDlg::BindMessages()
{
    HandleNotify(IDC_DB_TAB, TCN_SELCHANGE, [this](NMHDR*) -> LRESULT {
        OnSelchangeTab();
        return 0;
    });
    HandleCommand(IDC_DB_NEW, BN_CLICKED, [this] { OnNewRecord(); });
    HandleCommand(IDC_DB_EDIT, BN_CLICKED, [this] { OnEditRecord(); });
    HandleCommand(IDC_DB_DELETE, BN_CLICKED, [this] { OnDeleteRecord(); });
    HandleCommand(IDC_DB_DELETE_ALL, BN_CLICKED, [this] { OnDeleteAll(); });
    HandleMessage(WM_DB_LISTUPDATE, [this](WPARAM, LPARAM) { return OnListUpdateMessage(); });
    for (UINT nCode : {LVN_ITEMCHANGED, NM_DBLCLK, LVN_COLUMNCLICK, NM_RCLICK})
        HandleNotify(IDC_DB_LIST, nCode, [this](NMHDR* pHdr) { return OnListNotify(pHdr); });
    HandleCommand(IDC_DB_SEARCH, EN_CHANGE, [this] { OnSearchChanged(); });
    HandleCommand(ID_EDIT_CUT, BN_CLICKED, [this] { OnEditCut(); });
    HandleCommand(ID_EDIT_COPY, BN_CLICKED, [this] { OnEditCopy(); });
    HandleCommand(ID_EDIT_PASTE, BN_CLICKED, [this] { OnEditPaste(); });
    HandleCommand(ID_EDIT_COPY_ALL, BN_CLICKED, [this] { OnEditCopyAll(); });
    HandleCommand(IDC_DB_MARK_ALL, BN_CLICKED, [this] { OnMarkAll(); });
    HandleCommand(IDC_DB_MARK_NONE, BN_CLICKED, [this] { OnMarkNone(); });
    HandleCommand(IDC_DB_STANDARD, BN_CLICKED, [this] { OnStandard(); });
    HandleCommand(ID_CONTEXT_HELP, BN_CLICKED, [this] { OnContextHelp(); });
    HandleMessage(WM_HELP, [this](WPARAM, LPARAM lParam) {
        return static_cast<LRESULT>(OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)));
    });
}

BOOL CDBDlg::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    // OnDestroy runs while the window still exists, and FALSE from it keeps the window. The handle
    // check above makes a repeated call, such as the one from the destructor, end before
    // OnDestroy.
    return OnDestroy() && CDialog::DestroyWindow();
}

void CDBDlg::DoDataExchange(CDataExchange* pDX)
{
    CWndDBExt::DoDataExchange(pDX);
}

BOOL CDBDlg::PreTranslateMessage(MSG* pMsg)
{
    return CWndDBExt::PreTranslateMessage(pMsg) || CDialog::PreTranslateMessage(pMsg);
}

BOOL CDBDlg::OnInitDialog()
{
    if (InitDialog()) {
        SetInitialised();
        return TRUE;
    }
    // A failed InitDialog looks like a cancel to the caller of DoModal, and SetInitialised is not
    // reached.
    EndDialog(IDCANCEL);
    return FALSE;
}

void CDBDlg::OnOK()
{
    // IDOK can arrive without an OK button, from the Enter key or from OnCancel; the dialog then
    // stays open.
    if (GetDlgItem(IDOK))
        CloseDialog(IDOK);
}

void CDBDlg::OnCancel()
{
    // Without a Cancel button, Escape and the close box count as OK, so the input is read and
    // checked first. With neither button nothing happens.
    if (!GetDlgItem(IDCANCEL)) {
        OnOK();
        return;
    }
    EndDialogSaving(IDCANCEL);
}

// The timer id is not looked at, so a derived dialog with timers of its own has to sort them out
// before calling this.
void CDBDlg::OnTimer(UINT_PTR)
{
    OnRefreshTimer();
}

BOOL CDBDlg::CanClose()
{
    return TRUE;
}

void CDBDlg::OnNewRecord()
{
    NewRecord();
}

void CDBDlg::OnEditRecord()
{
    EditRecord();
}

void CDBDlg::OnDeleteRecord()
{
    DeleteRecord();
}

void CDBDlg::OnDeleteAll()
{
    DeleteAllRecords(FALSE);
}

void CDBDlg::OnEditCut()
{
    CutRecord();
}

void CDBDlg::OnEditCopy()
{
    CopyRecord();
}

void CDBDlg::OnEditPaste()
{
    PasteRecord();
}

void CDBDlg::OnEditCopyAll()
{
    CopyAllRecords();
}

void CDBDlg::OnMarkAll()
{
    MarkAll();
}

void CDBDlg::OnMarkNone()
{
    MarkNone();
}

void CDBDlg::OnStandard()
{
    RestoreDefaultSelection();
}

INT_PTR CDBDlg::DoModalEx(int nTemplateId, int nHelpId)
{
    // The help id follows the template first and is replaced afterwards: DoModalEx(500) gives help
    // id 500, DoModalEx(500, 7) shows template 500 with help id 7.
    if (nTemplateId != -1) {
        m_templateId = static_cast<UINT>(nTemplateId);
        m_nHelpId = m_templateId;
    }
    if (nHelpId != -1)
        m_nHelpId = static_cast<UINT>(nHelpId);
    // Must come before DoModal, so that a template made from the table registry is already
    // registered when the dialog is created.
    EnsureDataTemplate(static_cast<WORD>(m_templateId));
    return DoModal();
}

BOOL CDBDlg::CloseDialog(INT_PTR nResult)
{
    // Reading comes first so that the CanClose checks see the new values. If one of them refuses,
    // the dialog stays open and the record keeps what was read.
    if (!UpdateAllData(TRUE))
        return FALSE;
    for (int i = 0; i < GetPageCount(); ++i)
        if (!GetPage(i)->CanClose())
            return FALSE;
    if (!CanClose())
        return FALSE;
    SaveLayoutsOnClose();
    EndDialog(nResult);
    return TRUE;
}

void CDBDlg::EndDialogSaving(INT_PTR nResult)
{
    SaveLayoutsOnClose();
    EndDialog(nResult);
}
