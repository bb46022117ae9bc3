// The statutory amounts of the contribution list and the severance
// provision list.
#include "calc/LohnCalcReport.h"

#include <gtest/gtest.h>

namespace {

constexpr BYTE MANN = 0;
constexpr BYTE FRAU = 1;

TEST(AltersabhaengigerBetrag, MalusByAgeAndService)
{
    struct TFall {
        CDateTime eintritt, austritt, geburt;
        BYTE geschlecht;
        LONGLONG erwartet;
    };
    const LONGLONG basis = 100000;
    const TFall faelle[] = {
        // leaving on the 55th birthday in 2000: rate 210, 60 months: 1.26 x basis
        {CDateTime(1980, 1, 1), CDateTime(2000, 3, 10), CDateTime(1945, 3, 10), MANN, 126000},
        // a day later the month of the exit no longer counts: 59 months
        {CDateTime(1980, 1, 1), CDateTime(2000, 3, 11), CDateTime(1945, 3, 10), MANN, 123900},
        // at retirement age nothing is owed; below 50 neither
        {CDateTime(1980, 1, 1), CDateTime(2000, 3, 10), CDateTime(1940, 3, 10), MANN, 0},
        {CDateTime(1980, 1, 1), CDateTime(2000, 3, 10), CDateTime(1951, 3, 10), MANN, 0},
        // a woman of 52 in 1999: rate (8 + 1) x 10 = 90, 60 - 24 months
        {CDateTime(1980, 1, 1), CDateTime(1999, 6, 5), CDateTime(1947, 6, 5), FRAU, 32400},
        {CDateTime(1980, 1, 1), CDateTime(1999, 6, 5), CDateTime(1947, 6, 5), 2, 0},
        // 2005 at 57 years with 20 years of service: 2 x 1.2 x basis
        {CDateTime(1985, 6, 30), CDateTime(2005, 6, 30), CDateTime(1948, 7, 1), MANN, 240000},
        // fewer than 10 years of service owe nothing
        {CDateTime(1996, 7, 1), CDateTime(2005, 6, 30), CDateTime(1948, 7, 1), MANN, 0},
        // from September 2009 nothing at all
        {CDateTime(1985, 6, 30), CDateTime(2009, 9, 1), CDateTime(1952, 9, 2), MANN, 0},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(CalcAltersabhaengigerBetrag(f.eintritt, f.austritt, f.geburt, f.geschlecht, basis), f.erwartet)
            << f.austritt.FormatDate() << " " << f.geburt.FormatDate();
}

TEST(AbfertigungRueckstellung, AccumulationFactor)
{
    EXPECT_EQ(CalcBarwertFaktor(0, 500), 0);
    EXPECT_EQ(CalcBarwertFaktor(1, 500), 10500);
    EXPECT_EQ(CalcBarwertFaktor(2, 500), 21525);
}

TEST(AbfertigungRueckstellung, EntitlementAndProvisions)
{
    BYTE alter = 0, jahre = 0, moeglich = 0;
    LONGLONG anspruch = 0, anspruchPension = 0, hr = 0, sr = 0;
    // seven years of service give three monthly pays; retirement at 65 after
    // 26 possible years gives twelve
    const LONGLONG steuer = CalcAbfertigungRueckstellung(300000, CDateTime(1980, 1, 1), MANN, CDateTime(2019, 1, 1),
                                                         CDateTime(), CDateTime(2026, 12, 31), 350, FALSE, 5000, &alter,
                                                         &jahre, &moeglich, &anspruch, &anspruchPension, &hr, &sr,
                                                         FALSE);
    EXPECT_EQ(alter, 46);
    EXPECT_EQ(jahre, 7);
    EXPECT_EQ(moeglich, 26);
    EXPECT_EQ(anspruch, 900000);
    EXPECT_EQ(anspruchPension, 3600000);
    EXPECT_EQ(hr, 677894);  // 36000.00 x F(7) / F(26) at 3.5 %
    EXPECT_EQ(sr, 450000);
    EXPECT_EQ(steuer, sr);

    // two years give nothing; a given pension date wins; over 50 the tax
    // provision is 60 %
    CalcAbfertigungRueckstellung(300000, CDateTime(1970, 1, 1), MANN, CDateTime(2025, 1, 1), CDateTime(2030, 1, 1),
                                 CDateTime(2026, 12, 31), 350, TRUE, 5000, &alter, &jahre, &moeglich, &anspruch,
                                 &anspruchPension, &hr, &sr, FALSE);
    EXPECT_EQ(jahre, 1);
    EXPECT_EQ(moeglich, 5);
    EXPECT_EQ(anspruch, 0);
    EXPECT_EQ(anspruchPension, 900000);
    EXPECT_EQ(sr, 0);
    CalcAbfertigungRueckstellung(300000, CDateTime(1970, 1, 1), FRAU, CDateTime(2010, 1, 1), CDateTime(),
                                 CDateTime(2026, 12, 31), 350, TRUE, 5000, &alter, &jahre, &moeglich, &anspruch,
                                 &anspruchPension, &hr, &sr, FALSE);
    EXPECT_EQ(alter, 56);
    EXPECT_EQ(moeglich, 25);       // a woman born 1970 retires at 65
    EXPECT_EQ(anspruch, 1800000);  // 16 years: six monthly pays
    EXPECT_EQ(sr, 1080000);

    // A retirement date before the entitlement began: no possible years,
    // nothing to provide for under commercial law (not a division by 0).
    CalcAbfertigungRueckstellung(300000, CDateTime(1958, 1, 1), MANN, CDateTime(2021, 1, 1), CDateTime(2020, 1, 1),
                                 CDateTime(2026, 12, 31), 350, TRUE, 5000, &alter, &jahre, &moeglich, &anspruch,
                                 &anspruchPension, &hr, &sr, FALSE);
    EXPECT_EQ(moeglich, 0);
    EXPECT_EQ(anspruchPension, 0);
    EXPECT_EQ(hr, 0);
    EXPECT_EQ(anspruch, 900000);
}

}  // namespace
