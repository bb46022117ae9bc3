// CDateTime: calendar rules, Austrian holidays, arithmetic, text forms,
// parsing and the OLE date of the database binding.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/locale/Locale.h"
#include "values/DateTime.h"

// Readable values in failure messages.
void PrintTo(const CDateTime& value, std::ostream* os)
{
    *os << value.m_nYear << "-" << value.m_nMonth << "-" << value.m_nDay << " " << value.m_nHour << ":"
        << value.m_nMinute << ":" << value.m_nSecond << "." << value.m_nMilliseconds;
}

namespace {

// Milliseconds are fixed at 0, so comparisons with a value that carries some would fail.
CDateTime D(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return CDateTime(y, m, d, h, mi, s, 0);
}

// Spans use the same type as dates, but the fields are amounts: Span(0, 1, 23) is one month and 23
// days, and zeros are ordinary.
CDateTime Span(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return CDateTime(y, m, d, h, mi, s, 0);
}

std::string Holiday(const CDateTime& value)
{
    std::string name;
    // The returned flag decides, not the text; "-" stands for no holiday in the tables below.
    return value.GetHolidayName(name) ? name : "-";
}

TEST(DateTime, EmptyValueAndValidity)
{
    CDateTime empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(empty < D(1900, 1, 1));
    // 2000 is a leap year because 400 divides it; 1900 and 2100 are divisible by 100 only and are
    // not.
    EXPECT_TRUE(D(2000, 2, 29).IsValid());
    EXPECT_FALSE(D(1900, 2, 29).IsValid());
    EXPECT_FALSE(D(2100, 2, 29).IsValid());
    EXPECT_TRUE(D(2024, 2, 29).IsValid());
    EXPECT_FALSE(D(2023, 4, 31).IsValid());
    // A date of 0, 0, 0 marks a time of day alone, which is valid as long as hour and minute are
    // in range.
    EXPECT_TRUE(D(0, 0, 0, 23, 59).IsValid());
    EXPECT_FALSE(D(0, 0, 0, 24, 0).IsValid());
    EXPECT_FALSE(D(2024, 1, 1, 12, 60).IsValid());
}

TEST(DateTime, WeekdaysOfKnownDates)
{
    // Days count from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(D(2024, 1, 1).GetDayOfWeek(), 1);
    EXPECT_EQ(D(2024, 1, 7).GetDayOfWeek(), 7);
    EXPECT_EQ(D(1955, 10, 26).GetDayOfWeek(), 3);
    EXPECT_EQ(D(2000, 1, 1).GetDayOfWeek(), 6);
    EXPECT_EQ(D(2026, 12, 24).GetDayOfWeek(), 4);
    EXPECT_EQ(D(1900, 1, 1).GetDayOfWeek(), 1);

    // Sunday closes the week, so its first day lies six days back, and the time of 15:30 is
    // cleared.
    CDateTime sunday = D(2024, 1, 7, 15, 30);
    sunday.SetFirstDayOfWeek();
    EXPECT_EQ(sunday, D(2024, 1, 1));
    CDateTime monday = D(2024, 1, 1);
    monday.SetLastDayOfWeek();
    EXPECT_EQ(monday, D(2024, 1, 7));
    // 1 January 2025 is a Wednesday; going back two days crosses both the month and the year.
    CDateTime acrossYear = D(2025, 1, 1);
    acrossYear.SetFirstDayOfWeek();
    EXPECT_EQ(acrossYear, D(2024, 12, 30));
}

TEST(DateTime, EasterSundayByGauss)
{
    // The plain Gauss formula gives 26 April for 1981 and 2076 and 25 April for 1954 and 2049, and
    // its exceptions move these a week earlier. In 2038 the 25th is right and must stay, so a
    // blanket shift would fail here.
    const struct {
        int nYear, nMonth, nDay;
    } cases[] = {
        {1954, 4, 18}, {1981, 4, 19}, {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24}, {2019, 4, 21}, {2024, 3, 31},
        {2025, 4, 20}, {2026, 4, 5},  {2027, 3, 28}, {2030, 4, 21}, {2038, 4, 25}, {2049, 4, 18}, {2076, 4, 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDateTime::GetEasterSunday(c.nYear), D(c.nYear, c.nMonth, c.nDay)) << c.nYear;
}

TEST(DateTime, AustrianHolidaysOverSeveralYears)
{
    // Movable days follow Easter Sunday at fixed distances. From 31 March 2024, 1 day leads to
    // Ostermontag, 39 to Christi Himmelfahrt on 9 May, 50 to Pfingstmontag on 20 May and 60 to
    // Fronleichnam on 30 May. 1 April counts in 2024 but not in 2025, as Easter moves.
    const struct {
        CDateTime date;
        const char* pszName;
    } cases[] = {
        {D(2024, 1, 1), "Neujahr"},
        {D(2024, 1, 6), "Hl. 3 Könige"},
        {D(2024, 3, 31), "Ostersonntag"},
        {D(2024, 4, 1), "Ostermontag"},
        {D(2024, 5, 1), "Staatsfeiertag"},
        {D(2024, 5, 9), "Christi Himmelfahrt"},
        {D(2024, 5, 19), "Pfingstsonntag"},
        {D(2024, 5, 20), "Pfingstmontag"},
        {D(2024, 5, 30), "Fronleichnam"},
        {D(2024, 8, 15), "Maria Himmelfahrt"},
        {D(2024, 10, 26), "Nationalfeiertag"},
        {D(2024, 11, 1), "Allerheiligen"},
        {D(2024, 12, 8), "Maria Empfängnis"},
        {D(2024, 12, 25), "Christtag"},
        {D(2024, 12, 26), "Stephanitag"},
        {D(2025, 4, 21), "Ostermontag"},
        {D(2025, 5, 29), "Christi Himmelfahrt"},
        {D(2025, 6, 9), "Pfingstmontag"},
        {D(2025, 6, 19), "Fronleichnam"},
        {D(2026, 4, 6), "Ostermontag"},
        {D(2026, 5, 14), "Christi Himmelfahrt"},
        {D(2026, 5, 25), "Pfingstmontag"},
        {D(2026, 6, 4), "Fronleichnam"},
        {D(2000, 6, 22), "Fronleichnam"},
        {D(1981, 4, 20), "Ostermontag"},
        {D(2024, 1, 1, 10, 0), "Neujahr"},  // fixed holidays ignore the time
        {D(2024, 4, 1, 10, 0), "-"},        // movable ones only at midnight
        {D(2024, 1, 2), "-"},
        {D(2025, 4, 1), "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Holiday(c.date), c.pszName) << c.date.FormatDate();
    EXPECT_TRUE(D(2024, 5, 30).IsHoliday());
    EXPECT_FALSE(D(2024, 5, 31).IsHoliday());
}

TEST(DateTime, MonthAndDayArithmetic)
{
    // Whole months and years clip the day to the end of the target month, so 31 January becomes 28
    // February and does not run into March. The time of day is kept.
    CDateTime d = D(2023, 1, 31);
    d.AddMonths(1);
    EXPECT_EQ(d, D(2023, 2, 28));
    d = D(2024, 3, 31, 8, 15);
    d.SubtractMonths(1);
    EXPECT_EQ(d, D(2024, 2, 29, 8, 15));
    d = D(2024, 3, 15);
    d.SubtractMonths(3);
    EXPECT_EQ(d, D(2023, 12, 15));
    // Month 12 + 25 gives 37, which is three years and month 1, hence January 2026.
    d.AddMonths(25);
    EXPECT_EQ(d, D(2026, 1, 15));
    d = D(2024, 2, 29);
    d.AddYears(1);
    EXPECT_EQ(d, D(2025, 2, 28));
    // A clipped day is not remembered: 2020 has a 29 February, but the value stays on the 28th.
    d.SubtractYears(5);
    EXPECT_EQ(d, D(2020, 2, 28));

    EXPECT_EQ(D(2024, 12, 31).PlusDays(1), D(2025, 1, 1));
    EXPECT_EQ(D(2024, 2, 28).PlusDays(2), D(2024, 3, 1));
    // 2024 has 366 days, so this lands exactly on the next New Year.
    EXPECT_EQ(D(2024, 1, 1).PlusDays(366), D(2025, 1, 1));
    EXPECT_EQ(D(2025, 1, 1).MinusDays(1), D(2024, 12, 31));
    EXPECT_EQ(D(2024, 3, 1).MinusDays(1), D(2024, 2, 29));
    EXPECT_EQ(D(2025, 1, 1).MinusDays(366), D(2024, 1, 1));
    d = D(2024, 5, 15);
    d += 20;
    EXPECT_EQ(d, D(2024, 6, 4));
    d -= 4;
    EXPECT_EQ(d, D(2024, 5, 31));

    // May belongs to the quarter that starts in April; the time of day is cleared as well.
    d = D(2024, 5, 15, 13, 0);
    d.SetFirstDayOfQuarter();
    EXPECT_EQ(d, D(2024, 4, 1));
    d = D(2024, 5, 15);
    d.SetFirstDayOfYear();
    EXPECT_EQ(d, D(2024, 1, 1));
}

TEST(DateTime, SpansCarryOnceAndRollPastTheMonthEnd)
{
    // Unlike AddMonths, a span does not clip. 31 January plus one month is day 31 of February, and
    // the 3 days beyond the 28th run on to 3 March.
    EXPECT_EQ(D(2023, 1, 31).PlusSpan(Span(0, 1, 0)), D(2023, 3, 3));
    EXPECT_EQ(D(2020, 11, 15).PlusSpan(Span(0, 3, 0)), D(2021, 2, 15));
    EXPECT_EQ(D(2020, 12, 31).PlusSpan(Span(0, 0, 1)), D(2021, 1, 1));
    EXPECT_EQ(D(2024, 1, 31, 23, 59, 59).PlusSpan(Span(0, 0, 0, 0, 0, 1)), D(2024, 2, 1));
    // Months 6 + 11 = 17 carry one year and leave May 2027; day 30 + 5 = 35 passes the 31 days of
    // May and becomes 4 June.
    EXPECT_EQ(D(2024, 6, 30).PlusSpan(Span(2, 11, 5)), D(2027, 6, 4));
}

TEST(DateTime, DifferenceBorrowsFromThePreviousMonth)
{
    // Days 10 - 15 = -5 borrow the 28 days of February and give 23; the borrowed month leaves 3 -
    // 1 - 1 = 1.
    EXPECT_EQ(D(2023, 3, 10).GetDifference(D(2023, 1, 15)), Span(0, 1, 23));
    // An earlier date minus a later one gives the zero span, not a negative one.
    EXPECT_EQ(D(2023, 1, 15).GetDifference(D(2023, 3, 10)), Span(0, 0, 0));
    // The borrowing starts at the minutes: 0 - 30 takes an hour, 8 - 9 - 1 takes a day, and 1 - 1
    // - 1 takes the 29 days of February 2024. That leaves 28 days, 22 hours and 30 minutes, and 11
    // months after borrowing the year.
    EXPECT_EQ(D(2024, 3, 1, 8, 0).GetDifference(D(2023, 3, 1, 9, 30)), Span(0, 11, 28, 22, 30));
    EXPECT_EQ(D(2024, 7, 1).GetDifference(D(1990, 3, 15)), Span(34, 3, 16));
    CDateTime d = D(2024, 1, 10);
    d.SetDifference(D(2023, 12, 20));
    EXPECT_EQ(d, Span(0, 0, 21));
}

// The day of the earlier date can exceed the borrowed month's length; the
// span then borrows the month before as well and never goes negative.
TEST(DateTime, DifferenceAcrossAShortFebruaryStaysPositive)
{
    // 1 - 31 = -30, plus 28 for February is still -2, so the 31 days of January are added too: 29
    // days and no months.
    EXPECT_EQ(D(2023, 3, 1).GetDifference(D(2023, 1, 31)), Span(0, 0, 29));
    EXPECT_EQ(D(2023, 3, 1).GetDifference(D(2023, 1, 30)), Span(0, 0, 30));
    // Here one borrow is enough: 1 - 29 + 28 = 0, which leaves exactly one month.
    EXPECT_EQ(D(2023, 3, 1).GetDifference(D(2023, 1, 29)), Span(0, 1, 0));
    EXPECT_EQ(D(2024, 3, 1).GetDifference(D(2024, 1, 31)), Span(0, 0, 30));
    EXPECT_EQ(D(2023, 3, 1).GetDifference(D(2020, 1, 31)), Span(3, 0, 29));
    EXPECT_EQ(D(2023, 5, 1).GetDifference(D(2022, 3, 31)), Span(1, 1, 0));
}

TEST(DateTime, DaysSince)
{
    EXPECT_EQ(D(2024, 3, 1).GetDaysSince(D(2024, 1, 1)), 60);
    // The 60 days and 12 hours are rounded up to 61.
    EXPECT_EQ(D(2024, 3, 1, 12, 0).GetDaysSince(D(2024, 1, 1)), 61);
    // A start later than the value gives 0, not a negative count.
    EXPECT_EQ(D(2024, 1, 1).GetDaysSince(D(2024, 3, 1)), 0);
    EXPECT_EQ(D(2024, 1, 1).GetDaysSince(D(2024, 1, 1)), 0);
    EXPECT_EQ(D(2025, 1, 1).GetDaysSince(D(2024, 1, 1)), 366);
}

TEST(DateTime, TextForms)
{
    const CDateTime jan = D(2024, 1, 15);
    EXPECT_EQ(jan.FormatMonthYearShort(), "Jän/2024");
    EXPECT_EQ(jan.FormatMonthYearDot(), "Jän. 2024");
    EXPECT_EQ(jan.FormatQuarter(), "1. Quartal 2024");
    EXPECT_EQ(jan.FormatQuarterYear(), "1/2024");
    EXPECT_EQ(jan.FormatMonthName(TRUE), "Jänner 2024");
    EXPECT_EQ(jan.FormatMonthName(FALSE), "Jänner");
    EXPECT_EQ(CDateTime().FormatMonthName(TRUE), "");
    EXPECT_EQ(jan.FormatYear(), "2024");
    EXPECT_EQ(jan.FormatDate(), "15.01.2024");
    EXPECT_EQ(jan.FormatDateLocale(), "15.01.2024");
    EXPECT_EQ(D(2024, 1, 15, 8, 5).FormatTime(), "08:05");
    EXPECT_EQ(D(2024, 1, 15, 8, 5).FormatTimeLocale(), "08:05");
    EXPECT_EQ(D(2024, 4, 1).FormatCalendarDay(), "Montag, 01.04.2024 (Ostermontag)");
    EXPECT_EQ(D(2024, 4, 2).FormatCalendarDay(), "Dienstag, 02.04.2024");
    // The range runs from Monday to Sunday of the week around Wednesday, 6 March.
    EXPECT_EQ(D(2024, 3, 6).FormatWeekRange(), "04. März 2024 - 10. März 2024");
    EXPECT_EQ(D(2024, 3, 6).FormatWeekdayName(), "Mittwoch");
    EXPECT_EQ(D(2024, 12, 1).FormatDayMonthYear(), "01. Dezember 2024");
}

TEST(DateTime, SqlLiterals)
{
    // The form depends on the parts that are set: no date gives the time alone, midnight gives the
    // date alone, and otherwise both appear with seconds.
    EXPECT_EQ(D(0, 0, 0, 14, 30).FormatSqlLiteral(), "#14:30#");
    EXPECT_EQ(D(2024, 3, 5).FormatSqlLiteral(), "#2024-03-05#");
    EXPECT_EQ(D(2024, 3, 5, 8, 15, 30).FormatSqlLiteral(), "#2024-03-05 08:15:30#");
    // Hour and minute are 0 here, yet the time must not be dropped, because the seconds are set.
    EXPECT_EQ(D(2024, 3, 5, 0, 0, 30).FormatSqlLiteral(), "#2024-03-05 00:00:30#");
}

// A time of exactly 00:00 without a date is a time, not the zero date
// "#0000-00-00#" that no database accepts.
TEST(DateTime, MidnightTimeIsWrittenAsATime)
{
    EXPECT_EQ(D(0, 0, 0, 0, 0).FormatSqlLiteral(), "#00:00#");
}

TEST(DateTime, ParseDate)
{
    // Parts left out of the text are taken from the current date, so the expected values need it
    // too.
    SYSTEMTIME today;
    GetLocalTime(&today);
    // Two-digit years from 30 to 99 belong to the 1900s and 00 to 29 to the 2000s, while the
    // three-digit 924 is taken as it stands. A shortened date needs its closing point: "5.3." is
    // accepted, "5.3" is not.
    const struct {
        const char* pszText;
        CDateTime expected;
    } cases[] = {
        {"5.3.24", D(2024, 3, 5)},     {"1.1.30", D(1930, 1, 1)},      {"1.1.29", D(2029, 1, 1)},
        {"31.12.99", D(1999, 12, 31)}, {"1.1.00", D(2000, 1, 1)},      {"7,5,2024", D(2024, 5, 7)},
        {"7. 5. 2024", D(2024, 5, 7)}, {"05.03.2024", D(2024, 3, 5)},  {"5.3.924", D(924, 3, 5)},
        {"29.2.2024", D(2024, 2, 29)}, {"5.3.", D(today.wYear, 3, 5)}, {"1.", D(today.wYear, today.wMonth, 1)},
    };
    for (const auto& c : cases) {
        CDateTime d;
        d.ParseDate(c.pszText);
        EXPECT_EQ(d, c.expected) << c.pszText;
    }
    for (const char* pszBad : {"5.3", "29.2.23", "32.1.2024", "1.13.2024", "0.1.2024", "5", "a.1.2024", "5.3.2024.",
                               "5.3.20245", "123.4.2024", ".3.2024", "5..2024", "5.3.-24"}) {
        // Starting from a real date shows that a failed parse leaves the old value untouched.
        CDateTime d = D(2020, 6, 6);
        EXPECT_THROW(d.ParseDate(pszBad), CUserException) << pszBad;
        EXPECT_EQ(d, D(2020, 6, 6)) << pszBad;
    }
}

TEST(DateTime, ParseTime)
{
    // The separator may be a colon, point or comma and cannot be left out: "8:" means the full
    // hour, while "8" alone is refused below.
    const struct {
        const char* pszText;
        CDateTime expected;
    } cases[] = {
        {"8:", D(0, 0, 0, 8, 0)},     {"8:5", D(0, 0, 0, 8, 5)},  {"23.59", D(0, 0, 0, 23, 59)},
        {"7, 30", D(0, 0, 0, 7, 30)}, {"0:00", D(0, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        CDateTime d;
        d.ParseTime(c.pszText);
        EXPECT_EQ(d, c.expected) << c.pszText;
    }
    for (const char* pszBad : {"8", ":30", "24:00", "12:60", "123:00", "8:300", "8:30:00", "a:b"}) {
        CDateTime d;
        EXPECT_THROW(d.ParseTime(pszBad), CUserException) << pszBad;
        EXPECT_TRUE(d.IsEmpty()) << pszBad;
    }
}

TEST(DateTime, OleDateRoundTrips)
{
    // OLE dates count days from 30 December 1899, with the time of day as the fraction.
    EXPECT_EQ(D(2024, 3, 5).GetOleDate().m_dt, 45356.0);
    EXPECT_EQ(D(1900, 1, 1).GetOleDate().m_dt, 2.0);
    // Before the origin the fraction still counts forward through the day: 29 December is -1, and
    // 6:00 adds a quarter to the magnitude, giving -1.25 and not -0.75.
    EXPECT_EQ(D(1899, 12, 29, 6, 0).GetOleDate().m_dt, -1.25);
    EXPECT_EQ(D(0, 0, 0, 12, 0).GetOleDate().m_dt, 0.5);
    // An empty value turns into the null status, whereas a time of 0:00 is a real value and
    // survives the round trip below.
    EXPECT_EQ(CDateTime().GetOleDate().GetStatus(), COleDateTime::null);
    EXPECT_EQ(D(2023, 2, 29).GetOleDate().GetStatus(), COleDateTime::invalid);

    for (const CDateTime& value :
         {D(2024, 3, 5), D(2024, 3, 5, 8, 15, 30), D(1850, 1, 1, 12, 0, 1), D(1900, 1, 1), D(2050, 12, 31, 23, 59, 59),
          D(0, 0, 0, 14, 30), D(0, 0, 0, 0, 0), D(1899, 12, 29, 6, 0)}) {
        // The target starts with a different date, so a field that SetOleDate left alone would
        // show up in the comparison.
        CDateTime back = D(1, 1, 1);
        back.SetOleDate(value.GetOleDate());
        EXPECT_EQ(back, value) << value.FormatDate() << " " << value.FormatTime();
    }
    // Milliseconds are cut off, not rounded: 30.999 seconds come back as 30.
    CDateTime withMs = CDateTime(2024, 3, 5, 8, 15, 30, 999);
    CDateTime back;
    back.SetOleDate(withMs.GetOleDate());
    EXPECT_EQ(back, D(2024, 3, 5, 8, 15, 30));

    COleDateTime nullDate;
    nullDate.SetStatus(COleDateTime::null);
    back = D(2024, 1, 1);
    back.SetOleDate(nullDate);
    EXPECT_TRUE(back.IsEmpty());
}

// Adding the difference of two dates to the earlier one gives the later one
// back, also where the earlier day lies beyond a short month's end.
TEST(DateTime, DifferenceAddedBackGivesTheLaterDate)
{
    int nFailures = 0;
    // Covers 731 start days, including those of the leap year 2024, with 401 distances each, so
    // 293,131 pairs pass through GetDifference and PlusSpan.
    for (CDateTime from = D(2023, 1, 1); from < D(2025, 1, 1); from.AddDays(1)) {
        CDateTime to = from;
        for (int k = 0; k <= 400; ++k, to.AddDays(1)) {
            const CDateTime back = from.PlusSpan(to.GetDifference(from));
            // The counter rises on each mismatch, but only the first five are printed; the total
            // is checked after the loops.
            if (back != to && nFailures++ < 5)
                ADD_FAILURE() << from.FormatDate() << " + (" << to.FormatDate() << " - " << from.FormatDate()
                              << ") = " << back.FormatDate();
        }
    }
    EXPECT_EQ(nFailures, 0);
    // Day 31 + 29 = 60 passes two month ends: less 31 for January and 28 for February leaves 1
    // March.
    EXPECT_EQ(D(2023, 1, 31).PlusSpan(Span(0, 0, 29)), D(2023, 3, 1));
}

}  // namespace
