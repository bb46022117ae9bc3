// CSplashWnd: the program's picture with the version line, over the
// information record (table 206, its "Version" in static 1011). Shown
// modeless while the main frame is created, until the start-up or the
// opening of the database closes it, and modal as the information box.
//
// A modal one closes (as OK) on a left or right button release, on Escape
// or Return (pressed or released) and on a released space bar; a modeless
// one ignores mouse and keys and goes with CloseSplashWindow. With
// auto-close, timer 2 closes either kind after 7 seconds. At most one exists
// at a time.
#pragma once

#include "platform/ui/Dialog.h"

class CDBData;
class CPaintDC;

inline constexpr UINT IDD_SPLASH = 206;
inline constexpr UINT IDC_SPLASH_VERSION = 1011;
inline constexpr int kSplashWidth = 640;
inline constexpr int kSplashHeight = 400;
inline constexpr UINT_PTR kSplashTimer = 2;
inline constexpr UINT kSplashTimeout = 7000;
// The colour of the texts on the picture.
inline constexpr COLORREF kSplashText = RGB(3, 76, 121);

class CSplashWnd : public CDialog {
public:
    CSplashWnd(CDBData* pInfo, BOOL bAutoClose);
    ~CSplashWnd() override;

    BOOL m_bModal = TRUE;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { EndDialog(IDOK); }
    void OnCancel() override { EndDialog(IDOK); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CPaintDC& dc) override;
    void OnTimer(UINT_PTR id) override;

private:
    void Close();
    CDBData* m_pInfo;
    BOOL m_bAutoClose;
    UINT_PTR m_nTimer = 0;
};

// Shows the splash window unless one exists: modal (returns when it closed)
// or modeless over the parent.
void ShowSplashWindow(BOOL bModal, CDBData* pInfo, CWnd* pParent, BOOL bAutoClose);
// Closes the splash window, if there is one.
void CloseSplashWindow();
// The splash window that exists, or null.
CSplashWnd* GetSplashWindow();
