// Net-to-gross: the gross of a line found for a wanted net yields that net to
// the cent, or the smallest amount of the net the search reached, within 50
// calculations after the first.
#include "calc/LohnCalc.h"

#include "tests/calc/LohnCalcFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace LohnCalcTest;

// Counts the calculations: each asks once for the month's other records.
class CZaehler : public CLohnCalcOhneWeitereAbrechnungen {
public:
    int Anzahl = 0;
    // The answer itself comes unchanged from the base class, so counting does not influence the
    // search.
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        ++Anzahl;
        return CLohnCalcOhneWeitereAbrechnungen::GetSVMonat(out);
    }
};

// What a search leaves behind. Rechnungen includes the first calculation, so a search refused
// right after it reports 1.
struct TSuche {
    LONGLONG Brutto = 0;
    int Rechnungen = 0;
    CLohnCalc::NettoBrutto Ergebnis = CLohnCalc::NettoBrutto::Gefunden;
    std::string Meldung;
};

// Searches the gross of line `zeile` for the net `ziel`.
TSuche Suche(TMonat& m, size_t zeile, LONGLONG ziel)
{
    m.Binde();
    // Betrag serves both ways: it carries the wanted net into CalcNettoBrutto, which replaces it
    // with the gross read back below.
    m.Zeilen[zeile].Betrag = ziel;
    CZaehler zaehler;
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(m.In, &res, &meldung, nullptr, &zaehler);
    const CLohnCalc::NettoBrutto ergebnis = calc.CalcNettoBrutto(m.Zeilen[zeile]);
    return {m.Zeilen[zeile].Betrag, zaehler.Anzahl, ergebnis, meldung};
}

TEST(NettoBrutto, GrossFoundYieldsTheWantedNet)
{
    // Amounts are in cents, so the targets run from 500.00 to 7999.99.
    const LONGLONG netto[] = {50000, 120000, 150000, 200000, 234567, 300000, 450000, 799999};
    for (LONGLONG ziel : netto) {
        // A new month for each target, so that neither the gross found nor the probe one cent
        // below it carries over.
        TMonat m = Angestellter(3, 0);
        const TSuche s = Suche(m, 0, ziel);
        EXPECT_LE(s.Rechnungen, 51) << ziel;
        m.Zeilen[0].Betrag = s.Brutto;
        // A separate calculation with the gross entered as an ordinary amount checks the result
        // independently of the search.
        const LONGLONG erreicht = Rechne(m)->Res.Netto;
        if (erreicht == ziel) {
            // the smallest such gross: a cent less nets less
            m.Zeilen[0].Betrag = s.Brutto - 1;
            EXPECT_LT(Rechne(m)->Res.Netto, ziel) << ziel;
        } else {
            // These targets must be met to the cent; a nearest reachable net counts as a failure
            // here.
            ADD_FAILURE() << "net " << ziel << " not reached, " << erreicht << " with gross " << s.Brutto;
        }
    }
}

TEST(NettoBrutto, SpecialPaymentMonthWithOtherLines)
{
    TMonat m = Angestellter(6, 250000, TRUE);
    m.Zeilen.push_back(Zeile(0, SV_LAUFEND, LST_LAUFEND, TRUE));
    // The net with the searched line still at 0, so the target below asks this line for exactly
    // 500.00 more.
    const LONGLONG n0 = Rechne(m)->Res.Netto;
    const TSuche s = Suche(m, 2, n0 + 50000);
    EXPECT_LE(s.Rechnungen, 51);
    m.Zeilen[2].Betrag = s.Brutto;
    EXPECT_EQ(Rechne(m)->Res.Netto, n0 + 50000);
}

TEST(NettoBrutto, TargetOfTheOtherLinesLeavesTheLineAtZero)
{
    TMonat m = Angestellter(3, 200000);
    m.Zeilen.push_back(Zeile(0, SV_LAUFEND, LST_LAUFEND, TRUE));
    const LONGLONG n0 = Rechne(m)->Res.Netto;
    // The target is the net of the whole month, not the line's share of it, so n0 leaves nothing
    // for the line to add.
    EXPECT_EQ(Suche(m, 1, n0).Brutto, 0);
}

TEST(NettoBrutto, RefusesWhenTheOtherLinesAlreadyNetMore)
{
    TMonat m = Angestellter(3, 200000);
    m.Zeilen.push_back(Zeile(0, SV_LAUFEND, LST_LAUFEND, TRUE));
    // The wanted 1000.00 lies below what the 2000.00 line nets alone. One calculation shows this,
    // and the line ends at 0 instead of keeping the target written into it.
    const TSuche s = Suche(m, 1, 100000);
    EXPECT_EQ(s.Brutto, 0);
    EXPECT_EQ(s.Rechnungen, 1);
    EXPECT_EQ(s.Ergebnis, CLohnCalc::NettoBrutto::Abgelehnt);
    // The text is matched in two pieces because the other lines' net stands between them.
    EXPECT_NE(s.Meldung.find("Netto/Brutto-Rechnung kann nicht durchgeführt werden, da der Netto-Betrag der "
                             "restlichen Lohnarten (= "),
              std::string::npos)
        << s.Meldung;
    EXPECT_NE(s.Meldung.find("bereits größer als der gewünschte Netto-Betrag (= 1.000,00) ist!"), std::string::npos)
        << s.Meldung;

    // a deduction lowers the net: a wanted net above the other lines' is refused
    TLohnCalcLohnart abzug = Zeile(0, SV_KEINE, LST_KEINE, FALSE);
    abzug.Abzug = 1;
    abzug.Brutto = 0;
    m.Zeilen[1] = abzug;
    const TSuche t = Suche(m, 1, 900000);
    EXPECT_EQ(t.Brutto, 0);
    EXPECT_EQ(t.Ergebnis, CLohnCalc::NettoBrutto::Abgelehnt);
    EXPECT_NE(t.Meldung.find("da die Lohnart den Netto-Betrag verringert"), std::string::npos);
}

TEST(NettoBrutto, DeductionFoundForALowerNet)
{
    TMonat m = Angestellter(3, 300000);
    TLohnCalcLohnart abzug = Zeile(0, SV_KEINE, LST_KEINE, FALSE);
    abzug.Abzug = 1;
    abzug.Brutto = 0;
    m.Zeilen.push_back(abzug);
    const LONGLONG n0 = Rechne(m)->Res.Netto;
    // The deduction bears neither social insurance nor tax, so it lowers the net cent for cent:
    // 123.45 less net takes a positive amount of 123.45.
    const TSuche s = Suche(m, 1, n0 - 12345);
    EXPECT_EQ(s.Brutto, 12345);
    m.Zeilen[1].Betrag = s.Brutto;
    EXPECT_EQ(Rechne(m)->Res.Netto, n0 - 12345);
}

TEST(NettoBrutto, AmountAboveTheMoneyRangeIsCapped)
{
    TMonat m = Angestellter(3, 0);
    // A net of 900,000,000,000.00 would need a gross above the limit of 1,000,000,000,000.00.
    // Unlike a refusal, which leaves 0, the line then keeps the limit and the result is Begrenzt.
    const TSuche s = Suche(m, 0, 90000000000000);
    EXPECT_EQ(s.Brutto, 100000000000000);
    EXPECT_EQ(s.Ergebnis, CLohnCalc::NettoBrutto::Begrenzt);
    EXPECT_EQ(s.Meldung, "Notwendiger Brutto-Betrag der Lohnart übersteigt 1.000.000.000.000,00!");
}

}  // namespace
