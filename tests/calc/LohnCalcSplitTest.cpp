// Split months: the days beyond the 30th of a month with holiday
// compensation become following months of at most 30 days, each taking its
// share of the second result record.
#include "calc/LohnCalc.h"
#include "calc/LohnCalcSplit.h"

#include "tests/calc/LohnCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LohnCalcTest;

// A month of 3000.00 current pay with holiday compensation for the days
// beyond the 30th.
TMonat MitUrlaubsersatz(int jahr, int monat, WORD svTage, LONGLONG ersatz)
{
    TMonat m = Angestellter(monat, 300000, FALSE, jahr);
    m.In.SVTage = svTage;
    m.In.EntgeltanspruchTage = static_cast<WORD>(svTage - 30);
    TLohnCalcLohnart uel = Zeile(ersatz, SV_LAUFEND, LST_LAUFEND, TRUE);
    uel.UEL = 1;
    m.Zeilen.push_back(uel);
    m.Binde();
    return m;
}

struct TGeteilt {
    TLohnCalcResult Res{};
    std::string Meldung;
    TLohnCalcSplitCarry Carry;
};

TEST(Folgemonate, DaysBeyondTheThirtiethMakeFollowingMonths)
{
    struct TFall {
        WORD svTage;
        LONGLONG ersatz;
        std::vector<LONGLONG> basen;   // current SV basis of each following month
    };
    const TFall faelle[] = {
        {31, 10000, {10000}},
        {60, 300000, {300000}},
        {61, 310000, {300000, 10000}},
        {91, 610000, {300000, 300000, 10000}},
    };
    for (const TFall& f : faelle) {
        TMonat m = MitUrlaubsersatz(2026, 3, f.svTage, f.ersatz);
        TGeteilt g;
        CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
        calc.Berechne();
        ASSERT_TRUE(calc.IstGeteilterMonat()) << f.svTage;
        calc.BerechneFolgemonate(1);
        ASSERT_EQ(g.Carry.Anzahl, f.basen.size()) << f.svTage;
        ASSERT_EQ(g.Carry.Folgemonate.size(), f.basen.size() + 1);
        LONGLONG summe = 0, einbehalten = 0;
        for (size_t k = 0; k < f.basen.size(); ++k) {
            const TLohnCalcResult& folge = g.Carry.Folgemonate[k + 1];
            EXPECT_EQ(folge.BMGLSVLfd, f.basen[k]) << f.svTage << " month " << k + 1;
            EXPECT_GT(folge.SVLfd, 0);
            summe += folge.BMGLSVLfd;
            einbehalten += folge.SVLfd;
        }
        // the following months share the whole compensation between them
        EXPECT_EQ(summe, f.ersatz);
        EXPECT_EQ(g.Res.EinbehalteneSV, einbehalten);
    }
}

TEST(Folgemonate, WithoutCompensationLineNoSplitMonth)
{
    TMonat m = Angestellter(3, 300000);
    m.In.SVTage = 45;
    TGeteilt g;
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    calc.Berechne();
    EXPECT_FALSE(calc.IstGeteilterMonat());
}

TEST(Folgemonate, CountingInAndOutAgainLeavesTheMonth)
{
    TMonat m = MitUrlaubsersatz(2026, 3, 61, 310000);
    TGeteilt g;
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    calc.Berechne();
    calc.BerechneFolgemonate(1);
    const TLohnCalcResult vorher = g.Res;
    calc.AddiereFolgemonate(-1);
    EXPECT_EQ(g.Res.BMGLSVLfd, vorher.BMGLSVLfd + 310000);
    EXPECT_EQ(g.Res.SVLfd, vorher.SVLfd + g.Carry.Folgemonate[1].SVLfd + g.Carry.Folgemonate[2].SVLfd);
    calc.AddiereFolgemonate(1);
    EXPECT_EQ(g.Res.BMGLSVLfd, vorher.BMGLSVLfd);
    EXPECT_EQ(g.Res.SVLfd, vorher.SVLfd);
    EXPECT_EQ(g.Res.DGASV, vorher.DGASV);
}

TEST(Folgemonate, MonthGivesAwayTheShareOfTheDaysBeyond)
{
    TMonat m = MitUrlaubsersatz(2026, 3, 31, 10000);
    TGeteilt g;
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    calc.Berechne();
    const LONGLONG vorher = g.Res.BMGLSVLfd;
    calc.BerechneFolgemonate(0);
    EXPECT_EQ(g.Res.BMGLSVLfd, vorher - 10000);
    EXPECT_EQ(g.Carry.Folgemonate[1].BMGLSVLfd, 10000);
}

TEST(Folgemonate, FollowingMonthsFrom2019NeedTheEmploymentGroup)
{
    TMonat m = MitUrlaubsersatz(2018, 12, 31, 10000);
    m.In.SVGruppe = m.In.DienstnehmerSVGruppe = 1;   // A1 of 2018
    TGeteilt g;
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    try {
        calc.Berechne();
    } catch (const char* text) {
        FAIL() << text;
    }
    ASSERT_EQ(g.Meldung, "");
    try {
        calc.BerechneFolgemonate(1);
        FAIL() << "no refusal";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Zur Berechnung der Folgeabrechnung muss die Beschäftigungsgruppe für diesen "
                           "Dienstnehmer gesetzt sein (z.B. mit Extras - mBGM-Umstellung)!");
    }

    // with the employment group the January of 2019 is calculated under it
    m.In.Beschaeftigungsgruppe = GRUPPE_ANGESTELLTER;
    TGeteilt mit;
    CLohnCalc calc2(m.In, &mit.Res, &mit.Meldung, &mit.Carry);
    calc2.Berechne();
    calc2.BerechneFolgemonate(1);
    EXPECT_EQ(mit.Carry.Folgemonate[1].BMGLSVLfd, 10000);
    EXPECT_GT(mit.Carry.Folgemonate[1].SVLfd, 0);
}

}  // namespace
