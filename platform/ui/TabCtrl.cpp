#include "platform/ui/TabCtrl.h"

int CTabCtrl::InsertItem(int index, const std::string& text, LPARAM param)
{
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    m_items.insert(m_items.begin() + index, Item{text, param});
    if (m_curSel < 0)
        m_curSel = 0;
    else if (m_curSel >= index && GetItemCount() > 1)
        ++m_curSel;
    Changed(WindowChange::Items);
    return index;
}

BOOL CTabCtrl::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    m_items.erase(m_items.begin() + index);
    if (m_curSel == index)
        m_curSel = -1;
    else if (m_curSel > index)
        --m_curSel;
    Changed(WindowChange::Items);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    m_items.clear();
    m_curSel = -1;
    Changed(WindowChange::Items);
    return TRUE;
}

std::string CTabCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].text : std::string();
}

LPARAM CTabCtrl::GetItemParam(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].param : 0;
}

int CTabCtrl::SetCurSel(int index)
{
    if (index < 0 || index >= GetItemCount())
        return -1;
    int old = m_curSel;
    m_curSel = index;
    Changed(WindowChange::Selection);
    return old;
}

CRect CTabCtrl::GetPageRect() const
{
    constexpr LONG kTabHeight = 24;
    CRect page = m_rect;
    page.top += kTabHeight;
    page.left += 2;
    page.right -= 2;
    page.bottom -= 2;
    return page;
}

BOOL CTabCtrl::ClickTab(int index)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || index < 0 || index >= GetItemCount() || index == m_curSel)
        return FALSE;
    SetFocus();
    NMHDR hdr;
    if (NotifyParent(hdr, TCN_SELCHANGING) != 0)
        return FALSE;
    SetCurSel(index);
    NotifyParent(hdr, TCN_SELCHANGE);
    return TRUE;
}
