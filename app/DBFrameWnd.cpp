/*
 * Builds the main window and keeps its caption in step with the document. LoadFrame creates the
 * bare window and then calls OnCreate, which adds menu, toolbar, accelerators and status bar from
 * the same resource id; a failure there destroys the window again. The document is only pointed to
 * and may be null, in which case the caption is the frame title alone.
 */
#include "app/DBFrameWnd.h"

#include "app/DBWinApp.h"
#include "platform/ui/Afx.h"

#include <vector>

namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

}  // namespace

CDBFrameWnd::CDBFrameWnd() : m_strTitle(AfxGetAppName()) {}

CDBFrameWnd::~CDBFrameWnd()
{
    // The window goes first, while the menu, toolbar and status bar members it uses still exist.
    DestroyWindow();
}

BOOL CDBFrameWnd::LoadFrame(UINT nResourceId)
{
    // Stored before OnCreate, which loads its resources by this id.
    m_nResourceId = nResourceId;
    CRect screen = GetHost().GetScreenRect();
    if (!CreateEx(0, "Frame", m_strTitle, kFrameStyle, CRect(0, 0, screen.Width(), screen.Height()), nullptr, 0))
        return FALSE;
    if (OnCreate() == -1) {
        DestroyWindow();
        return FALSE;
    }
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

int CDBFrameWnd::OnCreate()
{
    CDBWinApp* pApp = GetDBWinApp();
    if (pApp)
        pApp->ShowSplashWindow(FALSE, this);
    if (!m_menuDefault.LoadMenu(m_nResourceId))
        return -1;
    SetMenu(&m_menuDefault);
    if (!m_toolBar.Create(this, IDW_TOOLBAR) || !m_toolBar.LoadToolBar(m_nResourceId))
        return -1;
    m_toolBar.SetWindowText("Standard");
    LoadAccelTable(m_nResourceId);
    if (!m_statusBar.Create(this, IDW_STATUSBAR))
        return -1;
    const CDBStatusIndicators given = pApp ? pApp->GetStatusIndicators() : CDBStatusIndicators{nullptr, 0};
    // Without usable indicators from the application, four panes with id 0 are set up.
    const std::vector<UINT> indicators = given.pIds && given.nCount > 0
                                             ? std::vector<UINT>(given.pIds, given.pIds + given.nCount)
                                             : std::vector<UINT>(4, 0);
    if (!m_statusBar.SetIndicators(indicators.data(), static_cast<int>(indicators.size())))
        return -1;
    // The first pane says the program is ready from the start, not only
    // once a menu has been opened and closed.
    SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE));
    RecalcLayout();
    return 0;
}

void CDBFrameWnd::SetFrameMenu(CMenu* pMenu)
{
    SetMenu(pMenu);
}

void CDBFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The title is asked for only when the database is open; an empty one also leaves the frame
    // title without the separator.
    std::string title = bAddToTitle && m_pDocument && m_pDocument->IsDatabaseOpen() ? m_pDocument->GetTitle()
                                                                                    : std::string();
    SetWindowText(title.empty() ? m_strTitle : title + " - " + m_strTitle);
}

LRESULT CDBFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI)
        OnUpdateFrameTitle(TRUE);
    return CFrameWnd::DefWindowProc(message, wParam, lParam);
}
