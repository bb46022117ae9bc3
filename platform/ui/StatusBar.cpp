/*
 * Holds a row of panes and works out their widths and rectangles on demand. SetIndicators builds
 * the row; SetPaneInfo and SetPaneText alter single panes and signal the change. A stretching pane
 * has no stored width: GetPaneWidth derives it from the bar's present width, and GetItemRect adds
 * up those results, so a resized bar needs no update here.
 */
#include "platform/ui/StatusBar.h"

BOOL CStatusBar::Create(CWnd* parent, UINT id)
{
    CRect rect(0, 0, 800, 22);
    return CreateEx(0, "msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_panes.clear();
    // A rebuild drops the old texts and widths. Panes after the first start 0 pixels wide until
    // SetPaneInfo gives them a width.
    for (int i = 0; i < count; ++i)
        m_panes.push_back(Pane{ids ? ids[i] : 0, i == 0 ? SBPS_STRETCH : SBPS_NORMAL, i == 0 ? -1 : 0, std::string()});
    Changed(WindowChange::Items);
    return TRUE;
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    id = 0;
    style = 0;
    width = 0;
    if (index < 0 || index >= GetPaneCount())
        return;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    id = pane.id;
    style = pane.style;
    // This is the laid-out width in pixels, not the -1 that GetPaneSetWidth gives for a stretching
    // pane.
    width = GetPaneWidth(index);
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetPaneCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(index)];
    pane.id = id;
    pane.style = style;
    // A negative width makes a pane stretch even without the style, as Stretches tests both.
    pane.width = (style & SBPS_STRETCH) ? -1 : width;
    Changed(WindowChange::Items);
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

int CStatusBar::GetPaneSetWidth(int index) const
{
    if (index < 0 || index >= GetPaneCount())
        return 0;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    return Stretches(pane) ? -1 : pane.width;
}

int CStatusBar::GetPaneWidth(int index) const
{
    if (index < 0 || index >= GetPaneCount())
        return 0;
    const Pane& pane = m_panes[static_cast<size_t>(index)];
    if (!Stretches(pane))
        return pane.width;
    int fixed = 0;
    int stretching = 0;
    for (const Pane& p : m_panes) {
        if (Stretches(p))
            ++stretching;
        else
            fixed += p.width;
    }
    // This pane stretches itself, so the divisor is at least 1. In a bar 800 wide with fixed panes
    // of 100 and 60, two stretching panes get 640 / 2 = 320 each.
    int rest = m_rect.Width() - fixed;
    return rest > 0 ? rest / stretching : 0;
}

CRect CStatusBar::GetItemRect(int index) const
{
    if (index < 0 || index >= GetPaneCount())
        return CRect();
    LONG left = 0;
    for (int i = 0; i < index; ++i)
        left += GetPaneWidth(i);
    return CRect(left, 2, left + GetPaneWidth(index), m_rect.Height() - 2);
}
