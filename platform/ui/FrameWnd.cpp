#include "platform/ui/FrameWnd.h"

#include "platform/ui/Afx.h"
#include "platform/ui/WinApp.h"

BOOL CFrameWnd::Create(const std::string& title, const CRect& rect)
{
    if (!CreateEx(0, "Frame", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, rect, nullptr, 0))
        return FALSE;
    return m_statusBar.Create(this);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    return m_pApp && m_pApp->OnCmdMsg(id, code);
}

void CFrameWnd::OnClose()
{
    const bool isMain = AfxGetMainWnd() == this;
    DestroyWindow();
    if (isMain) {
        AfxSetMainWnd(nullptr);
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
            app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
}

LRESULT CFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        OnClose();
        return 0;
    }
    if (message == WM_SETMESSAGESTRING) {
        if (CStatusBar* bar = GetStatusBar()) {
            std::string text = wParam ? AfxLoadString(static_cast<UINT>(wParam))
                                      : (lParam ? std::string(reinterpret_cast<const char*>(lParam)) : "");
            bar->SetPaneText(0, text);
        }
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

std::string AfxLoadString(UINT id)
{
    return id == AFX_IDS_IDLEMESSAGE ? "Bereit" : std::string();
}
