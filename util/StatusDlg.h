// CStatusDlg: the modeless status window of a long operation that has a
// parent window. It shows up to four caption lines and a Cancel button;
// Cancel asks whether to stop and, on Yes, sets the cancel flag that the
// operation polls; the dialog stays open either way. The main window is
// disabled while the dialog exists.
#pragma once

#include "platform/ui/Dialog.h"

constexpr UINT IDD_STATUSDLG = 30100;
constexpr UINT IDC_STATUS_TEXT1 = 30101;  // the four lines are 30101 to 30104

// Moves a window to the middle of its parent's top-level window (nothing
// without a parent).
void CenterOverParent(CWnd& window, CWnd* pParent);

class CStatusDlg : public CDialog {
public:
    explicit CStatusDlg(CWnd* pParent);
    ~CStatusDlg() override;

    BOOL CreateModeless();
    void CloseModeless();
    // Shows the given lines; a null line stays as it is.
    void SetTexts(const char* pszText1, const char* pszText2 = nullptr, const char* pszText3 = nullptr,
                  const char* pszText4 = nullptr);
    BOOL IsCancelled() const { return m_bCancel; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CWnd* m_pParent;
    BOOL m_bCancel = FALSE;
};
