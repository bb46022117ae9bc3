#include "platform/ui/MonthCalCtrl.h"

#include <algorithm>

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME& st)
{
    if (!IsValidDate(st))
        return FALSE;
    m_first = m_last = m_anchor = DaysFromDate(st);
    Changed(WindowChange::Selection);
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(SYSTEMTIME& st) const
{
    st = DateFromDays(m_first);
    return TRUE;
}

BOOL CMonthCalCtrl::SetSelRange(const SYSTEMTIME& first, const SYSTEMTIME& last)
{
    if (!IsMultiSelect() || !IsValidDate(first) || !IsValidDate(last))
        return FALSE;
    long long a = DaysFromDate(first);
    long long b = DaysFromDate(last);
    if (b < a || b - a + 1 > m_maxSel)
        return FALSE;
    m_first = m_anchor = a;
    m_last = b;
    Changed(WindowChange::Selection);
    return TRUE;
}

BOOL CMonthCalCtrl::GetSelRange(SYSTEMTIME& first, SYSTEMTIME& last) const
{
    first = DateFromDays(m_first);
    last = DateFromDays(m_last);
    return IsMultiSelect();
}

BOOL CMonthCalCtrl::SetMaxSelCount(int count)
{
    if (!IsMultiSelect() || count < 1)
        return FALSE;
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
        day = std::clamp(day, m_anchor - limit, m_anchor + limit);
        m_first = std::min(m_anchor, day);
        m_last = std::max(m_anchor, day);
    } else {
        m_first = m_last = m_anchor = day;
    }
    Changed(WindowChange::Selection);
    NMSELCHANGE nm;
    nm.stSelStart = DateFromDays(m_first);
    nm.stSelEnd = DateFromDays(m_last);
    NotifyParent(nm.hdr, MCN_SELCHANGE);
    NotifyParent(nm.hdr, MCN_SELECT);
    return TRUE;
}
