// Locale 3079 formatting, OLE automation dates and the rounding
// multiply-divide of the platform layer.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/locale/Calendar.h"
#include "platform/locale/Locale.h"
#include "platform/locale/MulDiv.h"
#include "platform/locale/OleDateTime.h"

namespace {

// Fixed inputs are run through the number, date, time, multiply-divide and calendar functions and
// compared with exact results, including the inputs each must refuse. Number builds a format with
// a decimal comma and grouping dots and turns a refusal into the text FALSE, so good and bad cases
// can be compared in the same way. Apart from the clock test, the expected values do not depend on
// when the tests run.
std::string Number(const char* pszValue, UINT nDigits, UINT nGrouping = 3, UINT nNegative = 1, UINT nLeadingZero = 1)
{
    const NUMBERFMT format = {nDigits, nLeadingZero, nGrouping, ",", ".", nNegative};
    std::string out = "unchanged";
    return GetNumberFormat(LOCALE_GERMAN_AUSTRIA, pszValue, &format, out) ? out : "FALSE";
}

TEST(NumberFormat, GroupsRoundsAndSigns)
{
    EXPECT_EQ(Number("-1234.56", 2), "-1.234,56");
    EXPECT_EQ(Number("1234567890.5", 2), "1.234.567.890,50");
    EXPECT_EQ(Number("999", 2), "999,00");
    EXPECT_EQ(Number("0.5", 2), "0,50");
    EXPECT_EQ(Number("0.5", 2, 3, 1, 0), ",50");
    // As a binary double 1.005 lies slightly below the half and would round down, so the decimal
    // digits of the text have to decide.
    EXPECT_EQ(Number("1.005", 2), "1,01");  // halves away from zero
    // The carry runs through every digit and adds a new one in front.
    EXPECT_EQ(Number("-9.995", 2), "-10,00");
    // The sign depends on the rounded result, not on the input.
    EXPECT_EQ(Number("-0.001", 2), "0,00");  // no sign before a zero
    EXPECT_EQ(Number("1234567", 0), "1.234.567");
    EXPECT_EQ(Number("1234567", 0, 0), "1234567");
    // Each decimal digit of the grouping is a group size, read from the right end of the number:
    // 32 means three digits first, then groups of two, the last size repeating.
    EXPECT_EQ(Number("123456789", 0, 32), "12.34.56.789");
    // Negative order 0 uses parentheses, 1 a leading minus, 3 a trailing minus and 4 a trailing
    // minus after a blank.
    EXPECT_EQ(Number("-5", 1, 3, 0), "(5,0)");
    EXPECT_EQ(Number("-5", 1, 3, 3), "5,0-");
    EXPECT_EQ(Number("-5", 1, 3, 4), "5,0 -");
    EXPECT_EQ(Number("0012.3", 1), "12,3");
    // Input takes a point as decimal separator whatever the output format says; a plus sign, an
    // exponent, blanks or a missing digit make it fail.
    for (const char* pszBad : {"", "-", "1,5", "1.2.3", "+5", "1e5", " 5"})
        EXPECT_EQ(Number(pszBad, 2), "FALSE") << pszBad;
    // Order 5 is refused even though the value is positive and needs no sign.
    EXPECT_EQ(Number("5", 2, 3, 5), "FALSE");

    std::string out;
    EXPECT_FALSE(GetNumberFormat(1031, "5", nullptr, out));
    // A null format falls back to the locale's own: two decimals and groups of three.
    EXPECT_TRUE(GetNumberFormat(LOCALE_GERMAN_AUSTRIA, "1234.5", nullptr, out));
    EXPECT_EQ(out, "1.234,50");
}

TEST(DateTimeFormat, Pictures)
{
    // The third field is the day of the week and the fourth the day, so this is Tuesday, 5 March
    // 2024, 08:07:09.
    SYSTEMTIME st = {2024, 3, 2, 5, 8, 7, 9, 0};
    std::string out;
    ASSERT_TRUE(GetDateFormat(LOCALE_GERMAN_AUSTRIA, st, "dd.MM.yyyy", out));
    EXPECT_EQ(out, "05.03.2024");
    // Text in single quotes is copied literally, and a single y gives the year without its
    // century.
    ASSERT_TRUE(GetDateFormat(LOCALE_GERMAN_AUSTRIA, st, "d.M.yy 'am' y", out));
    EXPECT_EQ(out, "5.3.24 am 24");
    ASSERT_TRUE(GetTimeFormat(LOCALE_GERMAN_AUSTRIA, st, "HH:mm", out));
    EXPECT_EQ(out, "08:07");
    ASSERT_TRUE(GetTimeFormat(LOCALE_GERMAN_AUSTRIA, st, "H:m:ss", out));
    EXPECT_EQ(out, "8:7:09");
    st.wHour = 0;
    // Hour 0 is 12 on the twelve-hour clock. The locale has no AM/PM marker, so tt yields nothing
    // and the blank before it remains.
    ASSERT_TRUE(GetTimeFormat(LOCALE_GERMAN_AUSTRIA, st, "hh tt", out));
    EXPECT_EQ(out, "12 ");

    // 29 February 2023 does not exist; the call fails and leaves the output string untouched.
    SYSTEMTIME bad = {2023, 2, 0, 29, 0, 0, 0, 0};
    out = "unchanged";
    EXPECT_FALSE(GetDateFormat(LOCALE_GERMAN_AUSTRIA, bad, "dd.MM.yyyy", out));
    EXPECT_EQ(out, "unchanged");
    SYSTEMTIME empty = {99, 99, 0, 99, 99, 99, 99, 99};
    EXPECT_FALSE(GetDateFormat(LOCALE_GERMAN_AUSTRIA, empty, "dd.MM.yyyy", out));
    EXPECT_FALSE(GetTimeFormat(LOCALE_GERMAN_AUSTRIA, empty, "HH:mm", out));
}

TEST(LocalTime, ReadsTheClock)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_GE(now.wYear, 2024);
    EXPECT_GE(now.wMonth, 1);
    EXPECT_LE(now.wMonth, 12);
    EXPECT_LE(now.wMilliseconds, 999);
}

TEST(OleDateTime, DaysSinceTheEpochAndBack)
{
    const struct {
        int y, m, d, h, mi, s;
        double dt;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},    {1899, 12, 31, 0, 0, 0, 1.0},       {1900, 1, 1, 0, 0, 0, 2.0},
        {1899, 12, 29, 6, 0, 0, -1.25},  {1899, 12, 30, 18, 0, 0, 0.75},     {2024, 3, 5, 12, 0, 0, 45356.5},
        {100, 1, 1, 0, 0, 0, -657434.0}, {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        COleDateTime ole(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(ole.m_dt, c.dt) << c.y << "-" << c.m << "-" << c.d;
        int y, m, d, h, mi, s;
        ASSERT_TRUE(ole.GetDateTime(y, m, d, h, mi, s));
        // Date and time are each packed into one number, so a single comparison covers three
        // fields.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
        EXPECT_EQ(h * 3600 + mi * 60 + s, c.h * 3600 + c.mi * 60 + c.s);
    }
    // A time just short of midnight rounds to the next day's start.
    COleDateTime late;
    // 0.3 seconds before midnight on 5 March 2024. Rounding to whole seconds must carry into the
    // date, giving day 6, hour 0, hence 600.
    late.m_dt = 45356.0 + 86399.7 / 86400.0;
    int y, m, d, h, mi, s;
    ASSERT_TRUE(late.GetDateTime(y, m, d, h, mi, s));
    EXPECT_EQ(d * 100 + h, 600);

    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    // Years start at 100, so 99 is out of range and is not read as 1999.
    EXPECT_EQ(COleDateTime(99, 12, 31, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);
    COleDateTime outside;
    // Beyond 2958465, the value of 31 December 9999 in the table above.
    outside.m_dt = 3e6;
    EXPECT_FALSE(outside.GetDateTime(y, m, d, h, mi, s));
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndSignalsMinusOne)
{
    // The exact quotient is 3.5 or -3.5 in these five cases; the sign of the result comes from all
    // three arguments together.
    EXPECT_EQ(MulDiv(7, 1, 2), 4);
    EXPECT_EQ(MulDiv(-7, 1, 2), -4);
    EXPECT_EQ(MulDiv(7, -1, 2), -4);
    EXPECT_EQ(MulDiv(7, 1, -2), -4);
    EXPECT_EQ(MulDiv(-7, -1, -2), -4);
    EXPECT_EQ(MulDiv(1299, 1, 10), 130);
    EXPECT_EQ(MulDiv(1294, 1, 10), 129);
    // The product exceeds 32 bits, so it must be formed in a wider type before dividing.
    EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
    // A zero divisor and a quotient too large for an int both return -1.
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
    EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
    EXPECT_EQ(MulDiv(INT_MIN, 1, 1), INT_MIN);
}

// A month outside 1..12 (a birth date taken from a social-insurance number can
// have month 13) has no days and is never looked up in the month table.
TEST(Calendar, AMonthOutsideTheYearHasNoDays)
{
    EXPECT_EQ(GregorianDaysInMonth(1980, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(GregorianDaysInMonth(1900, 2), 28);
    EXPECT_EQ(GregorianDaysInMonth(1980, 12), 31);
    EXPECT_EQ(GregorianDaysInMonth(1980, 13), 0);
    EXPECT_EQ(GregorianDaysInMonth(1980, 0), 0);
    EXPECT_EQ(GregorianDaysInMonth(80, 99), 0);
}

}  // namespace
