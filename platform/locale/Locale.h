// Locale formatting of numbers, currency amounts, dates and times, and the
// local clock. Only the one locale the program runs in is known: 3079,
// German (Austria): "," before the decimals, "." between thousands, groups of
// three, minus sign before the number, dates "dd.MM.yyyy", times "HH:mm".
//
// The formatters take the number as a plain text ("-1234.56": optional minus
// sign, digits, optional point with digits) and return FALSE, leaving the
// output alone, when that text, the picture or the format record is not
// acceptable or the locale is another one. Callers then fall back to their
// own plain forms.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

using LCID = DWORD;

inline constexpr LCID LOCALE_GERMAN_AUSTRIA = 3079;

// Picture of a number (the fields of the operating system's number format).
struct NUMBERFMT {
    UINT NumDigits;    // digits after the decimal separator
    UINT LeadingZero;  // 1: "0,5"; 0: ",5"
    UINT Grouping;     // 0 none, 1..9 groups of that size, 32: 3 then 2
    const char* lpDecimalSep;
    const char* lpThousandSep;
    UINT NegativeOrder;  // 0 "(1,1)", 1 "-1,1", 2 "- 1,1", 3 "1,1-", 4 "1,1 -"
};

// A calendar time broken into parts, as the clock and the date formatters
// exchange it. wDayOfWeek counts from Sunday = 0.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Formats a number; a null picture takes the locale's own number form
// (two decimals). More decimals than the picture asks for are rounded, halves
// away from zero.
BOOL GetNumberFormat(LCID locale, std::string_view value, const NUMBERFMT* pFormat, std::string& out);

// Date pictures: d, dd, M, MM, y, yy, yyyy and text in single quotes; other
// characters are copied. The date must exist (years 1601 to 30827).
BOOL GetDateFormat(LCID locale, const SYSTEMTIME& time, const char* pszPicture, std::string& out);

// Time pictures: h, hh (12-hour), H, HH, m, mm, s, ss, t and tt (this locale
// has no AM/PM markers) and text in single quotes.
BOOL GetTimeFormat(LCID locale, const SYSTEMTIME& time, const char* pszPicture, std::string& out);

// The local wall clock, milliseconds included.
void GetLocalTime(SYSTEMTIME* pTime);
