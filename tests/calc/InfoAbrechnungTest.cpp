// The information payroll calculator on the engine: month and year values,
// the levies, and the gross searched for a net.
#include "calc/InfoAbrechnungCalc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TInfoAbrechnungInput Angestellter2026(LONGLONG brutto, BOOL jaehrlich)
{
    TInfoAbrechnungInput in;
    in.Jaehrlich = jaehrlich;
    in.Brutto = brutto;
    in.SVTage = 30;
    in.LStTage = 30;
    in.MVTage = 30;
    in.AnzahlSZ = 2;
    in.Dienstverh = 0;
    in.SVGruppe = in.DienstnehmerSVGruppe = 20000007;  // salaried employee
    in.SZAnspruch = 1;
    in.Angestellter = 1;
    in.KU = in.WF = in.IE = 1;
    in.LStTyp = 0;
    in.PendlerpauschaleAnteil = 2;
    in.DB = 1;
    in.DZ = 1;
    in.KommSt = 1;
    in.Bundesland = 6;
    in.Monat = CDateTime(2026, 3, 1);
    return in;
}

struct TInfo {
    TInfoAbrechnungResult Res{};
    std::string Meldung;
    std::string Fehler;
};

TInfo Rechne(const TInfoAbrechnungInput& in, BOOL mitJahr, LONGLONG ausNetto = -1)
{
    TInfo t;
    CInfoAbrechnungCalc calc(in, &t.Res, &t.Meldung);
    try {
        if (ausNetto >= 0)
            calc.CalcBruttoFromNetto(ausNetto);
        else
            calc.Calc(mitJahr);
    } catch (const CCalcError& e) {
        t.Fehler = e.what();
    }
    return t;
}

TEST(InfoAbrechnung, YearlyGrossIsSpreadOverTheMonthsAndSpecialPayments)
{
    const TInfo t = Rechne(Angestellter2026(4200000, TRUE), TRUE);
    ASSERT_EQ(t.Fehler, "");
    EXPECT_EQ(t.Res.LfdMonat, 300000);
    EXPECT_EQ(t.Res.LfdJahr, 3600000);
    EXPECT_EQ(t.Res.SZJahr, 600000);
    EXPECT_EQ(t.Res.BruttoMonat, 300000);
    EXPECT_EQ(t.Res.BruttoJahr, 4200000);
    EXPECT_EQ(t.Res.NettoSchnittMonat, (t.Res.NettoJahr + 6) / 12);
    EXPECT_GT(t.Res.FB67_1Jahr, 0);
    EXPECT_GT(t.Res.J6Jahr, 0);
    // net = gross and the (negative) employee contributions and wage tax
    EXPECT_EQ(t.Res.NettoMonat, t.Res.BruttoMonat + t.Res.SVDNAMonat + t.Res.LStMonat);
    EXPECT_EQ(t.Res.NettoJahr, t.Res.BruttoJahr + t.Res.SVDNAJahr + t.Res.LStJahr);
    // DB 3.70 % of the gross (2026), employer costs on top of the gross
    EXPECT_EQ(t.Res.DBMonat, 11100);
    EXPECT_EQ(t.Res.DBJahr, 155400);
    EXPECT_EQ(t.Res.KostenMonat, t.Res.BruttoMonat + t.Res.LNKMonat);
    EXPECT_EQ(t.Res.KostenJahr, t.Res.BruttoJahr + t.Res.LNKJahr);
    EXPECT_EQ(t.Res.LNKJahr, t.Res.SVDGAJahr + t.Res.DBJahr + t.Res.DZJahr + t.Res.KommStJahr);
}

TEST(InfoAbrechnung, MonthOnlyLeavesTheYearEmpty)
{
    const TInfo t = Rechne(Angestellter2026(300000, FALSE), FALSE);
    ASSERT_EQ(t.Fehler, "");
    EXPECT_EQ(t.Res.BruttoMonat, 300000);
    EXPECT_GT(t.Res.NettoMonat, 0);
    // the current pay stands beside a monthly gross too
    EXPECT_EQ(t.Res.LfdMonat, 300000);
    EXPECT_EQ(t.Res.LfdJahr, 3600000);
    EXPECT_EQ(t.Res.BruttoJahr, 0);
    EXPECT_EQ(t.Res.NettoJahr, 0);
    EXPECT_EQ(t.Res.KommStMonat, 9000);  // 3 %
}

TEST(InfoAbrechnung, UBahnTaxOfVienna)
{
    TInfoAbrechnungInput in = Angestellter2026(300000, FALSE);
    in.UBahnSt = 1;
    in.Bundesland = 8;
    const TInfo t = Rechne(in, TRUE);
    ASSERT_EQ(t.Fehler, "");
    EXPECT_EQ(t.Res.UBahnStMonat, 800);
    EXPECT_EQ(t.Res.UBahnStJahr, 10400);
}

TEST(InfoAbrechnung, GrossFoundForAMonthlyNet)
{
    const TInfo t = Rechne(Angestellter2026(0, FALSE), TRUE, 200000);
    ASSERT_EQ(t.Fehler, "");
    EXPECT_EQ(t.Res.NettoMonat, 200000);
    // the smallest such gross: a cent less nets less
    TInfoAbrechnungInput weniger = Angestellter2026(t.Res.BruttoMonat - 1, FALSE);
    EXPECT_LT(Rechne(weniger, FALSE).Res.NettoMonat, 200000);
}

// A net too small for the descent's steps, or none at all, is searched
// without ever running the engine on a negative gross.
TEST(InfoAbrechnung, ASmallNetFindsItsGrossWithoutANegativeRun)
{
    for (LONGLONG netto : {0LL, 500LL, 999LL}) {
        const TInfo t = Rechne(Angestellter2026(0, FALSE), TRUE, netto);
        ASSERT_EQ(t.Fehler, "") << netto;
        EXPECT_EQ(t.Res.NettoMonat, netto);
        EXPECT_GE(t.Res.BruttoMonat, netto);
        if (netto == 0) {
            EXPECT_EQ(t.Res.BruttoMonat, 0);
        }
    }
}

TEST(InfoAbrechnung, GrossFoundForAYearlyNet)
{
    const TInfo t = Rechne(Angestellter2026(0, TRUE), TRUE, 3000000);
    ASSERT_EQ(t.Fehler, "");
    EXPECT_NEAR(static_cast<double>(t.Res.NettoJahr), 3000000.0, 14.0);
}

TEST(InfoAbrechnung, AnEngineErrorIsNotShownAsPay)
{
    // a negative gross stops the line pass with a message only; its results
    // must not reach the row
    const TInfo t = Rechne(Angestellter2026(-100000, FALSE), TRUE);
    EXPECT_EQ(t.Fehler, "Abrechnung mit negativen SV-Bemessungsgrundlagen kann nicht gespeichert werden!");

    TInfoAbrechnungInput alt = Angestellter2026(300000, FALSE);
    alt.Monat = CDateTime(2001, 3, 1);
    EXPECT_FALSE(Rechne(alt, FALSE).Fehler.empty());
}

}  // namespace
