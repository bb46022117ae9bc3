/*
 * Routes commands, keys and menu messages of a top-level frame and lays out its bars. Commands and
 * their updates try the active view, the frame and the application in turn, and the first taker
 * ends the search. PreTranslateMessage turns keys into WM_COMMAND after IsCommandEnabled has asked
 * along the same route; DefWindowProc handles menu, idle, size and close messages.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/ui/Afx.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr LONG kStatusBarHeight = 22;

}  // namespace

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    return m_pApp && m_pApp->OnCmdMsg(id, code);
}

BOOL CFrameWnd::OnUpdateCmdUI(CCmdUI* ui)
{
    if (m_pActiveView && m_pActiveView->OnUpdateCmdUI(ui))
        return TRUE;
    if (CWnd::OnUpdateCmdUI(ui))
        return TRUE;
    return m_pApp && m_pApp->OnUpdateCmdUI(ui);
}

BOOL CFrameWnd::HasCommandHandler(UINT id, UINT code)
{
    return (m_pActiveView && m_pActiveView->HasCommandHandler(id, code)) || CWnd::HasCommandHandler(id, code) ||
           (m_pApp && m_pApp->HasCommandHandler(id, code));
}

BOOL CFrameWnd::IsCommandEnabled(UINT id)
{
    CCmdUI ui(id);
    ui.DoUpdate(this, TRUE);
    // When no update handler said anything about the state, GetEnabled is empty and the command
    // counts as enabled.
    return ui.GetEnabled().value_or(true);
}

BOOL CFrameWnd::SetMenu(CMenu* menu)
{
    m_pMenu = menu;
    DrawMenuBar();
    return TRUE;
}

void CFrameWnd::DrawMenuBar()
{
    Changed(WindowChange::Menu);
}

BOOL CFrameWnd::LoadAccelTable(UINT id)
{
    // An unknown id also drops the table loaded before, leaving the frame without accelerators.
    m_pAccel = FindAcceleratorTable(id);
    return m_pAccel != nullptr;
}

std::vector<CToolBar*> CFrameWnd::GetToolBars() const
{
    std::vector<CToolBar*> bars;
    for (CWnd* child : GetChildren())
        if (auto* bar = dynamic_cast<CToolBar*>(child))
            bars.push_back(bar);
    return bars;
}

void CFrameWnd::SetMessageText(const std::string& text)
{
    if (CStatusBar* bar = GetStatusBar())
        bar->SetPaneText(0, text);
}

void CFrameWnd::RecalcLayout()
{
    CRect client = GetClientRect();
    LONG top = 0;
    // Toolbars are stacked in child order at full width, each keeping its height: two of height 28
    // take 0 to 28 and 28 to 56.
    for (CToolBar* bar : GetToolBars()) {
        LONG height = bar->GetWindowRect().Height();
        bar->MoveWindow(CRect(0, top, client.Width(), top + height));
        top += height;
    }
    if (CStatusBar* bar = GetStatusBar())
        bar->MoveWindow(CRect(0, client.Height() - kStatusBarHeight, client.Width(), client.Height()));
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // WM_SYSKEYDOWN is let through for combinations with Alt. A disabled frame takes no keys.
    if ((msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) || !IsWindowEnabled())
        return FALSE;
    const int vk = static_cast<int>(msg->wParam);
    WORD command = m_pAccel ? FindAcceleratorCommand(*m_pAccel, vk) : 0;
    if (command == 0 && msg->message == WM_KEYDOWN && vk == VK_F1 && !GetHost().IsKeyDown(VK_CONTROL) &&
        !GetHost().IsKeyDown(VK_SHIFT))
        command = ID_HELP;
    if (command == 0)
        return FALSE;
    // The key is used up even when the command is disabled, so it does not reach the focused
    // window as well. The high word 1 marks the command as coming from an accelerator.
    if (IsCommandEnabled(command))
        SendMessage(WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return TRUE;
}

void CFrameWnd::OnMenuSelect(UINT id, UINT flags, LPARAM menu)
{
    // This test has to come first: 0xFFFF also contains the MF_POPUP and MF_SEPARATOR bits, and
    // the next branch would blank the pane.
    if (flags == 0xFFFF && menu == 0)
        SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE));  // the menu closed
    else if (id == 0 || (flags & (MF_POPUP | MF_SEPARATOR)))
        SetMessageText(std::string());
    else
        SetMessageText(GetCommandPrompt(id));
}

void CFrameWnd::OnClose()
{
    if (m_lpfnCloseProc) {
        auto close = m_lpfnCloseProc;  // the procedure may remove itself
        close(this);
        return;
    }
    // Asked before the window is destroyed; afterwards only this flag and the frame's address are
    // used, none of its members.
    const bool isMain = AfxGetMainWnd() == this;
    DestroyWindow();
    if (isMain) {
        AfxSetMainWnd(nullptr);
        // Both main window pointers are cleared so that neither is left on the destroyed frame;
        // the application's only when it points here.
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
            app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
}

LRESULT CFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETMESSAGESTRING: {
        // A string id in wParam wins over a text pointer in lParam; with both 0 the pane is
        // emptied.
        std::string text = wParam ? AfxLoadString(static_cast<UINT>(wParam))
                                  : (lParam ? std::string(reinterpret_cast<const char*>(lParam)) : "");
        SetMessageText(text);
        return 0;
    }
    case WM_INITMENUPOPUP:
        // wParam carries the address of the CMenu object itself.
        if (wParam)
            reinterpret_cast<CMenu*>(wParam)->UpdateItems(this);
        return 0;
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), lParam);
        return 0;
    case WM_IDLEUPDATECMDUI:
        for (CToolBar* bar : GetToolBars())
            bar->OnUpdateCmdUI(this);
        return 0;
    case WM_SIZE:
        RecalcLayout();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
