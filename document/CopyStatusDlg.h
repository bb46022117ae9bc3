// CCopyStatusDlg: the modeless window of a running backup or restore. It
// names the file copied from ("von") and the file copied to ("nach") and
// offers "&Abbrechen", which asks whether to stop and, on Yes, sets the
// cancel flag the archive engine polls; the window stays open either way.
// While it exists it keeps the main window disabled (when it found it
// enabled) and gives it back enabled and active when it goes.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

constexpr UINT IDD_COPYSTATUS = 168;
constexpr UINT IDC_COPYSTATUS_ANIMATION = 1530;
constexpr UINT IDC_COPYSTATUS_FROM = 1531;
constexpr UINT IDC_COPYSTATUS_TO = 1532;

class CCopyStatusDlg : public CDialog {
public:
    explicit CCopyStatusDlg(CWnd* pParent);
    ~CCopyStatusDlg() override;

    BOOL CreateModeless();
    void SetFiles(const std::string& from, const std::string& to);
    BOOL IsCancelled() const { return m_bCancel; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    CWnd* m_pParent;
    BOOL m_bCancel = FALSE;
    BOOL m_bDisabledParent = FALSE;
};
