/*
 * Turns number texts, dates and times into the locale's written form and reads the wall clock. A
 * number is split into a sign and digit strings, then rounded and grouped as text, so no binary
 * floating point touches its decimals, and the sign pattern comes last. Dates and times are
 * checked for range and then share one picture walker, to which each passes a lambda for its own
 * letters. The output string is assigned only when nothing can be refused any more.
 */
#include "platform/locale/Locale.h"

#include "platform/locale/Calendar.h"

#include <ctime>
#include <optional>
#include <sys/time.h>

namespace {

// The number as the formatters receive it, split into its parts.
struct PlainNumber {
    // Cleared again when the rounded value is zero.
    bool bNegative = false;
    std::string strInteger;  // at least one digit, leading zeros removed
    std::string strFraction;
};

// The whole text must be used up and hold at least one digit: "5." and ".5" pass, while "-", ".",
// a plus sign, blanks or an exponent give nullopt.
std::optional<PlainNumber> SplitNumber(std::string_view value)
{
    PlainNumber n;
    size_t i = 0;
    if (i < value.size() && value[i] == '-') {
        n.bNegative = true;
        ++i;
    }
    while (i < value.size() && value[i] >= '0' && value[i] <= '9')
        n.strInteger += value[i++];
    if (i < value.size() && value[i] == '.') {
        ++i;
        while (i < value.size() && value[i] >= '0' && value[i] <= '9')
            n.strFraction += value[i++];
    }
    if (i != value.size() || (n.strInteger.empty() && n.strFraction.empty()))
        return std::nullopt;
    // "007" becomes "7"; "000" and a missing integer part become "0", the form that the zero tests
    // in FormatMagnitude compare with.
    size_t nZeros = n.strInteger.find_first_not_of('0');
    n.strInteger = nZeros == std::string::npos ? "0" : n.strInteger.substr(nZeros);
    return n;
}

// Rounds the fraction to nDigits (halves away from zero: the magnitude goes
// up), carrying into the integer part.
void RoundTo(PlainNumber& n, UINT nDigits)
{
    if (n.strFraction.size() <= nDigits) {
        n.strFraction.append(nDigits - n.strFraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides: 0.4449 with two digits stays 0.44.
    bool bUp = n.strFraction[nDigits] >= '5';
    n.strFraction.resize(nDigits);
    if (!bUp)
        return;
    // Both parts are joined so that a carry can cross the decimal point. 9.996 with two digits
    // gives "999", the carry turns it into "000" and leaves i at -1, and the inserted 1 makes
    // "1000", cut into "10" and "00".
    std::string digits = n.strInteger + n.strFraction;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
    }
    if (i < 0)
        digits.insert(digits.begin(), '1');
    n.strInteger = digits.substr(0, digits.size() - nDigits);
    n.strFraction = digits.substr(digits.size() - nDigits);
}

// Cuts groups from the right; with 32 the first has three digits and the later ones two, so
// "1234567" becomes "12.34.567". The loop stops while a full group is still left, which keeps a
// separator from leading the text.
std::string Group(const std::string& digits, UINT nGrouping, const char* pszSep)
{
    if (nGrouping == 0)
        return digits;
    UINT nFirst = nGrouping == 32 ? 3 : nGrouping;
    UINT nRest = nGrouping == 32 ? 2 : nGrouping;
    size_t nLeft = digits.size();
    UINT nSize = nFirst;
    std::string tail;
    while (nLeft > nSize) {
        tail = pszSep + digits.substr(nLeft - nSize, nSize) + tail;
        nLeft -= nSize;
        nSize = nRest;
    }
    return digits.substr(0, nLeft) + tail;
}

// The magnitude in the picture: grouped integer part, separator, fraction.
std::optional<std::string> FormatMagnitude(PlainNumber& n, UINT nDigits, UINT nLeadingZero, UINT nGrouping,
                                           const char* pszDecimal, const char* pszThousand)
{
    if (nDigits > 9 || nLeadingZero > 1 || !(nGrouping <= 9 || nGrouping == 32) || !pszDecimal || !pszThousand)
        return std::nullopt;
    RoundTo(n, nDigits);
    std::string integer = n.strInteger;
    // Tested after rounding: 0.996 with two digits has become 1.00 by now and keeps its integer
    // digit.
    if (integer == "0" && !nLeadingZero)
        integer.clear();
    std::string text = Group(integer, nGrouping, pszThousand);
    if (nDigits > 0)
        text += pszDecimal + n.strFraction;
    // -0.004 with two digits ends up as zero and loses its sign here, so the caller must read
    // bNegative only after this call.
    if (n.strInteger == "0" && n.strFraction.find_first_not_of('0') == std::string::npos)
        n.bNegative = false;  // no minus sign before a zero
    return text;
}

// Replaces "N" by the number and "$" by the symbol in a pattern.
std::string Expand(const char* pszPattern, const std::string& number)
{
    std::string out;
    for (const char* p = pszPattern; *p; ++p) {
        if (*p == 'N')
            out += number;
        else
            out += *p;
    }
    return out;
}

// Indexed by NegativeOrder, which GetNumberFormat checks against the table's size first.
const char* const kNumberNegative[] = {"(N)", "-N", "- N", "N-", "N -"};

// With this record "-1234.5" becomes "-1.234,50".
constexpr NUMBERFMT kLocaleNumber = {2, 1, 3, ",", ".", 1};

std::string TwoDigits(unsigned n, bool bPad)
{
    std::string s = std::to_string(n);
    return bPad && s.size() < 2 ? "0" + s : s;
}

// Walks a picture: quoted text is copied without quotes ('' is one quote),
// runs of one letter go to pfnToken, every other character is copied.
template <class F>
bool ExpandPicture(const char* pszPicture, F pfnToken, std::string& out)
{
    if (!pszPicture)
        return false;
    std::string result;
    for (const char* p = pszPicture; *p;) {
        if (*p == '\'') {
            ++p;
            // A quote ends the text unless a second one follows; of such a pair the first is
            // skipped and the second copied, so 'a''b' gives a'b. Without a closing quote the text
            // runs to the end of the picture.
            while (*p && !(*p == '\'' && p[1] != '\'')) {
                if (*p == '\'')
                    ++p;
                result += *p++;
            }
            if (*p)
                ++p;
            continue;
        }
        char c = *p;
        size_t n = 0;
        while (p[n] == c)
            ++n;
        // A run that the token function declines, by its letter or its length, is copied as it
        // stands.
        if (!pfnToken(c, n, result))
            result.append(p, n);
        p += n;
    }
    out = result;
    return true;
}

}  // namespace

BOOL GetNumberFormat(LCID locale, std::string_view value, const NUMBERFMT* pFormat, std::string& out)
{
    if (locale != LOCALE_GERMAN_AUSTRIA)
        return FALSE;
    const NUMBERFMT& f = pFormat ? *pFormat : kLocaleNumber;
    auto n = SplitNumber(value);
    if (!n || f.NegativeOrder >= std::size(kNumberNegative))
        return FALSE;
    auto text = FormatMagnitude(*n, f.NumDigits, f.LeadingZero, f.Grouping, f.lpDecimalSep, f.lpThousandSep);
    if (!text)
        return FALSE;
    out = n->bNegative ? Expand(kNumberNegative[f.NegativeOrder], *text) : *text;
    return TRUE;
}

// wDayOfWeek is neither checked nor read. 29.02.2023 is refused because that month has 28 days.
BOOL GetDateFormat(LCID locale, const SYSTEMTIME& time, const char* pszPicture, std::string& out)
{
    if (locale != LOCALE_GERMAN_AUSTRIA || time.wYear < 1601 || time.wYear > 30827 || time.wMonth < 1 ||
        time.wMonth > 12 || time.wDay < 1 || time.wDay > GregorianDaysInMonth(time.wYear, time.wMonth))
        return FALSE;
    // For 2005 "y" gives "5", "yy" gives "05", and three or more letters give the full year.
    auto token = [&](char c, size_t n, std::string& s) {
        if (c == 'd' && n <= 2)
            s += TwoDigits(time.wDay, n == 2);
        else if (c == 'M' && n <= 2)
            s += TwoDigits(time.wMonth, n == 2);
        else if (c == 'y' && n <= 2)
            s += TwoDigits(time.wYear % 100, n == 2);
        else if (c == 'y')
            s += std::to_string(time.wYear);
        else
            return false;
        return true;
    };
    return ExpandPicture(pszPicture, token, out);
}

BOOL GetTimeFormat(LCID locale, const SYSTEMTIME& time, const char* pszPicture, std::string& out)
{
    if (locale != LOCALE_GERMAN_AUSTRIA || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 ||
        time.wMilliseconds > 999)
        return FALSE;
    // On the 12-hour clock hour 0 is written as 12 and hour 13 as 1. "t" and "tt" count as handled
    // but add nothing, so the letters do not appear in the result.
    auto token = [&](char c, size_t n, std::string& s) {
        if (n > 2)
            return false;
        if (c == 'H')
            s += TwoDigits(time.wHour, n == 2);
        else if (c == 'h')
            s += TwoDigits(time.wHour % 12 == 0 ? 12 : time.wHour % 12, n == 2);
        else if (c == 'm')
            s += TwoDigits(time.wMinute, n == 2);
        else if (c == 's')
            s += TwoDigits(time.wSecond, n == 2);
        else if (c != 't')
            return false;
        return true;
    };
    return ExpandPicture(pszPicture, token, out);
}

// Seconds and milliseconds come from a single clock reading, so they belong to the same instant.
void GetLocalTime(SYSTEMTIME* pTime)
{
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    pTime->wYear = static_cast<WORD>(local.tm_year + 1900);
    pTime->wMonth = static_cast<WORD>(local.tm_mon + 1);
    pTime->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    pTime->wDay = static_cast<WORD>(local.tm_mday);
    pTime->wHour = static_cast<WORD>(local.tm_hour);
    pTime->wMinute = static_cast<WORD>(local.tm_min);
    // A leap second can be reported as 60, which GetTimeFormat would refuse.
    pTime->wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
    pTime->wMilliseconds = static_cast<WORD>(now.tv_usec / 1000);
}
