/*
 * Runs the modeless status window around a long operation. CreateModeless disables the main window
 * and shows the dialog, SetTexts refreshes its lines, and CloseModeless or the destructor enables
 * the main window again and destroys the dialog. OnCancel merely sets a flag, which the operation
 * reads through IsCancelled.
 */
#include "util/StatusDlg.h"

#include "platform/ui/Afx.h"
#include "util/MessageBox.h"

namespace {

// clang-format off
const DialogTemplate kStatusDlg{IDD_STATUSDLG, "", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 240, 92, {
    {IDC_STATUS_TEXT1,     "Static", "",          SS_LEFT,      8,  8, 224, 10},
    {IDC_STATUS_TEXT1 + 1, "Static", "",          SS_LEFT,      8, 20, 224, 10},
    {IDC_STATUS_TEXT1 + 2, "Static", "",          SS_LEFT,      8, 32, 224, 10},
    {IDC_STATUS_TEXT1 + 3, "Static", "",          SS_LEFT,      8, 44, 224, 10},
    {IDCANCEL,             "Button", "Abbrechen", WS_TABSTOP,  95, 70,  50, 14},
}};
// clang-format on

void EnableMainWindow(BOOL bEnable)
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->EnableWindow(bEnable);
}

}  // namespace

void CenterOverParent(CWnd& window, CWnd* pParent)
{
    CWnd* pOwner = pParent ? pParent->GetTopLevelParent() : nullptr;
    if (pOwner == nullptr)
        return;
    const CRect owner = pOwner->GetWindowRect();
    const CRect self = window.GetWindowRect();
    // An owner at left 100 with width 800 and a dialog of width 300 give 100 + (800 - 300) / 2 =
    // 350.
    const LONG left = owner.left + (owner.Width() - self.Width()) / 2;
    const LONG top = owner.top + (owner.Height() - self.Height()) / 2;
    window.MoveWindow(CRect(left, top, left + self.Width(), top + self.Height()));
}

CStatusDlg::CStatusDlg(CWnd* pParent) : CDialog(IDD_STATUSDLG, pParent), m_pParent(pParent) {}

CStatusDlg::~CStatusDlg()
{
    EnableMainWindow(TRUE);
    DestroyWindow();
}

BOOL CStatusDlg::CreateModeless()
{
    EnableMainWindow(FALSE);
    RegisterDialogTemplate(kStatusDlg);
    if (!Create(IDD_STATUSDLG, m_pParent))
        return FALSE;
    // The template lacks WS_VISIBLE, so the window stays hidden until this call, when OnInitDialog
    // has already centred it.
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CStatusDlg::CloseModeless()
{
    // Enabled before the dialog goes, since Windows would activate some other window if the main
    // window were still disabled then.
    EnableMainWindow(TRUE);
    DestroyWindow();
}

BOOL CStatusDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(AfxGetAppName());
    CenterOverParent(*this, m_pParent);
    return TRUE;
}

void CStatusDlg::SetTexts(const char* pszText1, const char* pszText2, const char* pszText3, const char* pszText4)
{
    const char* texts[] = {pszText1, pszText2, pszText3, pszText4};
    for (int i = 0; i < 4; ++i)
        if (texts[i])
            SetDlgItemText(static_cast<int>(IDC_STATUS_TEXT1) + i, texts[i]);
}

void CStatusDlg::OnCancel()
{
    // The base OnCancel is not called, as it would end the dialog. No is the default button, so a
    // stray Enter lets the operation go on.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie den Vorgang abbrechen wollen?") == IDYES)
        m_bCancel = TRUE;
}
