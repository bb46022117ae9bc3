/*
 * Implements a calendar value made of separate year, month, day and time fields, with arithmetic,
 * Austrian holidays, German texts, database literals and the parsing of typed input. The same type
 * also serves as a time of day without a date (date fields 0) and as a span whose fields are
 * amounts, which GetDifference produces and PlusSpan consumes. Arithmetic works directly on the
 * fields, with GetDaysInMonth as the common source of month lengths. Parsing builds a separate
 * value and assigns it only after IsValid has accepted it.
 */
#include "values/DateTime.h"

#include <cstddef>
#include <string_view>

#include "platform/locale/Calendar.h"
#include "platform/locale/Locale.h"
#include "values/FormatSafe.h"

namespace {

// Indexed by month minus 1, in the Austrian forms (Jänner, not Januar).
const char* const kMonthAbbreviations[12] = {
    "Jän", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
};

const char* const kMonthNames[12] = {
    "Jänner", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

// Starts with Monday, matching GetDayOfWeek() - 1.
const char* const kWeekdayNames[7] = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag",
};

struct FixedHoliday {
    WORD nDay;
    WORD nMonth;
    const char* pszName;
};

// clang-format off
const FixedHoliday kFixedHolidays[] = {
    { 1,  1, "Neujahr"},
    { 6,  1, "Hl. 3 Könige"},
    { 1,  5, "Staatsfeiertag"},
    {15,  8, "Maria Himmelfahrt"},
    {26, 10, "Nationalfeiertag"},
    { 1, 11, "Allerheiligen"},
    { 8, 12, "Maria Empfängnis"},
    {25, 12, "Christtag"},
    {26, 12, "Stephanitag"},
};
// clang-format on

struct MovableHoliday {
    // Counted from Easter Sunday as day 0: 39 is five weeks and four days, hence a Thursday.
    WORD nDaysAfterEaster;
    const char* pszName;
};

const MovableHoliday kMovableHolidays[] = {
    {0, "Ostersonntag"},    {1, "Ostermontag"},    {39, "Christi Himmelfahrt"},
    {49, "Pfingstsonntag"}, {50, "Pfingstmontag"}, {60, "Fronleichnam"},
};

const char* MonthText(const char* const (&names)[12], int nMonth)
{
    // A month outside 1 to 12, such as the 99 of an empty value, gives an empty text instead of
    // reading past the table.
    return nMonth >= 1 && nMonth <= 12 ? names[nMonth - 1] : "";
}

// Reads at most nMaxDigits decimal digits at pos; -1 when there is none.
int ReadNumber(std::string_view text, size_t& pos, size_t nMaxDigits, size_t* pnDigits = nullptr)
{
    size_t nDigits = 0;
    int nValue = 0;
    // Stops at the first character that is no digit and leaves pos there, so the caller can check
    // what follows. The digit limit also keeps the value far from overflow.
    while (pos < text.size() && nDigits < nMaxDigits && text[pos] >= '0' && text[pos] <= '9') {
        nValue = nValue * 10 + (text[pos] - '0');
        ++pos;
        ++nDigits;
    }
    // The count tells "24" from "0024", which have the same value but mean different years to
    // ReadDateParts.
    if (pnDigits)
        *pnDigits = nDigits;
    return nDigits ? nValue : -1;
}

// Takes one separator out of pszSeparators and the blanks after it.
bool SkipSeparator(std::string_view text, size_t& pos, std::string_view separators)
{
    // The end of the text counts as a missing separator, so a caller that needs one refuses input
    // that stops right after the digits.
    if (pos >= text.size() || separators.find(text[pos]) == std::string_view::npos)
        return false;
    ++pos;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    return true;
}

SYSTEMTIME ToSystemTime(const CDateTime& value)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(value.m_nYear);
    st.wMonth = value.m_nMonth;
    // The weekday can stay 0 because the two pictures used here, dd.MM.yyyy and HH:mm, do not
    // print it.
    st.wDayOfWeek = 0;
    st.wDay = value.m_nDay;
    st.wHour = value.m_nHour;
    st.wMinute = value.m_nMinute;
    st.wSecond = value.m_nSecond;
    st.wMilliseconds = static_cast<WORD>(value.m_nMilliseconds);
    return st;
}

}  // namespace

void CDateTime::SetEmpty()
{
    *this = CDateTime();
}

BOOL CDateTime::IsEmpty() const
{
    // Empty is marked by 99 in all seven fields, since zeros are taken: a zero date means a time
    // alone, and a zero time is midnight.
    return m_nYear == 99 && m_nMonth == 99 && m_nDay == 99 && m_nHour == 99 && m_nMinute == 99 && m_nSecond == 99 &&
           m_nMilliseconds == 99;
}

void CDateTime::SetNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    *this = CDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

void CDateTime::ClearTime()
{
    m_nHour = m_nMinute = m_nSecond = 0;
    m_nMilliseconds = 0;
}

bool CDateTime::operator<(const CDateTime& o) const
{
    // The first differing field from the year downwards decides. An empty value has year 99 and so
    // sorts before present-day dates.
    if (m_nYear != o.m_nYear)
        return m_nYear < o.m_nYear;
    if (m_nMonth != o.m_nMonth)
        return m_nMonth < o.m_nMonth;
    if (m_nDay != o.m_nDay)
        return m_nDay < o.m_nDay;
    if (m_nHour != o.m_nHour)
        return m_nHour < o.m_nHour;
    if (m_nMinute != o.m_nMinute)
        return m_nMinute < o.m_nMinute;
    if (m_nSecond != o.m_nSecond)
        return m_nSecond < o.m_nSecond;
    return m_nMilliseconds < o.m_nMilliseconds;
}

bool CDateTime::operator==(const CDateTime& o) const
{
    return m_nYear == o.m_nYear && m_nMonth == o.m_nMonth && m_nDay == o.m_nDay && m_nHour == o.m_nHour &&
           m_nMinute == o.m_nMinute && m_nSecond == o.m_nSecond && m_nMilliseconds == o.m_nMilliseconds;
}

BOOL CDateTime::IsValid() const
{
    // Date and time are checked separately, each only if present, so a date alone or a time alone
    // can pass. The month is tested along with the day because GetDaysInMonth answers 31 for a
    // month that does not exist.
    if (HasDatePart() &&
        (m_nYear < 0 || m_nYear > 9999 || m_nMonth < 1 || m_nMonth > 12 || m_nDay < 1 || m_nDay > GetDaysInMonth()))
        return FALSE;
    if (HasTimePart() && (m_nHour > 23 || m_nMinute > 59))
        return FALSE;
    return TRUE;
}

int CDateTime::GetDaysInMonth() const
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m_nMonth < 1 || m_nMonth > 12)
        return 31;  // no month: keeps the day loops finite
    // February gets 29 days in 2024 and 2000, but 28 in 2023 and 1900.
    if (m_nMonth == 2 && m_nYear % 4 == 0 && (m_nYear % 100 != 0 || m_nYear == 2000))
        return 29;
    return kDays[m_nMonth - 1];
}

int CDateTime::GetDayOfWeek() const
{
    // 01.01.1970 was a Thursday.
    const long nDays = DaysFromCivil(m_nYear, m_nMonth, m_nDay);
    // Gives 1 for Monday to 7 for Sunday. Day 0 yields (0 + 7 + 3) % 7 + 1 = 4, Thursday. Adding 7
    // lifts the negative remainder of dates before 1970: day -1 yields 9 % 7 + 1 = 3, Wednesday.
    return static_cast<int>(((nDays % 7) + 7 + 3) % 7) + 1;
}

COleDateTime CDateTime::GetOleDate() const
{
    // A time alone is stored on 30.12.1899, the zero day of OLE dates, and SetOleDate turns that
    // day back into a zero date. Milliseconds are not carried over.
    COleDateTime ole;
    if (IsEmpty())
        ole.SetStatus(COleDateTime::null);
    else if (!HasDatePart())
        ole.SetDateTime(1899, 12, 30, m_nHour, m_nMinute, m_nSecond);
    else
        ole.SetDateTime(m_nYear, m_nMonth, m_nDay, m_nHour, m_nMinute, m_nSecond);
    return ole;
}

void CDateTime::SetOleDate(const COleDateTime& oleDate)
{
    int y, m, d, h, mi, s;
    if (!oleDate.GetDateTime(y, m, d, h, mi, s)) {
        SetEmpty();
        return;
    }
    // Undoes the convention of GetOleDate, so midnight of the real 30.12.1899 also comes back as
    // the time 00:00 without a date.
    if (y == 1899 && m == 12 && d == 30)
        y = m = d = 0;
    *this = CDateTime(y, m, d, h, mi, s, 0);
}

void CDateTime::SetFirstDayOfMonth()
{
    m_nDay = 1;
    ClearTime();
}

void CDateTime::SetFirstDayOfYear()
{
    m_nMonth = 1;
    SetFirstDayOfMonth();
}

void CDateTime::SetFirstDayOfQuarter()
{
    // The third quarter gives (3 - 1) * 3 + 1 = 7, July.
    m_nMonth = static_cast<WORD>((GetQuarter() - 1) * 3 + 1);
    SetFirstDayOfMonth();
}

void CDateTime::SetFirstDayOfWeek()
{
    // On a Thursday (4) this goes back 3 days to Monday, across a month or year boundary if need
    // be.
    SubtractDays(static_cast<WORD>(GetDayOfWeek() - 1));
    ClearTime();
}

void CDateTime::SetLastDayOfWeek()
{
    // The time is cleared on the way, so the result is Sunday at 00:00.
    SetFirstDayOfWeek();
    AddDays(6);
}

void CDateTime::AddMonths(WORD nMonths)
{
    // Whole years go first, so at most 11 months remain and one carry is enough: November 2023
    // plus 14 months becomes month 13 of 2024, then January 2025.
    m_nYear = static_cast<short>(m_nYear + nMonths / 12);
    m_nMonth = static_cast<WORD>(m_nMonth + nMonths % 12);
    if (m_nMonth > 12) {
        m_nMonth = static_cast<WORD>(m_nMonth - 12);
        ++m_nYear;
    }
    // The day is cut to the length of the new month: 31.01.2023 plus one month is 28.02.2023.
    // Subtracting the month again gives 28.01., so the two operations are not exact inverses.
    if (m_nDay > GetDaysInMonth())
        m_nDay = static_cast<WORD>(GetDaysInMonth());
}

void CDateTime::SubtractMonths(WORD nMonths)
{
    m_nYear = static_cast<short>(m_nYear - nMonths / 12);
    const WORD nRest = nMonths % 12;
    // Equality borrows a year as well, because month 0 does not exist: March 2024 minus 15 months
    // goes to 2023 with 3 left, then to December 2022.
    if (nRest >= m_nMonth) {
        --m_nYear;
        m_nMonth = static_cast<WORD>(m_nMonth - nRest + 12);
    } else {
        m_nMonth = static_cast<WORD>(m_nMonth - nRest);
    }
    if (m_nDay > GetDaysInMonth())
        m_nDay = static_cast<WORD>(GetDaysInMonth());
}

void CDateTime::AddYears(WORD nYears)
{
    // Going through the months applies the same cut of the day, so 29.02.2024 plus one year is
    // 28.02.2025. The product must fit a WORD, which allows up to 5461 years.
    AddMonths(static_cast<WORD>(12 * nYears));
}

void CDateTime::SubtractYears(WORD nYears)
{
    SubtractMonths(static_cast<WORD>(12 * nYears));
}

void CDateTime::NextMonth()
{
    // Leaves the day alone, even if the new month is shorter; the callers in the day arithmetic
    // set it right afterwards.
    if (m_nMonth >= 12) {
        m_nMonth = 1;
        ++m_nYear;
    } else {
        ++m_nMonth;
    }
}

void CDateTime::PreviousMonth()
{
    // Here too the day stays as it is. Month 0 or one above 12 also leads to December of the year
    // before.
    if (m_nMonth <= 1 || m_nMonth > 12) {
        m_nMonth = 12;
        --m_nYear;
    } else {
        --m_nMonth;
    }
}

CDateTime CDateTime::PlusDays(WORD nDays) const
{
    CDateTime r = *this;
    unsigned n = nDays;
    // Each round uses up the rest of the month plus the step onto the 1st of the next. 30.01.2023
    // plus 3: 33 exceeds 31, 2 days are used, and 1 more from 01.02. gives 02.02. The time of day
    // is kept.
    while (r.m_nDay + n > static_cast<unsigned>(r.GetDaysInMonth())) {
        n -= r.GetDaysInMonth() - r.m_nDay + 1;
        r.NextMonth();
        r.m_nDay = 1;
    }
    r.m_nDay = static_cast<WORD>(r.m_nDay + n);
    return r;
}

CDateTime CDateTime::MinusDays(WORD nDays) const
{
    CDateTime r = *this;
    unsigned n = nDays;
    // Taking off as many days as the day number lands on the last day of the month before.
    // 02.03.2023 minus 5: 2 days lead to 28.02., and the other 3 to 25.02. Equality must enter the
    // loop too, or the day would become 0.
    while (n >= r.m_nDay) {
        n -= r.m_nDay;
        r.PreviousMonth();
        r.m_nDay = static_cast<WORD>(r.GetDaysInMonth());
    }
    r.m_nDay = static_cast<WORD>(r.m_nDay - n);
    return r;
}

CDateTime CDateTime::PlusSpan(const CDateTime& span) const
{
    // The fields of span are amounts, not a date. Sums are formed field by field, then carried
    // upwards from the seconds, so each carry must come before the test of the next field: 23:30
    // plus 00:45 gives 15 minutes, hour 24, then 00:15 on the next day. Milliseconds end up as 0.
    int y = m_nYear + span.m_nYear, mo = m_nMonth + span.m_nMonth, d = m_nDay + span.m_nDay;
    int h = m_nHour + span.m_nHour, mi = m_nMinute + span.m_nMinute, s = m_nSecond + span.m_nSecond;
    if (s >= 60) {
        s -= 60;
        ++mi;
    }
    if (mi >= 60) {
        mi -= 60;
        ++h;
    }
    if (h >= 24) {
        h -= 24;
        ++d;
    }
    // The month must be back in 1 to 12 before the loop below asks for its length.
    if (mo > 12) {
        mo -= 12;
        ++y;
    }
    // A day beyond the month's end rolls into the next month, and on into
    // the one after when it still exceeds that (31.01. plus 29 days is 01.03.
    // and not 29.02. of a common year).
    for (int nLength = CDateTime(y, mo, 1).GetDaysInMonth(); d > nLength;
         nLength = CDateTime(y, mo, 1).GetDaysInMonth()) {
        d -= nLength;
        if (++mo > 12) {
            mo -= 12;
            ++y;
        }
    }
    return CDateTime(y, mo, d, h, mi, s, 0);
}

CDateTime CDateTime::GetDifference(const CDateTime& other) const
{
    // The span is never negative: an earlier value gives zero in all fields.
    if (*this < other)
        return CDateTime(0, 0, 0, 0, 0, 0, 0);
    // Subtract from the seconds upwards; a borrow adds one to the next part
    // of the other value.
    int oMi = other.m_nMinute, oH = other.m_nHour, oD = other.m_nDay, oMo = other.m_nMonth, oY = other.m_nYear;
    int s = m_nSecond - other.m_nSecond;
    if (s < 0) {
        s += 60;
        ++oMi;
    }
    int mi = m_nMinute - oMi;
    if (mi < 0) {
        mi += 60;
        ++oH;
    }
    int h = m_nHour - oH;
    if (h < 0) {
        h += 24;
        ++oD;
    }
    // The day borrows the length of the month before this value's month. A
    // day of the other value beyond that length (31.01. to 01.03.) borrows
    // the month before that one as well, so the span still counts the days
    // between the two dates and never goes negative.
    int d = m_nDay - oD;
    // 01.03.2023 minus 31.01.2023 starts at 1 - 31 = -30. February adds 28, giving -2, and January
    // adds 31, giving 29. Both borrows raise the other month from 1 to 3, so the span is 0 months
    // and 29 days. PlusSpan leads from 31.01. back to 01.03. with it.
    CDateTime borrowed(m_nYear, m_nMonth, 1);
    while (d < 0) {
        borrowed.PreviousMonth();
        d += borrowed.GetDaysInMonth();
        ++oMo;
    }
    int mo = m_nMonth - oMo;
    while (mo < 0) {
        mo += 12;
        ++oY;
    }
    return CDateTime(m_nYear - oY, mo, d, h, mi, s, 0);
}

WORD CDateTime::GetDaysSince(const CDateTime& other) const
{
    // Counts the steps back by one day until the copy is no longer later than
    // the other value's date at midnight; a time of day makes the copy count
    // as later on the other value's own day.
    const long nDays =
        DaysFromCivil(m_nYear, m_nMonth, m_nDay) - DaysFromCivil(other.m_nYear, other.m_nMonth, other.m_nDay);
    // From 01.05. to 03.05. at 00:00 the result is 2, at 10:00 it is 3, and 01.05. at 10:00
    // already counts 1. The other value's time of day plays no part.
    const bool bTimeOfDay = m_nHour != 0 || m_nMinute != 0 || m_nSecond != 0 || m_nMilliseconds != 0;
    long nCount = bTimeOfDay ? nDays + 1 : nDays;
    // Testing nDays as well keeps an earlier date at 0 whatever its time of day.
    return static_cast<WORD>(nDays < 0 || nCount < 0 ? 0 : nCount);
}

std::string CDateTime::FormatDate() const
{
    return FormatSafe("%02u.%02u.%04d", static_cast<unsigned>(m_nDay), static_cast<unsigned>(m_nMonth),
                      static_cast<int>(m_nYear));
}

std::string CDateTime::FormatDateLocale() const
{
    std::string text;
    if (GetDateFormat(LOCALE_GERMAN_AUSTRIA, ToSystemTime(*this), "dd.MM.yyyy", text))
        return text;
    // The fallback has the same layout, so a failed locale call does not change the form of the
    // text.
    return FormatDate();
}

std::string CDateTime::FormatTime() const
{
    return FormatSafe("%02u:%02u", static_cast<unsigned>(m_nHour), static_cast<unsigned>(m_nMinute));
}

std::string CDateTime::FormatTimeLocale() const
{
    std::string text;
    if (GetTimeFormat(LOCALE_GERMAN_AUSTRIA, ToSystemTime(*this), "HH:mm", text))
        return text;
    return FormatTime();
}

std::string CDateTime::FormatYear() const
{
    return FormatSafe("%d", static_cast<int>(m_nYear));
}

std::string CDateTime::FormatQuarter() const
{
    // Gives "2. Quartal 2024"; FormatQuarterYear gives "2/2024" for the same date.
    return FormatSafe("%u. Quartal %d", static_cast<unsigned>(GetQuarter()), static_cast<int>(m_nYear));
}

std::string CDateTime::FormatQuarterYear() const
{
    return FormatSafe("%u/%d", static_cast<unsigned>(GetQuarter()), static_cast<int>(m_nYear));
}

std::string CDateTime::FormatMonthYearShort() const
{
    return FormatSafe("%s/%d", MonthText(kMonthAbbreviations, m_nMonth), static_cast<int>(m_nYear));
}

std::string CDateTime::FormatMonthYearDot() const
{
    return FormatSafe("%s%s%d", MonthText(kMonthAbbreviations, m_nMonth), ". ", static_cast<int>(m_nYear));
}

std::string CDateTime::FormatMonthName(BOOL bWithYear) const
{
    // Without this test an empty value would show its marker year as " 99".
    if (IsEmpty())
        return "";
    if (bWithYear)
        return FormatSafe("%s %d", MonthText(kMonthNames, m_nMonth), static_cast<int>(m_nYear));
    return FormatSafe("%s", MonthText(kMonthNames, m_nMonth));
}

std::string CDateTime::FormatDayMonthYear() const
{
    // 05.03.2024 becomes "05. März 2024".
    return FormatSafe("%02u. %s", static_cast<unsigned>(m_nDay), FormatMonthName(TRUE).c_str());
}

std::string CDateTime::FormatWeekRange() const
{
    // Works on copies, so the value itself stays. Thursday 29.02.2024 gives "26. Februar 2024 -
    // 03. März 2024".
    CDateTime monday = *this;
    monday.SetFirstDayOfWeek();
    CDateTime sunday = monday;
    sunday.AddDays(6);
    return monday.FormatDayMonthYear() + " - " + sunday.FormatDayMonthYear();
}

std::string CDateTime::FormatWeekdayName() const
{
    return kWeekdayNames[GetDayOfWeek() - 1];
}

std::string CDateTime::FormatCalendarDay() const
{
    // 15.08.2024 becomes "Donnerstag, 15.08.2024 (Maria Himmelfahrt)"; on other days the brackets
    // are left out.
    std::string text = FormatWeekdayName() + ", " + FormatDate();
    std::string holiday;
    if (GetHolidayName(holiday))
        text += " (" + holiday + ")";
    return text;
}

std::string CDateTime::FormatSqlLiteral() const
{
    // Midnight counts as no time, so such a value is written as a plain date. Milliseconds do not
    // appear in any of the forms.
    const bool bTime = m_nHour != 0 || m_nMinute != 0 || m_nSecond != 0;
    if (!HasDatePart()) {
        // A time of day alone, 00:00 included: a zero date would be no date
        // the database accepts.
        return FormatSafe("#%02u:%02u#", static_cast<unsigned>(m_nHour), static_cast<unsigned>(m_nMinute));
    }
    if (bTime) {
        return FormatSafe("#%04d-%02u-%02u %02u:%02u:%02u#", static_cast<int>(m_nYear), static_cast<unsigned>(m_nMonth),
                          static_cast<unsigned>(m_nDay), static_cast<unsigned>(m_nHour),
                          static_cast<unsigned>(m_nMinute), static_cast<unsigned>(m_nSecond));
    }
    // The order year, month, day leaves no doubt which number is the month, unlike the displayed
    // form.
    return FormatSafe("#%04d-%02u-%02u#", static_cast<int>(m_nYear), static_cast<unsigned>(m_nMonth),
                      static_cast<unsigned>(m_nDay));
}

CDateTime CDateTime::GetEasterSunday(int nYear)
{
    // Gauss's Easter formula for the Gregorian calendar. d places the spring full moon on 21 March
    // plus d days, and e leads on to the following Sunday. For 2024, a = 10, M = 24, d = 4, N = 5
    // and e = 5 give 22 + 4 + 5 = 31 March. All divisions must stay integer divisions.
    const int a = nYear % 19;
    const int k = nYear / 100;
    const int M = (k - (k - (k - 17) / 25) / 3 - nYear / 400 + 15) % 30;
    const int d = (M + 19 * a) % 30;
    const int N = (k - nYear / 400 + 4) % 7;
    const int e = (N + 6 * d + 4 * (nYear % 7) + 2 * (nYear % 4)) % 7;
    int nDay = 22 + d + e;
    int nMonth = 3;
    // Days beyond 31 belong to April: in 2025, 22 + 23 + 6 = 51 becomes 20 April.
    if (nDay > 31) {
        nDay -= 31;
        nMonth = 4;
    }
    // The two exceptions of the formula, each a week earlier: 1981 yields 26 April and becomes the
    // 19th, 1954 yields 25 April (d = 28, e = 6, a = 16) and becomes the 18th.
    if (nMonth == 4 && nDay == 26)
        nDay = 19;
    else if (nMonth == 4 && nDay == 25 && d == 28 && e == 6 && a > 10)
        nDay = 18;
    return CDateTime(nYear, nMonth, nDay);
}

BOOL CDateTime::GetHolidayName(std::string& name) const
{
    // Fixed days come first and win when both kinds coincide: 01.05.2008 was also Easter plus 39
    // days, but is named "Staatsfeiertag". Without a match name stays unchanged.
    for (const FixedHoliday& h : kFixedHolidays) {
        if (h.nDay == m_nDay && h.nMonth == m_nMonth) {
            name = h.pszName;
            return TRUE;
        }
    }
    const CDateTime easter = GetEasterSunday(m_nYear);
    for (const MovableHoliday& h : kMovableHolidays) {
        if (easter.PlusDays(h.nDaysAfterEaster) == *this) {
            name = h.pszName;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CDateTime::IsHoliday() const
{
    std::string name;
    return GetHolidayName(name);
}

BOOL CDateTime::ReadDateParts(const std::string& text, CDateTime& parts)
{
    SYSTEMTIME today;
    GetLocalTime(&today);
    // Month and year start from today, so "5." means the 5th of this month and "5.3." the 5th of
    // March this year. The day 0 is replaced below.
    CDateTime r(today.wYear, today.wMonth, 0);
    size_t pos = 0;
    const int nDay = ReadNumber(text, pos, 2);
    // Day and month each need a separator after them, so "5" and "5.3" are refused. Blanks are
    // accepted after a separator, but not at the start.
    if (nDay < 0 || !SkipSeparator(text, pos, ".,"))
        return FALSE;
    r.m_nDay = static_cast<WORD>(nDay);
    if (pos < text.size()) {
        const int nMonth = ReadNumber(text, pos, 2);
        if (nMonth < 0 || !SkipSeparator(text, pos, ".,"))
            return FALSE;
        r.m_nMonth = static_cast<WORD>(nMonth);
        if (pos < text.size()) {
            size_t nDigits = 0;
            int nYear = ReadNumber(text, pos, 4, &nDigits);
            // Anything left after the year, even a blank, makes the input wrong.
            if (nYear < 0 || pos != text.size())
                return FALSE;
            // Just two-digit years get a century: 29 becomes 2029 and 30 becomes 1930.
            if (nDigits == 2)
                nYear += nYear < 30 ? 2000 : 1900;
            r.m_nYear = static_cast<short>(nYear);
        }
    }
    // Written only on success. The ranges are not checked here, so "45." succeeds and is left to
    // IsValid in ParseDate.
    parts = r;
    return TRUE;
}

void CDateTime::ParseDate(const std::string& text)
{
    CDateTime r;
    // Parsing into a copy leaves the value unchanged when the exception is thrown.
    if (!ReadDateParts(text, r) || !r.IsValid())
        throw CUserException();
    *this = r;
}

void CDateTime::ParseTime(const std::string& text)
{
    size_t pos = 0;
    const int nHour = ReadNumber(text, pos, 2);
    // The separator is required but the minutes are not: "8:" means 08:00, while "8" is refused.
    // Minutes are read as a plain number, so "8.5" means 08:05 and not half past eight.
    if (nHour < 0 || !SkipSeparator(text, pos, ":.,"))
        throw CUserException();
    int nMinute = 0;
    if (pos < text.size()) {
        nMinute = ReadNumber(text, pos, 2);
        if (nMinute < 0 || pos != text.size())
            throw CUserException();
    }
    // The date fields become 0, so a successful parse also drops a date the value held before.
    const CDateTime r(0, 0, 0, nHour, nMinute, 0, 0);
    if (!r.IsValid())
        throw CUserException();
    *this = r;
}
