/*
 * Lays out and drives the modeless progress window of a long copy. CreateModeless registers the
 * template and creates the window, OnInitDialog then locks the parent, and the destructor unlocks
 * it. SetFiles may be called again for each new pair of files. Cancelling sets a flag that the
 * running work has to read through IsCancelled.
 */
#include "document/CopyStatusDlg.h"

#include "platform/ui/DialogTemplate.h"
#include "util/MessageBox.h"
#include "util/StatusDlg.h"

namespace {

// clang-format off
const DialogTemplate kCopyStatusDlg{IDD_COPYSTATUS, "Status", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 260, 110, {
    {0xFFFF,                   "Button", "",            BS_GROUPBOX,   6,  4, 248, 80},
    {IDC_COPYSTATUS_ANIMATION, "Static", "",            SS_LEFT,      12, 14, 236, 30},
    {0xFFFF,                   "Static", "von",         SS_LEFT,      12, 50,  24, 10},
    {IDC_COPYSTATUS_FROM,      "Static", "",            SS_LEFT,      40, 50, 208, 10},
    {0xFFFF,                   "Static", "nach",        SS_LEFT,      12, 66,  24, 10},
    {IDC_COPYSTATUS_TO,        "Static", "",            SS_LEFT,      40, 66, 208, 10},
    {IDCANCEL,                 "Button", "&Abbrechen",  WS_TABSTOP,  105, 90,  50, 14},
}};
// clang-format on

}  // namespace

CCopyStatusDlg::CCopyStatusDlg(CWnd* pParent) : CDialog(IDD_COPYSTATUS, pParent), m_pParent(pParent) {}

CCopyStatusDlg::~CCopyStatusDlg()
{
    // Only a parent that OnInitDialog disabled is enabled again, and this happens before the
    // window goes, so that the focus can return to it.
    if (m_bDisabledParent && m_pParent) {
        m_pParent->EnableWindow(TRUE);
        m_pParent->SetFocus();
    }
    DestroyWindow();
}

BOOL CCopyStatusDlg::CreateModeless()
{
    RegisterDialogTemplate(kCopyStatusDlg);
    if (!Create(IDD_COPYSTATUS, m_pParent))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CCopyStatusDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOverParent(*this, m_pParent);
    // A parent found disabled was locked by someone else and must stay so; m_bDisabledParent then
    // remains FALSE.
    if (m_pParent && m_pParent->IsWindowEnabled()) {
        m_pParent->EnableWindow(FALSE);
        m_bDisabledParent = TRUE;
    }
    return TRUE;
}

void CCopyStatusDlg::SetFiles(const std::string& from, const std::string& to)
{
    SetDlgItemText(IDC_COPYSTATUS_FROM, from);
    SetDlgItemText(IDC_COPYSTATUS_TO, to);
}

void CCopyStatusDlg::OnCancel()
{
    // "No" is the default button. CDialog::OnCancel is not called, so the window stays, and
    // nothing resets the flag once it is set.
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    "Sind Sie sicher, dass Sie den Vorgang abbrechen wollen?") == IDYES)
        m_bCancel = TRUE;
}
