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

// Runs Berechne on a split month with a carry record; a refusal comes back
// as its text.
std::string Rechne(TMonat& m, TGeteilt& g)
{
    m.Binde();
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    try {
        calc.Berechne();
    } catch (const CCalcError& e) {
        return e.what();
    }
    return {};
}

TEST(Folgemonate, DaysBeyondTheThirtiethMakeFollowingMonths)
{
    struct TFall {
        WORD svTage;
        LONGLONG ersatz;
        std::vector<LONGLONG> basen;  // current SV basis of each following month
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
        ASSERT_EQ(Rechne(m, g), "") << f.svTage;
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
        // the following months share the whole compensation between them;
        // the month keeps its own pay and withholds their contributions
        EXPECT_EQ(summe, f.ersatz);
        EXPECT_EQ(g.Res.BMGLSVLfd, 300000) << f.svTage;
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
    EXPECT_TRUE(g.Carry.Folgemonate.empty());
    EXPECT_EQ(g.Res.EinbehalteneSV, 0);
}

TEST(Folgemonate, CountingInAndOutAgainLeavesTheMonth)
{
    TMonat m = MitUrlaubsersatz(2026, 3, 61, 310000);
    TGeteilt g;
    CLohnCalc calc(m.In, &g.Res, &g.Meldung, &g.Carry);
    calc.Berechne();
    const TLohnCalcResult vorher = g.Res;
    calc.AddiereFolgemonate(-1);
    EXPECT_EQ(g.Res.BMGLSVLfd, vorher.BMGLSVLfd + 310000);
    EXPECT_EQ(g.Res.SVLfd, vorher.SVLfd + g.Carry.Folgemonate[1].SVLfd + g.Carry.Folgemonate[2].SVLfd);
    calc.AddiereFolgemonate(1);
    EXPECT_EQ(g.Res.BMGLSVLfd, vorher.BMGLSVLfd);
    EXPECT_EQ(g.Res.SVLfd, vorher.SVLfd);
    EXPECT_EQ(g.Res.DGASV, vorher.DGASV);
}

// The month and its following month together carry the bases of one
// calculation of the same pay in one month. Their contributions differ by
// the reductions the following month computes on its own share; the wage
// tax and the payout of the month are computed after all of them, its own
// and the following month's.
void ErwarteSummeWieEinMonat(TMonat geteilt, TMonat einMonat)
{
    TGeteilt g;
    ASSERT_EQ(Rechne(geteilt, g), "");
    ASSERT_EQ(g.Carry.Anzahl, 1);
    auto e = LohnCalcTest::Rechne(einMonat);
    ASSERT_EQ(e->Abbruch, "");
    const TLohnCalcResult& r = g.Res;
    const TLohnCalcResult& folge = g.Carry.Folgemonate[1];
    const TLohnCalcResult& eins = e->Res;

    EXPECT_EQ(r.BMGLSVLfd + folge.BMGLSVLfd, eins.BMGLSVLfd);
    EXPECT_EQ(r.BMGLKU + folge.BMGLKU, eins.BMGLKU);
    EXPECT_EQ(r.BMGLIE + folge.BMGLIE, eins.BMGLIE);
    EXPECT_EQ(r.EinbehalteneSV, folge.SVLfd);
    EXPECT_EQ(r.BMGLLStLfd + r.SVLfd + folge.SVLfd, eins.BMGLLStLfd + eins.SVLfd);
    EXPECT_EQ(r.Brutto, eins.Brutto);
    EXPECT_EQ(r.Netto + r.SVLfd + r.EinbehalteneSV + r.LStLfd, eins.Netto + eins.SVLfd + eins.LStLfd);
}

TEST(Folgemonate, ThirtyOneDaysAddUpToOneMonth)
{
    // 3000.00 current pay and 100.00 holiday compensation for one day
    // beyond the month: the month keeps 3000.00, the following month takes
    // 100.00; the tax is that of 3100.00 less all contributions.
    TMonat geteilt = MitUrlaubsersatz(2026, 3, 31, 10000);
    TMonat einMonat = Angestellter(3, 300000);
    einMonat.Zeilen.push_back(Zeile(10000, SV_LAUFEND, LST_LAUFEND, TRUE));
    ErwarteSummeWieEinMonat(geteilt, einMonat);

    TGeteilt g;
    ASSERT_EQ(Rechne(geteilt, g), "");
    EXPECT_EQ(g.Res.BMGLSVLfd, 300000);
    EXPECT_EQ(g.Carry.Folgemonate[1].BMGLSVLfd, 10000);
}

TEST(Folgemonate, UnpaidLeaveStaysWithTheMonthAndTheDaysShareTheCompensation)
{
    // Ten days of unpaid leave: 20 wage-tax days, the caller's 1 day of
    // compensation does not add up to the 31 SV days, so the compensation
    // is shared over the 11 days beyond the paid ones: 1/11 of 1100.00 goes
    // to the following month.
    auto mitUrlaub = [](TMonat m) {
        m.In.LStTage = 20;
        TLohnCalcLohnart uu = Zeile(50000, SV_UNBEZAHLTER_URLAUB, LST_KEINE, FALSE);
        uu.Brutto = uu.DB = uu.DZ = uu.KommSt = 0;
        m.Zeilen.push_back(uu);
        m.Binde();
        return m;
    };
    TMonat geteilt = mitUrlaub(MitUrlaubsersatz(2026, 3, 31, 110000));
    geteilt.In.EntgeltanspruchTage = 1;
    TMonat einMonat = Angestellter(3, 300000);
    einMonat.Zeilen.push_back(Zeile(110000, SV_LAUFEND, LST_LAUFEND, TRUE));
    einMonat = mitUrlaub(einMonat);
    ErwarteSummeWieEinMonat(geteilt, einMonat);

    TGeteilt g;
    ASSERT_EQ(Rechne(geteilt, g), "");
    EXPECT_EQ(g.Carry.Folgemonate[1].BMGLSVLfd, 10000);
    EXPECT_EQ(g.Res.BMGLUnbUrlaub, 50000);
    EXPECT_EQ(g.Res.BMGLSVLfd, 300000 + 100000 + 50000);
}

TEST(Folgemonate, FollowingMonthsFrom2019NeedTheEmploymentGroup)
{
    TMonat m = MitUrlaubsersatz(2018, 12, 31, 10000);
    m.In.SVGruppe = m.In.DienstnehmerSVGruppe = 1;  // A1 of 2018
    TGeteilt g;
    EXPECT_EQ(Rechne(m, g), "Zur Berechnung der Folgeabrechnung muss die Beschäftigungsgruppe für diesen "
                            "Dienstnehmer gesetzt sein (z.B. mit Extras - mBGM-Umstellung)!");

    // with the employment group the January of 2019 is calculated under it
    m.In.Beschaeftigungsgruppe = GRUPPE_ANGESTELLTER;
    TGeteilt mit;
    ASSERT_EQ(Rechne(m, mit), "");
    EXPECT_EQ(mit.Carry.Folgemonate[1].BMGLSVLfd, 10000);
    EXPECT_GT(mit.Carry.Folgemonate[1].SVLfd, 0);
    // the month itself lies before 2019: no withheld SV of following months
    EXPECT_EQ(mit.Res.EinbehalteneSV, 0);
    EXPECT_EQ(mit.Res.BMGLSVLfd, 300000);
}

TEST(Folgemonate, Before2019TheSecondRecordIsCountedInAndOutAgain)
{
    TMonat geteilt = MitUrlaubsersatz(2018, 3, 31, 10000);
    TMonat einMonat = Angestellter(3, 300000, FALSE, 2018);
    einMonat.Zeilen.push_back(Zeile(10000, SV_LAUFEND, LST_LAUFEND, TRUE));
    for (TMonat* m : {&geteilt, &einMonat})
        m->In.SVGruppe = m->In.DienstnehmerSVGruppe = 1;  // A1 of 2018
    TGeteilt g;
    ASSERT_EQ(Rechne(geteilt, g), "");
    auto e = LohnCalcTest::Rechne(einMonat);
    ASSERT_EQ(e->Abbruch, "");
    EXPECT_EQ(g.Res.BMGLSVLfd, 300000);
    EXPECT_EQ(g.Carry.Folgemonate[1].BMGLSVLfd, 10000);
    // the tax sees the contributions of all 3100.00, the second record's
    // share counted in; the month keeps those of its own 3000.00
    const TLohnCalcResult& folge = g.Carry.Folgemonate[1];
    EXPECT_GT(folge.SVLfd, 0);
    EXPECT_EQ(g.Res.BMGLLStLfd + g.Res.SVLfd + folge.SVLfd, e->Res.BMGLLStLfd + e->Res.SVLfd);
    EXPECT_LT(g.Res.SVLfd, e->Res.SVLfd);
    EXPECT_EQ(g.Res.EinbehalteneSV, 0);
}

}  // namespace
