// CFrameWnd: a top-level frame with a menu bar, toolbars, a status bar and
// accelerators; the application's main frame derives from it.
//
// - Commands reaching the frame go first to the active view (which passes
//   them on to its document), then to the frame's own handlers, then to the
//   application; the update route and the question whether anybody takes a
//   command go the same way.
// - A popup of the menu is brought up to date (WM_INITMENUPOPUP) right
//   before it opens; the toolbars on every idle pass (WM_IDLEUPDATECMDUI).
// - A key pressed while the frame or a window inside it has the focus is
//   looked up in the accelerator table; a match sends its command (code 1),
//   but only while the command is enabled, and the key is taken either way.
//   F1 that no accelerator takes asks for help: command ID_HELP.
// - The status bar's first pane shows the prompt of the highlighted menu
//   item (WM_MENUSELECT) and the idle text "Bereit" when the menu closes, or
//   any text asked for with WM_SETMESSAGESTRING.
// - WM_CLOSE runs the close procedure of a print preview while one is
//   installed; otherwise the frame is destroyed, and when it was the main
//   window the program's message loop is asked to end (exit code 0).
#pragma once

#include "platform/ui/Menu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/ToolBar.h"

#include <functional>

class CFrameWnd : public CWnd {
public:
    virtual CStatusBar* GetStatusBar() { return m_statusBar.GetSafeHwnd() ? &m_statusBar : nullptr; }
    void SetActiveView(CCmdTarget* view) { m_pActiveView = view; }
    void SetAppTarget(CCmdTarget* app) { m_pApp = app; }
    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnUpdateCmdUI(CCmdUI* ui) override;
    BOOL HasCommandHandler(UINT id, UINT code = 0) override;
    // Whether the command would run now: its update handler enables it, or
    // nobody updates it and somebody takes it.
    BOOL IsCommandEnabled(UINT id);

    // The menu bar shows this menu (not owned; null: none). DrawMenuBar
    // shows changes of its items.
    BOOL SetMenu(CMenu* menu);
    CMenu* GetMenu() const { return m_pMenu; }
    void DrawMenuBar();
    BOOL LoadAccelTable(UINT id);
    const std::vector<ACCEL>* GetAccelTable() const { return m_pAccel; }
    // The toolbars of the frame (its toolbar children).
    std::vector<CToolBar*> GetToolBars() const;

    void SetMessageText(const std::string& text);
    // Lays out toolbars (top) and status bar (bottom) over the client area.
    virtual void RecalcLayout();

    BOOL PreTranslateMessage(MSG* msg) override;

    // Installed by a print preview while it shows: closing the frame closes
    // the preview instead.
    std::function<void(CFrameWnd*)> m_lpfnCloseProc;

protected:
    // WM_CLOSE: the preview's close procedure, or the frame is destroyed
    // and, for the main window, the quit of the message loop posted.
    virtual void OnClose();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMenuSelect(UINT id, UINT flags, LPARAM menu);

    CStatusBar m_statusBar;
    CCmdTarget* m_pActiveView = nullptr;
    CCmdTarget* m_pApp = nullptr;
    CMenu* m_pMenu = nullptr;
    const std::vector<ACCEL>* m_pAccel = nullptr;
};
