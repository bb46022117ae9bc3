/*
 * Sets the widths of the status bar's fixed panes once, when the frame is created, and later tells
 * the document about size changes.
 */
#include "app/MainFrame.h"

#include "platform/ui/Host.h"

std::vector<int> CMainFrame::StatusPaneWidths(int nScreenWidth)
{
    // The division by 4 comes first and fractions are cut: 1920 gives q = 480 and widths 624, 254
    // and 177.
    int q = nScreenWidth / 4;
    return {q * 130 / 100, q * 53 / 100, q * 37 / 100};
}

int CMainFrame::OnCreate()
{
    if (CDBFrameWnd::OnCreate() == -1)
        return -1;
    std::vector<int> widths = StatusPaneWidths(GetHost().GetScreenRect().Width());
    for (int pane = 1; pane <= 3 && pane < m_statusBar.GetPaneCount(); ++pane) {
        UINT id, style;
        int width;
        m_statusBar.GetPaneInfo(pane, id, style, width);
        m_statusBar.SetPaneInfo(pane, id, style, widths[static_cast<size_t>(pane - 1)]);
    }
    return 0;
}

LRESULT CMainFrame::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CDBFrameWnd::DefWindowProc(message, wParam, lParam);
    if (message == WM_SIZE && m_pDocument)
        m_pDocument->RepositionStatusPanes();
    return result;
}
