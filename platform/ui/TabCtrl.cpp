/*
 * Keeps the tabs and the current index, and lays out tab rectangles from measured captions.
 * InsertItem and SetCurSel change that state without asking the parent, while ClickTab puts
 * SetCurSel between a question and a report. Page and tab rectangles both rest on the host's page
 * insets, which keeps the tab row above the page.
 */
#include "platform/ui/TabCtrl.h"

#include <algorithm>

namespace {

// Room on either side of a tab's caption.
constexpr LONG kTabTextPad = 12;

}  // namespace

int CTabCtrl::InsertItem(int index, const std::string& text, LPARAM param)
{
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    m_items.insert(m_items.begin() + index, Item{text, param});
    // The first tab becomes current by itself. Later inserts at or before the current tab shift
    // the index so that the same tab stays current: with 2 current, an insert at 1 makes it 3.
    if (m_curSel < 0)
        m_curSel = 0;
    else if (m_curSel >= index && GetItemCount() > 1)
        ++m_curSel;
    Changed(WindowChange::Items);
    return index;
}

std::string CTabCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].text : std::string();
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
    const RECT insets = GetHost().GetTabPageInsets();
    return CRect(insets.left, insets.top, m_rect.Width() - insets.right, m_rect.Height() - insets.bottom);
}

BOOL CTabCtrl::GetItemRect(int index, CRect& rect) const
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    const LONG bottom = std::max<LONG>(GetHost().GetTabPageInsets().top - 2, 0);
    LONG left = 0;
    // The index was checked above, so the loop is sure to reach it. Captions 40 and 50 wide put
    // the second tab from 64 to 138.
    for (int i = 0;; ++i) {
        const LONG width = GetHost().MeasureControl("Static", SS_LEFT, GetItemText(i)).cx + 2 * kTabTextPad;
        if (i == index) {
            rect = CRect(left, 0, left + width, bottom);
            return TRUE;
        }
        left += width;
    }
}

BOOL CTabCtrl::ClickTab(int index)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || index < 0 || index >= GetItemCount() || index == m_curSel)
        return FALSE;
    SetFocus();
    NMHDR hdr;
    if (NotifyParent(hdr, TCN_SELCHANGING) != 0)
        return FALSE;
    // During the question GetCurSel still gives the old tab; during the report it gives the new
    // one.
    SetCurSel(index);
    NotifyParent(hdr, TCN_SELCHANGE);
    return TRUE;
}
