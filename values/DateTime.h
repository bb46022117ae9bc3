// CDateTime: the program's plain date-time value, 16 bytes without virtual
// functions, passed by value through the payroll and report code.
//
// Forms of the value:
//  - empty: all seven parts 99 (the default); the empty marker of date fields;
//  - date only: hour, minute, second and milliseconds 0;
//  - time only: year, month and day all 0 (the date part is zero).
// Weekdays count from Monday = 1 to Sunday = 7. The calendar is the
// Gregorian one with the leap rule of the payroll (years divisible by 4,
// except centuries other than 2000).
//
// Only ParseDate and ParseTime report errors: they throw CUserException and
// leave the value unchanged. Arithmetic on an empty or invalid value yields a
// value of no meaning; callers test IsEmpty or IsValid first.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "platform/locale/OleDateTime.h"

class CDateTime {
public:
    short m_nYear;
    WORD m_nMonth;
    WORD m_nDay;
    WORD m_nHour;
    WORD m_nMinute;
    WORD m_nSecond;
    DWORD m_nMilliseconds;

    constexpr CDateTime()
        : m_nYear(99), m_nMonth(99), m_nDay(99), m_nHour(99), m_nMinute(99), m_nSecond(99), m_nMilliseconds(99)
    {
    }
    constexpr CDateTime(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0,
                        int nMilliseconds = 0)
        : m_nYear(static_cast<short>(nYear)),
          m_nMonth(static_cast<WORD>(nMonth)),
          m_nDay(static_cast<WORD>(nDay)),
          m_nHour(static_cast<WORD>(nHour)),
          m_nMinute(static_cast<WORD>(nMinute)),
          m_nSecond(static_cast<WORD>(nSecond)),
          m_nMilliseconds(static_cast<DWORD>(nMilliseconds))
    {
    }

    void SetEmpty();
    BOOL IsEmpty() const;
    void SetNow();
    void ClearTime();

    bool operator<(const CDateTime& other) const;
    bool operator>(const CDateTime& other) const { return other < *this; }
    bool operator==(const CDateTime& other) const;
    bool operator!=(const CDateTime& other) const { return !(*this == other); }
    bool operator<=(const CDateTime& other) const { return !(*this > other); }
    bool operator>=(const CDateTime& other) const { return !(*this < other); }

    // Date part (when set): year 0..9999, month 1..12, day within the month;
    // time part (when set): hour <= 23, minute <= 59.
    BOOL IsValid() const;
    BOOL HasDatePart() const { return m_nYear != 0 || m_nMonth != 0 || m_nDay != 0; }
    BOOL HasTimePart() const { return m_nHour != 0 || m_nMinute != 0; }
    int GetDaysInMonth() const;
    int GetDayOfWeek() const;

    // The OLE automation date of the database binding: status null for the
    // empty value, 30.12.1899 for a time only, status invalid for a date that
    // does not exist. Milliseconds are dropped.
    COleDateTime GetOleDate() const;
    void SetOleDate(const COleDateTime& oleDate);

    void SetFirstDayOfMonth();
    void SetFirstDayOfYear();
    void SetFirstDayOfQuarter();
    void SetFirstDayOfWeek();
    void SetLastDayOfWeek();

    // Month arithmetic clamps the day to the length of the resulting month.
    void AddMonths(WORD nMonths);
    void SubtractMonths(WORD nMonths);
    void AddYears(WORD nYears);
    void SubtractYears(WORD nYears);

    CDateTime PlusDays(WORD nDays) const;
    CDateTime MinusDays(WORD nDays) const;
    void AddDays(WORD nDays) { *this = PlusDays(nDays); }
    void SubtractDays(WORD nDays) { *this = MinusDays(nDays); }
    CDateTime& operator+=(WORD nDays)
    {
        AddDays(nDays);
        return *this;
    }
    CDateTime& operator-=(WORD nDays)
    {
        SubtractDays(nDays);
        return *this;
    }

    // A span is a CDateTime whose parts are counts (years, months 0..11,
    // days, hours, minutes, seconds). A day beyond the target month's end
    // rolls into the next month (31.01. plus one month is 03.03. in a common
    // year), unlike AddMonths, which clamps.
    CDateTime PlusSpan(const CDateTime& span) const;
    void AddSpan(const CDateTime& span) { *this = PlusSpan(span); }

    // The span from other to this value; all zero when this value is the
    // earlier one.
    CDateTime GetDifference(const CDateTime& other) const;
    void SetDifference(const CDateTime& other) { *this = GetDifference(other); }
    WORD GetDaysSince(const CDateTime& other) const;

    std::string FormatDate() const;
    std::string FormatDateLocale() const;
    std::string FormatTime() const;
    std::string FormatTimeLocale() const;
    std::string FormatYear() const;
    std::string FormatQuarter() const;
    std::string FormatQuarterYear() const;
    std::string FormatMonthYearShort() const;
    std::string FormatMonthYearDot() const;
    std::string FormatMonthName(BOOL bWithYear) const;
    std::string FormatDayMonthYear() const;
    std::string FormatWeekRange() const;
    std::string FormatWeekdayName() const;
    std::string FormatCalendarDay() const;
    // Jet literal: "#yyyy-mm-dd#", "#yyyy-mm-dd hh:mm:ss#" or "#hh:mm#".
    std::string FormatSqlLiteral() const;

    // Austrian public holidays: the fixed ones by day and month, the movable
    // ones (from Easter Sunday) only at midnight.
    BOOL GetHolidayName(std::string& name) const;
    BOOL IsHoliday() const;
    // Easter Sunday of the given year (Gauss's rule, Gregorian calendar).
    static CDateTime GetEasterSunday(int nYear);

    // Typed input, already trimmed: "d.m.yyyy" with month and year optional,
    // "," also as separator; "hh:mm" with the minute optional.
    void ParseDate(const std::string& text);
    // The day, month and year of a date typed as ParseDate takes it, without
    // asking whether the calendar has that day; FALSE when the text has not
    // that form.
    static BOOL ReadDateParts(const std::string& text, CDateTime& parts);
    void ParseTime(const std::string& text);

private:
    int GetQuarter() const { return (m_nMonth - 1) / 3 + 1; }
    void NextMonth();
    void PreviousMonth();
};

static_assert(sizeof(CDateTime) == 16, "CDateTime is a plain 16-byte record");
