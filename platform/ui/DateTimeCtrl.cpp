/*
 * Converts calendar dates to day counts from 1970-01-01 and back, and builds the date picker on
 * that pair. SetTime validates and stores a date; Pick adds the checks, the focus and the
 * notification of a user's action.
 */
#include "platform/ui/DateTimeCtrl.h"

#include <cstdio>

// Years are counted from 1 March, which puts the leap day last, in eras of 400 years or 146097
// days. For 1970-01-01 the year becomes 1969, with era 4, year of era 369, day of year 306 and day
// of era 135080; 4 * 146097 + 135080 - 719468 is 0.
long long DaysFromDate(const SYSTEMTIME& st)
{
    long long y = st.wYear;
    unsigned m = st.wMonth;
    unsigned d = st.wDay;
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverts DaysFromDate. Month index 0 is March, so 10 and 11 are January and February of the next
// calendar year, which the final m <= 2 adds.
SYSTEMTIME DateFromDays(long long z)
{
    z += 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = static_cast<long long>(yoe) + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    unsigned d = doy - (153 * mp + 2) / 5 + 1;
    unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // In the weekday below, 11 is 4 for Thursday plus 7 to lift a negative remainder: day -1 gives
    // (-1 + 11) % 7 = 3, a Wednesday.
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(y + (m <= 2));
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    // 1970-01-01 was a Thursday; Sunday = 0 as the controls count.
    st.wDayOfWeek = static_cast<WORD>(((z - 719468) % 7 + 11) % 7);
    return st;
}

BOOL IsValidDate(const SYSTEMTIME& st)
{
    if (st.wYear < 1601 || st.wYear > 9999 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1)
        return FALSE;
    // A day past the end of its month rolls over: 30 February 2025 comes back as 2 March and fails
    // the comparison.
    SYSTEMTIME back = DateFromDays(DaysFromDate(st));
    return back.wMonth == st.wMonth && back.wDay == st.wDay;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* st)
{
    if (!st) {
        if (!(m_style & DTS_SHOWNONE))
            return FALSE;
        // The stored date stays, and Pick sends it along with GDT_NONE.
        m_none = TRUE;
    } else {
        if (!IsValidDate(*st))
            return FALSE;
        // The round trip works out the weekday, whatever the caller passed.
        m_date = DateFromDays(DaysFromDate(*st));
        m_date.wHour = st->wHour;
        m_date.wMinute = st->wMinute;
        m_date.wSecond = st->wSecond;
        m_none = FALSE;
    }
    Changed(WindowChange::State);
    return TRUE;
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME& st) const
{
    if (m_none)
        return GDT_NONE;
    st = m_date;
    return GDT_VALID;
}

std::string CDateTimeCtrl::GetWindowText() const
{
    if (m_none)
        return {};
    char text[32];
    if (m_monthYear)
        std::snprintf(text, sizeof text, "%02u.%04u", unsigned{m_date.wMonth}, unsigned{m_date.wYear});
    else
        std::snprintf(text, sizeof text, "%02u.%02u.%04u", unsigned{m_date.wDay}, unsigned{m_date.wMonth},
                      unsigned{m_date.wYear});
    return text;
}

void CDateTimeCtrl::SetFormat(const std::string& format)
{
    m_monthYear = format == "MM.yyyy";
    Changed(WindowChange::Text);
}

BOOL CDateTimeCtrl::Pick(const SYSTEMTIME* st)
{
    if (!IsWindowEnabled() || !IsWindowVisible())
        return FALSE;
    SetFocus();
    if (!SetTime(st))
        return FALSE;
    NMDATETIMECHANGE nm;
    nm.dwFlags = m_none ? GDT_NONE : GDT_VALID;
    nm.st = m_date;
    NotifyParent(nm.hdr, DTN_DATETIMECHANGE);
    return TRUE;
}
