#include "platform/ui/StatusBar.h"

BOOL CStatusBar::Create(CWnd* parent, UINT id)
{
    CRect rect(0, 0, 800, 22);
    return CreateEx(0, "msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

BOOL CStatusBar::SetPanes(const std::vector<int>& widths)
{
    m_panes.clear();
    for (int width : widths)
        m_panes.push_back(Pane{width, std::string()});
    Changed(WindowChange::Items);
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, const std::string& text, BOOL update)
{
    if (index < 0 || index >= GetPaneCount())
        return FALSE;
    m_panes[static_cast<size_t>(index)].text = text;
    Changed(WindowChange::Text);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)].text : std::string();
}

CRect CStatusBar::GetItemRect(int index) const
{
    if (index < 0 || index >= GetPaneCount())
        return CRect();
    LONG left = 0;
    for (int i = 0; i < index; ++i)
        left += m_panes[static_cast<size_t>(i)].width < 0 ? 0 : m_panes[static_cast<size_t>(i)].width;
    int width = m_panes[static_cast<size_t>(index)].width;
    LONG right = width < 0 ? m_rect.Width() : left + width;
    return CRect(left, 2, right, m_rect.Height() - 2);
}

int CStatusBar::GetPaneWidth(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)].width : 0;
}
