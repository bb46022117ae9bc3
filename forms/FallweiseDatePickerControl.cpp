/*
 * Holds a month calendar on a fixed range of months. WindowProc lets the base class handle a key
 * and then corrects a focus that has left the visible days, OnMonthGridBuilt removes the scroll
 * buttons, and SetSelection lifts the count limit for selections made by the program.
 */
#include "forms/FallweiseDatePickerControl.h"

#include <algorithm>

namespace {

// 0 also means "not an arrow key", which WindowProc uses as its test.
int OppositeArrow(int vk)
{
    switch (vk) {
    case VK_LEFT:
        return VK_RIGHT;
    case VK_RIGHT:
        return VK_LEFT;
    case VK_UP:
        return VK_DOWN;
    case VK_DOWN:
        return VK_UP;
    default:
        return 0;
    }
}

}  // namespace

LRESULT CFallweiseDatePickerControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int vk = static_cast<int>(wParam);
    const bool ownKey = vk == VK_SPACE || vk == VK_PRIOR || vk == VK_NEXT || vk == VK_END || vk == VK_HOME ||
                        OppositeArrow(vk) != 0;
    if (message != WM_KEYDOWN || !ownKey)
        return CMonthCalCtrl::WindowProc(message, wParam, lParam);
    // The lock spans the key and its correction, so the step out of the range and back is one
    // update. No return may come between here and UnlockUpdate.
    LockUpdate();
    const LRESULT result = CMonthCalCtrl::WindowProc(message, wParam, lParam);
    if (HasFocusedDay() && (FocusedDay() < FirstVisibleDay() || FocusedDay() > LastVisibleDay())) {
        if (vk == VK_NEXT || vk == VK_END)
            SelectDayAlone(LastVisibleDay());
        else if (vk == VK_PRIOR || vk == VK_HOME)
            SelectDayAlone(FirstVisibleDay());
        else if (OppositeArrow(vk) != 0)
            CMonthCalCtrl::WindowProc(WM_KEYDOWN, static_cast<WPARAM>(OppositeArrow(vk)), lParam);
    }
    UnlockUpdate();
    return result;
}

void CFallweiseDatePickerControl::OnMonthGridBuilt(std::vector<MonthCalItem>& items)
{
    // Months per row: 6 months in 2 rows give 3, so items[2] is the top right month.
    const size_t firstRowEnd = items.size() / static_cast<size_t>(GetGridRows());
    items.front().showDaysBefore = GetShowNonMonthDays();
    items.back().showDaysAfter = GetShowNonMonthDays();
    items.front().scrollLeft = FALSE;
    items.front().scrollRight = FALSE;
    items[firstRowEnd - 1].scrollLeft = FALSE;
    items[firstRowEnd - 1].scrollRight = FALSE;
}

BOOL CFallweiseDatePickerControl::GetDayLook(const SYSTEMTIME& day, MonthCalDayLook& look) const
{
    return m_dayMetrics && m_dayMetrics(day, look);
}

BOOL CFallweiseDatePickerControl::SetSelection(const SYSTEMTIME& first, const SYSTEMTIME& last)
{
    const int limit = GetMaxSelCount();
    // Both ends count: the 3rd to the 5th is 3 days, a single day is 1, and a last day before the
    // first gives 0 or less and is refused.
    const long long count = DaysFromDate(last) - DaysFromDate(first) + 1;
    if (count < 1)
        return FALSE;
    // The limit is raised for this one call, never lowered, and put back whether or not the range
    // was accepted.
    SetMaxSelCount(static_cast<int>(std::max<long long>(count, limit)));
    const BOOL done = SetSelRange(first, last);
    SetMaxSelCount(limit);
    return done;
}
