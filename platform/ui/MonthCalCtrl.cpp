/*
 * Keeps a month calendar's selection, anchor and focus as day numbers and its view as a month
 * index, and changes them on clicks, keys and calls from code. Announce reports a change for
 * display, NotifySelection reports it to the parent, and the update lock can hold both back until
 * its last release. Month items are built on demand by GetMonthItems after MonthsChanged has
 * marked them stale.
 */
#include "platform/ui/MonthCalCtrl.h"

#include <algorithm>

namespace {

// Numbers months in one running count, so stepping over a year's end is plain arithmetic: January
// 2026 is 24312, December 2025 is 24311.
int MonthIndex(const SYSTEMTIME& st)
{
    return st.wYear * 12 + st.wMonth - 1;
}

SYSTEMTIME DayOfMonth(int monthIndex, int day)
{
    SYSTEMTIME st{};
    // Reverses MonthIndex: 24311 / 12 is 2025, and the remainder 11 gives month 12.
    st.wYear = static_cast<WORD>(monthIndex / 12);
    st.wMonth = static_cast<WORD>(monthIndex % 12 + 1);
    st.wDay = static_cast<WORD>(day);
    return st;
}

long long FirstDayOfMonth(int monthIndex)
{
    return DaysFromDate(DayOfMonth(monthIndex, 1));
}

long long LastDayOfMonth(int monthIndex)
{
    // The day before the next month's first, which needs no table of month lengths and covers leap
    // years.
    return FirstDayOfMonth(monthIndex + 1) - 1;
}

// The same day of another month, cut to that month's length.
long long SameDayInMonth(long long day, int monthIndex)
{
    const int wanted = DateFromDays(day).wDay;
    const long long last = LastDayOfMonth(monthIndex);
    // From 31 January 2026 to February: the first plus 30 days would be 3 March, so the result is
    // cut to 28 February.
    return std::min(FirstDayOfMonth(monthIndex) + wanted - 1, last);
}

}  // namespace

BOOL CMonthCalCtrl::SetSelRange(const SYSTEMTIME& first, const SYSTEMTIME& last)
{
    if (!IsMultiSelect() || !IsValidDate(first) || !IsValidDate(last))
        return FALSE;
    long long a = DaysFromDate(first);
    long long b = DaysFromDate(last);
    // Both ends count: with a maximum of 7, the 1st to the 7th passes and the 1st to the 8th is
    // refused, not cut as in ClickDay.
    if (b < a || b - a + 1 > m_maxSel)
        return FALSE;
    m_first = m_anchor = m_focus = a;
    m_last = b;
    m_hasFocus = TRUE;
    m_hasSel = TRUE;
    BringIntoView(m_first);
    Announce(WindowChange::Selection);
    return TRUE;
}

BOOL CMonthCalCtrl::GetSelRange(SYSTEMTIME& first, SYSTEMTIME& last) const
{
    // Both dates are filled in even when the result is FALSE, so callers must check the result
    // before using them.
    first = DateFromDays(m_first);
    last = DateFromDays(m_last);
    return IsMultiSelect() && m_hasSel;
}

void CMonthCalCtrl::ClearSel()
{
    // Only the flag falls. The old range and the focused day stay, so arrow keys go on from that
    // day.
    m_hasSel = FALSE;
    Announce(WindowChange::Selection);
}

BOOL CMonthCalCtrl::GetDayLook(const SYSTEMTIME&, MonthCalDayLook&) const
{
    return FALSE;
}

void CMonthCalCtrl::RedrawDays()
{
    Announce(WindowChange::State);
}

BOOL CMonthCalCtrl::SetMaxSelCount(int count)
{
    if (!IsMultiSelect() || count < 1)
        return FALSE;
    // A selection already longer than the new count is left as it is; the limit applies to later
    // calls.
    m_maxSel = count;
    return TRUE;
}

BOOL CMonthCalCtrl::ClickDay(const SYSTEMTIME& st, BOOL extend)
{
    if (!IsWindowEnabled() || !IsWindowVisible() || !IsValidDate(st))
        return FALSE;
    SetFocus();
    long long day = DaysFromDate(st);
    if (extend && IsMultiSelect()) {
        // The range runs from the anchor towards the clicked day, cut to the
        // maximum count.
        long long limit = m_maxSel - 1;
        // With the anchor on the 10th and a maximum of 7 the limit is 6, so a click on the 20th
        // ends at the 16th and one on the 1st at the 4th. The anchor stays put for the next
        // extension.
        day = std::clamp(day, m_anchor - limit, m_anchor + limit);
        m_first = std::min(m_anchor, day);
        m_last = std::max(m_anchor, day);
    } else {
        m_first = m_last = m_anchor = day;
    }
    m_focus = day;
    m_hasFocus = TRUE;
    m_hasSel = TRUE;
    Announce(WindowChange::Selection);
    NotifySelection(TRUE);
    return TRUE;
}

BOOL CMonthCalCtrl::SetMonthGrid(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return FALSE;
    m_rows = rows;
    m_columns = columns;
    MonthsChanged();
    return TRUE;
}

BOOL CMonthCalCtrl::SetFirstVisibleMonth(int year, int month)
{
    if (year < 1601 || year > 9999 || month < 1 || month > 12)
        return FALSE;
    m_firstMonth = year * 12 + month - 1;
    MonthsChanged();
    return TRUE;
}

long long CMonthCalCtrl::FirstVisibleDay() const
{
    return FirstDayOfMonth(m_firstMonth);
}

long long CMonthCalCtrl::LastVisibleDay() const
{
    // The first month counts itself, hence the - 1: a grid of 2 by 2 from January ends with April.
    return LastDayOfMonth(m_firstMonth + m_rows * m_columns - 1);
}

const std::vector<MonthCalItem>& CMonthCalCtrl::GetMonthItems() const
{
    if (!m_itemsBuilt) {
        const int count = m_rows * m_columns;
        // Starts from default items, so flags a subclass changed in an earlier build are lost and
        // OnMonthGridBuilt must set them again. SetMonthGrid refuses sizes below 1, so front and
        // back exist; in a grid of one month they are the same item, which then gets both sets of
        // flags.
        m_items.assign(static_cast<size_t>(count), MonthCalItem{});
        for (int i = 0; i < count; ++i) {
            MonthCalItem& item = m_items[static_cast<size_t>(i)];
            item.year = (m_firstMonth + i) / 12;
            item.month = (m_firstMonth + i) % 12 + 1;
        }
        m_items.front().showDaysBefore = m_showNonMonthDays;
        m_items.back().showDaysAfter = m_showNonMonthDays;
        m_items.front().scrollLeft = TRUE;
        m_items[static_cast<size_t>(m_columns - 1)].scrollRight = TRUE;
        // Set before the hook, so that a GetMonthItems call inside it returns the items instead of
        // building again.
        m_itemsBuilt = TRUE;
        const_cast<CMonthCalCtrl*>(this)->OnMonthGridBuilt(m_items);
    }
    return m_items;
}

void CMonthCalCtrl::SetShowNonMonthDays(BOOL show)
{
    m_showNonMonthDays = show;
    MonthsChanged();
}

BOOL CMonthCalCtrl::GetFocusedDay(SYSTEMTIME& st) const
{
    if (!m_hasFocus)
        return FALSE;
    st = DateFromDays(m_focus);
    return TRUE;
}

LRESULT CMonthCalCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_KEYDOWN)
        return CWnd::WindowProc(message, wParam, lParam);
    const int vk = static_cast<int>(wParam);
    if (vk == VK_SPACE) {
        if (m_hasFocus) {
            m_first = m_last = m_anchor = m_focus;
            m_hasSel = TRUE;
            Announce(WindowChange::Selection);
            NotifySelection(TRUE);
        }
        return 0;
    }
    if (vk != VK_LEFT && vk != VK_RIGHT && vk != VK_UP && vk != VK_DOWN && vk != VK_PRIOR && vk != VK_NEXT &&
        vk != VK_HOME && vk != VK_END)
        return CWnd::WindowProc(message, wParam, lParam);
    // Without a focused day the first key only gives the focus to m_first: on a new calendar,
    // Right selects 1 January 2026, and a second Right the 2nd.
    long long day = m_hasFocus ? m_focus : m_first;
    if (m_hasFocus) {
        const int month = MonthIndex(DateFromDays(day));
        switch (vk) {
        case VK_LEFT:
            day -= 1;
            break;
        case VK_RIGHT:
            day += 1;
            break;
        case VK_UP:
            day -= 7;
            break;
        case VK_DOWN:
            day += 7;
            break;
        case VK_PRIOR:
            day = SameDayInMonth(day, month - 1);
            break;
        case VK_NEXT:
            day = SameDayInMonth(day, month + 1);
            break;
        case VK_HOME:
            day = FirstDayOfMonth(month);
            break;
        case VK_END:
            day = LastDayOfMonth(month);
            break;
        default:
            break;
        }
    }
    // A step past the valid dates is swallowed and leaves the selection alone.
    if (!IsValidDate(DateFromDays(day)))
        return 0;
    m_first = m_last = m_anchor = m_focus = day;
    m_hasFocus = TRUE;
    m_hasSel = TRUE;
    // The months scroll only where the first row has the button for it.
    const std::vector<MonthCalItem>& items = GetMonthItems();
    // Without the button the day is still selected and focused, only out of view.
    if ((day < FirstVisibleDay() && items.front().scrollLeft) ||
        (day > LastVisibleDay() && items[static_cast<size_t>(m_columns - 1)].scrollRight))
        BringIntoView(day);
    Announce(WindowChange::Selection);
    NotifySelection(FALSE);
    return 0;
}

void CMonthCalCtrl::LockUpdate()
{
    // Only the outermost lock notes the selection, which UnlockUpdate compares with the final one.
    if (m_updateLock++ == 0) {
        m_lockedFirst = m_first;
        m_lockedLast = m_last;
    }
}

void CMonthCalCtrl::UnlockUpdate()
{
    // An unlock without a lock is ignored, and inner unlocks only count down.
    if (m_updateLock == 0 || --m_updateLock > 0)
        return;
    // The count is 0 by now, so the calls below go out instead of being marked as pending again.
    if (m_pendingChange)
        Changed(WindowChange::Selection);
    m_pendingChange = FALSE;
    // A selection that came back to where it was is no change.
    if (m_pendingNotify && (m_first != m_lockedFirst || m_last != m_lockedLast))
        NotifySelection(FALSE);
    m_pendingNotify = FALSE;
}

void CMonthCalCtrl::SelectDayAlone(long long day)
{
    // The day is neither checked nor brought into view; both are left to the subclass.
    m_first = m_last = m_anchor = m_focus = day;
    m_hasFocus = TRUE;
    m_hasSel = TRUE;
    Announce(WindowChange::Selection);
}

void CMonthCalCtrl::Announce(WindowChange change)
{
    if (m_updateLock > 0)
        m_pendingChange = TRUE;
    else
        Changed(change);
}

void CMonthCalCtrl::NotifySelection(BOOL select)
{
    // Only a plain change waits for the lock; a notification with select goes out at once.
    if (m_updateLock > 0 && !select) {
        m_pendingNotify = TRUE;
        return;
    }
    NMSELCHANGE nm;
    nm.stSelStart = DateFromDays(m_first);
    nm.stSelEnd = DateFromDays(m_last);
    NotifyParent(nm.hdr, MCN_SELCHANGE);
    if (select)
        NotifyParent(nm.hdr, MCN_SELECT);
}

void CMonthCalCtrl::MonthsChanged()
{
    // Marked stale before the announcement, so whoever reads the months in answer to it gets new
    // ones.
    m_itemsBuilt = FALSE;
    Announce(WindowChange::State);
}

void CMonthCalCtrl::BringIntoView(long long day)
{
    const int month = MonthIndex(DateFromDays(day));
    const int count = m_rows * m_columns;
    // Scrolls no further than needed: an earlier month becomes the first shown, a later one the
    // last. With three months from March, July moves the first to May.
    if (month < m_firstMonth)
        m_firstMonth = month;
    else if (month >= m_firstMonth + count)
        m_firstMonth = month - count + 1;
    else
        return;
    MonthsChanged();
}
