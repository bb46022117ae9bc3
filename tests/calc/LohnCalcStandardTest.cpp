// Standard amounts of wage-type lines: a base value times the percentage, and
// the pro-rata special payments of the year from the earlier records, the
// current month and the projection to the year end.
#include "calc/LohnCalcStandard.h"

#include <gtest/gtest.h>

namespace {

class CDaten : public CLohnartBetragLookup {
public:
    TLohnartStandard Lohnart{};
    TSZAliquotAbrechnung Abrechnung{};
    std::vector<TSZAliquotZeile> Zeilen;
    BOOL Oeffnet = TRUE;
    BOOL OhneVorgeschichte = FALSE;

    CDaten(BYTE standard, LONG satz, CDateTime monat)
    {
        Lohnart = {standard, satz};
        Abrechnung.Monat = monat;
        Abrechnung.AufrollungMonat = CDateTime();
        Abrechnung.Eintritt = CDateTime(2015, 3, 1);
        Abrechnung.Austritt = CDateTime();
    }
    BOOL GetLohnartStandard(TLohnartStandard& out) override
    {
        out = Lohnart;
        return TRUE;
    }
    BOOL GetAbrechnung(TSZAliquotAbrechnung& out) override
    {
        out = Abrechnung;
        return TRUE;
    }
    BOOL GetSZAliquotZeilen(BOOL ohne, std::vector<TSZAliquotZeile>& zeilen) override
    {
        OhneVorgeschichte = ohne;
        zeilen = ohne ? std::vector<TSZAliquotZeile>{} : Zeilen;
        return Oeffnet;
    }
    void Zeile(int monat, LONGLONG bmgl, LONGLONG sz, LONG wochenstunden = 0)
    {
        Zeilen.push_back({bmgl, sz, 30, CDateTime(2026, monat, 1), 0, wochenstunden, monat});
    }
};

constexpr LONGLONG KEINE_TEILER[LOHNART_TEILER] = {};

TEST(LohnartBetrag, BaseValueTimesPercentage)
{
    LONGLONG teiler[LOHNART_TEILER] = {};
    teiler[5] = 1399;  // 2000.00 x 100 / 143.00
    CDaten kind5(5, 15000, CDateTime(2026, 3, 1));
    EXPECT_EQ(CalcLohnartBetrag(kind5, 0, 30, 0, teiler, FALSE), 2099);
    CDaten kind0(0, 10000, CDateTime(2026, 3, 1));
    EXPECT_EQ(CalcLohnartBetrag(kind0, 0, 30, 0, teiler, FALSE), 0);
    CDaten kind15(15, 10000, CDateTime(2026, 3, 1));
    EXPECT_EQ(CalcLohnartBetrag(kind15, 120000, 30, 0, teiler, FALSE), 0);
}

TEST(LohnartBetrag, SpecialPaymentOfTheYear)
{
    // January without earlier records: the month and eleven projected months
    CDaten jan(13, 10000, CDateTime(2026, 1, 1));
    EXPECT_EQ(CalcLohnartBetrag(jan, 120000, 30, 0, KEINE_TEILER, FALSE), 120000);
    // an exit on 30 June stops the projection
    jan.Abrechnung.Austritt = CDateTime(2026, 6, 30);
    EXPECT_EQ(CalcLohnartBetrag(jan, 120000, 30, 0, KEINE_TEILER, FALSE), 10000);
    // half the percentage, half the amount
    CDaten halb(13, 5000, CDateTime(2026, 1, 1));
    EXPECT_EQ(CalcLohnartBetrag(halb, 120000, 30, 0, KEINE_TEILER, FALSE), 60000);
}

TEST(LohnartBetrag, EntryDuringTheYearCountsCalendarDays)
{
    CDaten m(13, 10000, CDateTime(2026, 3, 1));
    m.Abrechnung.Eintritt = CDateTime(2026, 3, 16);
    // 800.00 for 16 days is 1500.00 a month: 1500.00 x 291 / 365
    EXPECT_EQ(CalcLohnartBetrag(m, 80000, 16, 0, KEINE_TEILER, FALSE), 119589);
}

TEST(LohnartBetrag, AliquotSpecialPaymentSubtractsWhatWasPaid)
{
    CDaten m(14, 10000, CDateTime(2026, 3, 1));
    m.Zeile(1, 120000, 0);
    m.Zeile(2, 120000, 30000);
    // two special payments of 1200.00 for the year, less 300.00 paid in
    // February and 100.00 this month
    EXPECT_EQ(CalcLohnartBetrag(m, 120000, 30, 10000, KEINE_TEILER, FALSE), 240000 - 30000 - 10000);
    // without the history: the current month and the projection only
    EXPECT_EQ(CalcLohnartBetrag(m, 120000, 30, 10000, KEINE_TEILER, TRUE), 200000 - 10000);
    EXPECT_TRUE(m.OhneVorgeschichte);
}

TEST(LohnartBetrag, ChangeOfWeeklyHoursScalesTheEarlierMonths)
{
    CDaten m(13, 10000, CDateTime(2026, 3, 1));
    m.Zeile(1, 100000, 0, 20);
    m.Zeile(2, 200000, 0, 40);
    // January at the hours after the change: 2000.00 x 20 / 40 = 1000.00;
    // February and the rest of the year at 2000.00
    EXPECT_EQ(CalcLohnartBetrag(m, 200000, 30, 0, KEINE_TEILER, FALSE), 191667);
}

TEST(LohnartBetrag, QueryThatDoesNotOpenGivesNothing)
{
    CDaten m(13, 10000, CDateTime(2026, 3, 1));
    m.Oeffnet = FALSE;
    EXPECT_EQ(CalcLohnartBetrag(m, 120000, 30, 0, KEINE_TEILER, FALSE), 0);
}

}  // namespace
