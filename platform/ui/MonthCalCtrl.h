// CMonthCalCtrl: a one-month calendar. With MCS_MULTISELECT it selects a
// range of days of at most the maximum selection count (7 unless set).
// Setting the selection from code does not notify; the user's click (with
// Shift: extending the range from the anchor day) sends MCN_SELCHANGE and
// MCN_SELECT.
#pragma once

#include "platform/ui/DateTimeCtrl.h"

class CMonthCalCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "SysMonthCal32", "", style, rect, parent, id);
    }

    BOOL IsMultiSelect() const { return (m_style & MCS_MULTISELECT) != 0; }
    BOOL SetCurSel(const SYSTEMTIME& st);
    BOOL GetCurSel(SYSTEMTIME& st) const;
    BOOL SetSelRange(const SYSTEMTIME& first, const SYSTEMTIME& last);
    BOOL GetSelRange(SYSTEMTIME& first, SYSTEMTIME& last) const;
    BOOL SetMaxSelCount(int count);
    int GetMaxSelCount() const { return m_maxSel; }

    BOOL ClickDay(const SYSTEMTIME& st, BOOL extend = FALSE);

private:
    long long m_first = DaysFromDate(SYSTEMTIME{2026, 1, 0, 1});
    long long m_last = m_first;
    long long m_anchor = m_first;
    int m_maxSel = 7;
};
