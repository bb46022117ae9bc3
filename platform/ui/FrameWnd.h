// CFrameWnd: a top-level frame with a status bar. It shows the framework's
// idle text ("Bereit") in pane 0 when asked with WM_SETMESSAGESTRING and
// string 57345; the application's main frame derives from it. Commands
// reaching the frame go first to the active view (which passes them on to
// its document), then to the frame's own handlers, then to the application.
// Closing the main frame destroys it and ends the message loop.
#pragma once

#include "platform/ui/StatusBar.h"

class CFrameWnd : public CWnd {
public:
    BOOL Create(const std::string& title, const CRect& rect = CRect(0, 0, 1024, 768));
    virtual CStatusBar* GetStatusBar() { return m_statusBar.GetSafeHwnd() ? &m_statusBar : nullptr; }
    void SetActiveView(CCmdTarget* view) { m_pActiveView = view; }
    CCmdTarget* GetActiveView() const { return m_pActiveView; }
    void SetAppTarget(CCmdTarget* app) { m_pApp = app; }
    BOOL OnCmdMsg(UINT id, UINT code) override;

protected:
    // WM_CLOSE: destroys the frame; for the main window it also posts the
    // quit of the message loop (exit code 0).
    virtual void OnClose();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CStatusBar m_statusBar;
    CCmdTarget* m_pActiveView = nullptr;
    CCmdTarget* m_pApp = nullptr;
};

// The framework's own strings by id ("Bereit" for 57345); empty if unknown.
std::string AfxLoadString(UINT id);
