// CDateTimeCtrl: a date picker. It holds a valid date, or none when it has
// DTS_SHOWNONE and its box is cleared. Setting the date from code does not
// notify; the user's pick sends DTN_DATETIMECHANGE. The window text is the
// date as "dd.mm.yyyy" (empty with none), or as "mm.yyyy" with the display
// format "MM.yyyy" (SetFormat).
#pragma once

#include "platform/ui/Wnd.h"

// Day count of a calendar date (proleptic Gregorian), for comparing and
// stepping dates; and the check that a date exists.
long long DaysFromDate(const SYSTEMTIME& st);
SYSTEMTIME DateFromDays(long long days);
BOOL IsValidDate(const SYSTEMTIME& st);

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id)
    {
        return CreateEx(0, "SysDateTimePick32", "", style, rect, parent, id);
    }

    // A null date clears the box (only with DTS_SHOWNONE); an invalid date fails.
    BOOL SetTime(const SYSTEMTIME* st);
    DWORD GetTime(SYSTEMTIME& st) const;
    std::string GetWindowText() const override;
    // The display format: "MM.yyyy" shows month and year; anything else the
    // whole date.
    void SetFormat(const std::string& format);

    // The user picks a date, or clears the box (null).
    BOOL Pick(const SYSTEMTIME* st);

private:
    SYSTEMTIME m_date{2026, 1, 0, 1};
    BOOL m_none = FALSE;
    BOOL m_monthYear = FALSE;
};
