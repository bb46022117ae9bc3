// Exempt amounts of garnishments: the existence minimum of one net amount by
// the period's garnishment table, the garnishment step on the category sums
// of a calculated month, and the whole calculation of a garnished month.
#include "calc/BerDaten.h"
#include "calc/LohnCalc.h"
#include "calc/LohnCalcIntern.h"
#include "tests/calc/LohnCalcFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace LohnCalcTest;

// The payroll layer's lookup: no other records in the month, and the
// garnishments the test gives.
class CPfaendungen : public CLohnCalcLookup {
public:
    LONG Anzahl = 1;
    BOOL MitZeile = FALSE;
    LONG AnzahlUHF = 0;
    BOOL Fehler = FALSE;
    BOOL FehlerUHF = FALSE;

    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override
    {
        out = {};
        return TRUE;
    }
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        out = {};
        return TRUE;
    }
    BOOL GetPfaendungAnzahl(const CDateTime&, LONG& anzahl) override
    {
        anzahl = Anzahl;
        return !Fehler;
    }
    BOOL GetUHFAnzahlAngehoerige(BOOL& mitZeile, LONG& anzahl) override
    {
        mitZeile = MitZeile;
        anzahl = AnzahlUHF;
        return !FehlerUHF;
    }
};

struct TExistenzminimumFall {
    int jahr;
    LONGLONG betrag;
    LONG angehoerige;
    BOOL sz;
    LONG modus;
    LONG tage;
    LONGLONG erwartet;
};

TEST(Existenzminimum, FollowsTheGarnishmentTableOfThePeriod)
{
    const TExistenzminimumFall faelle[] = {
        // the documented example: 2020, month, special payments, no dependants
        {2020, 150000, 0, TRUE, 1, 30, 112620},
        // 2026 month entries: base 1308.00, raised 1526.00, per dependant 261.00, maximum 5220.00
        {2026, 100000, 0, TRUE, 1, 30, 130800},   // below the base: the base
        {2026, 200000, 0, TRUE, 1, 30, 151560},   // 1308.00 + 30 % of 692.00
        {2026, 201999, 0, TRUE, 1, 30, 151560},   // the net is rounded down to 20.00
        {2026, 600000, 0, TRUE, 1, 30, 248160},   // above the maximum: 1308.00 + 30 % of 3912.00
        {2026, 200000, 0, FALSE, 1, 30, 166820},  // without special payments the raised base
        {2026, 300000, 1, TRUE, 1, 30, 214140},   // 1569.00 + 40 % of 1431.00
        {2026, 300000, 2, TRUE, 1, 30, 241500},   // 1830.00 + 50 % of 1170.00
        {2026, 300000, 3, TRUE, 1, 30, 263640},   // 2091.00 + 60 % of 909.00
        {2026, 300000, 4, TRUE, 1, 30, 280560},   // 2352.00 + 70 % of 648.00
        {2026, 300000, 5, TRUE, 1, 30, 292260},   // 2613.00 + 80 % of 387.00
        {2026, 250000, 5, TRUE, 1, 30, 261300},   // the base with five dependants lies above the net
        {2026, 600000, 2, TRUE, 1, 30, 352500},   // 1830.00 + 50 % of 3390.00
        // day entries for 20 days: 43.00, 8.00 a dependant, 174.00 maximum, net rounded to whole euros
        {2026, 150050, 1, TRUE, 0, 20, 121200},  // 1020.00 + 40 % of 480.00
        {2026, 500000, 0, TRUE, 0, 20, 164600},  // maximum 3480.00: 860.00 + 30 % of 2620.00
        // end of employment, month entries: the maximum for three months, the base once
        {2026, 1000000, 0, FALSE, 3, -1, 406820},  // 1526.00 + 30 % of 8474.00
        // a month count of 0 counts as one month, never a negative amount
        {2026, 1000000, 0, FALSE, 0, -1, 263420},  // 1526.00 + 30 % of 3694.00
        {2026, 1000000, 0, FALSE, 1, -1, 263420},
        {2026, 0, 2, TRUE, 1, 30, 0},
        {2026, -5000, 2, TRUE, 1, 30, 0},
    };
    TLohnCalcInput in;
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(in, &res, &meldung);
    for (const TExistenzminimumFall& f : faelle) {
        g_BerDaten.SetPeriod(CDateTime(f.jahr, 1, 1));
        EXPECT_EQ(calc.CalcExistenzminimum(f.betrag, f.angehoerige, f.sz, f.modus, f.tage), f.erwartet)
            << f.jahr << " " << f.betrag << " n=" << f.angehoerige << " modus=" << f.modus << " tage=" << f.tage;
    }
}

// A calculated month of 2026 whose results the garnishment step reads: 3000.00
// current pay with 543.00 social insurance and 300.00 wage tax.
struct TGepfaendet {
    TLohnCalcInput In;
    TLohnCalcResult Res{};
    std::string Meldung;
    CPfaendungen Lookup;

    TGepfaendet()
    {
        In.Monat = CDateTime(2026, 3, 1);
        In.Austritt = CDateTime();
        In.LStTage = 30;
        In.SZAnspruch = 1;
        In.PfaendungFreibetragAutom = 1;
        Res.BMGLSVLfd = 300000;
        Res.SVLfd = 54300;
        Res.BMGLLStLfd = 245700;
        Res.LStLfd = 30000;
        Res.Netto = 215712;
        g_BerDaten.SetPeriod(In.Monat);
    }

    // Runs the step; a refusal comes back as its text.
    std::string Rechne(const TPfaendungSummen (&summen)[PFAENDUNG_KATEGORIEN])
    {
        CLohnCalc calc(In, &Res, &Meldung, nullptr, &Lookup);
        std::copy(std::begin(summen), std::end(summen), calc.PfaendungSummen);
        try {
            calc.CalcPfaendungFreibetraege();
        } catch (const CCalcError& e) {
            return e.what();
        }
        return {};
    }
};

TEST(PfaendungFreibetraege, CurrentPayKeepsTheExistenceMinimumOfItsNet)
{
    TGepfaendet m;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    m.Res.Netto = 215712 + 5000;  // with 50.00 of an unseizable line
    EXPECT_EQ(m.Rechne(s), "");
    // net 3000.00 - 543.00 - 299.88 tax = 2157.12; exempt 1308.00 + 30 % of 832.00
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 155760);
    EXPECT_EQ(m.Res.PfaendungFreibetragUHF, 116820);  // 75 % of it
    EXPECT_EQ(m.Res.UnpfaendbarerBetrag, 5000);
    EXPECT_EQ(m.Res.PfaendungVorschuss, 0);
    EXPECT_EQ(m.Res.NachzahlungPfaendbar, 0);
}

TEST(PfaendungFreibetraege, DependantsCountFullyOnlyForOrdinaryGarnishments)
{
    struct TFall {
        LONG angehoerige;
        BOOL mitZeile;
        LONG anzahlUHF;
        LONGLONG frei;
        LONGLONG freiUHF;
    };
    // net 2157.12 rounded to 2140.00; with n dependants 1308.00 + n x 261.00
    // plus (30 + 10 n) % of the rest; the maintenance amount counts the
    // dependants not tied to maintenance claims, at most five, at 75 %.
    const TFall faelle[] = {
        {0, FALSE, 0, 155760, 116820},  {1, FALSE, 0, 179740, 134805}, {2, FALSE, 0, 198500, 148875},
        {3, TRUE, 1, 212040, 148875},   // maintenance: the two dependants not tied to maintenance claims
        {7, FALSE, 0, 215712, 195975},  // ordinary: the base lies above the net; maintenance counts five
        {2, TRUE, 2, 198500, 116820},   {1, TRUE, 3, 179740, 116820},  // never fewer than none
        {-1, FALSE, 0, 155760, 116820},                                // a negative count counts none
    };
    for (const TFall& f : faelle) {
        TGepfaendet m;
        m.In.AnzahlUnterhaltspflichtige = f.angehoerige;
        m.Lookup.MitZeile = f.mitZeile;
        m.Lookup.AnzahlUHF = f.anzahlUHF;
        TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
        s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
        EXPECT_EQ(m.Rechne(s), "");
        EXPECT_EQ(m.Res.PfaendungFreibetrag, f.frei) << f.angehoerige;
        EXPECT_EQ(m.Res.PfaendungFreibetragUHF, f.freiUHF) << f.angehoerige;
    }
}

TEST(PfaendungFreibetraege, SpecialPaymentsKeepAnExemptAmountOfTheirOwn)
{
    TGepfaendet m;
    m.Res.BMGLSVSZ = 300000;
    m.Res.SVSZ = 51300;
    m.Res.FB67_1 = 62000;
    m.Res.BMGLLStSZ = 186700;
    m.Res.LStSZ = 11202;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_SONDERZAHLUNG].BruttoSZ = 300000;
    EXPECT_EQ(m.Rechne(s), "");
    // special payment: 3000.00 - 513.00 - tax on 1867.00 (112.02) = 2374.98,
    // rounded 2360.00: 1308.00 + 30 % of 1052.00 = 1623.60
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 155760 + 162360);
}

TEST(PfaendungFreibetraege, BenefitsInKindLeaveHalfTheBaseAmount)
{
    TGepfaendet m;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_LAUFEND].Sachbezuege = 50000;
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 155760 - 50000);
    s[PFAENDUNG_LAUFEND].Sachbezuege = 150000;
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 65400);     // half of 1308.00
    EXPECT_EQ(m.Res.PfaendungFreibetragUHF, 49050);  // 75 % of that
}

TEST(PfaendungFreibetraege, PartMonthUsesTheDayEntries)
{
    TGepfaendet m;
    m.In.LStTage = 20;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_LAUFEND].Sachbezuege = 150000;
    EXPECT_EQ(m.Rechne(s), "");
    // the benefits in kind leave half the day amount for 20 days: 21.50 x 20
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 43000);
}

TEST(PfaendungFreibetraege, AliquotSpecialPaymentsUseTheMonthEntriesInAPartMonth)
{
    TGepfaendet m;
    m.In.LStTage = 20;
    m.Res.BMGLSVSZ = 300000;
    m.Res.SVSZ = 51300;
    m.Res.FB67_1 = 62000;
    m.Res.BMGLLStSZ = 186700;
    m.Res.LStSZ = 11202;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_ALIQUOTE_SZ].BruttoSZ = 300000;
    EXPECT_EQ(m.Rechne(s), "");
    // net 2374.98 with the month entries: 1308.00 + 30 % of 1052.00 (the day
    // entries for 20 days would give 1314.20)
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 162360);
}

TEST(PfaendungFreibetraege, EndOfEmploymentPayOutsideTheExitMonthKeepsOneMonth)
{
    TGepfaendet m;
    m.In.PfaendungAbrechnungMonate = 3;  // the exit lies in another month: no month count
    m.In.Austritt = CDateTime(2026, 1, 31);
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_DV_ENDE].Netto67_3 = 1000000;
    EXPECT_EQ(m.Rechne(s), "");
    // the payment keeps one month's minimum without entitlement to special
    // payments (1526.00 + 30 % of 3694.00), never a negative amount
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 263420);
    EXPECT_GT(m.Res.PfaendungFreibetragUHF, 0);

    m.In.Austritt = CDateTime(2026, 3, 15);  // in the month: three months
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 406820);
}

TEST(PfaendungFreibetraege, AdvancesAndBackPay)
{
    TGepfaendet m;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_VORSCHUSS].BruttoLfd = 20000;
    s[PFAENDUNG_NACHZAHLUNG].BruttoLfd = 40000;

    EXPECT_EQ(m.Rechne(s), "Es muss angegeben werden, welcher Teil der Nachzahlung pfändbar ist!");
    EXPECT_EQ(m.Res.Abbruchcode, 11);

    m.Res.Abbruchcode = 0;
    m.In.NachzahlungPfaendbar = 50000;
    EXPECT_EQ(m.Rechne(s), "Der pfändbare Teil der Nachzahlung kann nicht größer als die Nachzahlung selbst sein!");
    EXPECT_EQ(m.Res.Abbruchcode, 11);

    m.In.NachzahlungPfaendbar = 30000;
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.NachzahlungPfaendbar, 30000);
    EXPECT_EQ(m.Res.PfaendungVorschuss, 20000);
}

TEST(PfaendungFreibetraege, AmountsEnteredOnTheRecordAreTakenAsTheyStand)
{
    TGepfaendet m;
    m.In.PfaendungFreibetragAutom = 0;
    m.In.PfaendungFreibetrag = 111100;
    m.In.PfaendungFreibetragUHF = 82200;
    m.In.UnpfaendbarerBetrag = 3300;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_VORSCHUSS].BruttoLfd = 20000;
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 111100);
    EXPECT_EQ(m.Res.PfaendungFreibetragUHF, 82200);
    EXPECT_EQ(m.Res.UnpfaendbarerBetrag, 3300);
    EXPECT_EQ(m.Res.PfaendungVorschuss, 0);
}

TEST(PfaendungFreibetraege, WithoutGarnishmentNothingIsComputed)
{
    TGepfaendet m;
    m.Lookup.Anzahl = 0;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    s[PFAENDUNG_NACHZAHLUNG].BruttoLfd = 40000;  // the back-pay checks do not run
    EXPECT_EQ(m.Rechne(s), "");
    EXPECT_EQ(m.Res.PfaendungFreibetrag, 0);
    EXPECT_EQ(m.Res.PfaendungFreibetragUHF, 0);
    EXPECT_EQ(m.Res.UnpfaendbarerBetrag, 0);
}

TEST(PfaendungFreibetraege, AFailedLookupStopsTheCalculation)
{
    TGepfaendet m;
    TPfaendungSummen s[PFAENDUNG_KATEGORIEN] = {};
    s[PFAENDUNG_LAUFEND].BruttoLfd = 300000;
    m.Lookup.Fehler = TRUE;
    EXPECT_EQ(m.Rechne(s), LohnCalcIntern::TEXT_LOOKUP_PFAENDUNG);
    m.Lookup.Fehler = FALSE;
    m.Lookup.FehlerUHF = TRUE;
    EXPECT_EQ(m.Rechne(s), LohnCalcIntern::TEXT_LOOKUP_PFAENDUNG_UHF);
}

TEST(PfaendungSummen, LinesCountByCategoryAndKind)
{
    auto zeile = [](BYTE kategorie, BYTE sv, BYTE lst, LONGLONG betrag, BOOL sachbezug = FALSE) {
        TLohnCalcLohnart la;
        la.Pfaendung = kategorie;
        la.SV = sv;
        la.LSt = lst;
        la.Betrag = betrag;
        la.Sachbezug = sachbezug;
        return la;
    };
    TLohnCalcInput in;
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(in, &res, &meldung);
    calc.SummierePfaendung(zeile(PFAENDUNG_UNPFAENDBAR, SV_LAUFEND, LST_LAUFEND, 100));
    calc.SummierePfaendung(zeile(PFAENDUNG_LAUFEND, SV_LAUFEND, LST_LAUFEND, 1000, TRUE));
    calc.SummierePfaendung(zeile(PFAENDUNG_LAUFEND, SV_TEILENTGELT, LST_68_2_ZUSCHLAG, 2000));
    calc.SummierePfaendung(zeile(PFAENDUNG_LAUFEND, SV_KEINE, LST_68_1, 3000));
    calc.SummierePfaendung(zeile(PFAENDUNG_LAUFEND, SV_SONDERZAHLUNG, LST_LAUFEND, 4000));
    calc.SummierePfaendung(zeile(PFAENDUNG_SONDERZAHLUNG, SV_SONDERZAHLUNG, LST_67_1, 5000));
    calc.SummierePfaendung(zeile(PFAENDUNG_ALIQUOTE_SZ, SV_LAUFEND, LST_67_1, 6000));
    calc.SummierePfaendung(zeile(PFAENDUNG_VORSCHUSS, SV_KEINE, LST_KEINE, 7000));
    calc.SummierePfaendung(zeile(PFAENDUNG_DV_ENDE, SV_KEINE, LST_67_3, 8000));
    calc.SummierePfaendung(zeile(PFAENDUNG_DV_ENDE, SV_SONDERZAHLUNG, LST_67_6, 9000));
    calc.SummierePfaendung(zeile(PFAENDUNG_DV_ENDE, SV_SONDERZAHLUNG, LST_67_8A, 10000));
    calc.SummierePfaendung(zeile(PFAENDUNG_KUENDIGUNGSENTSCH, SV_LAUFEND, LST_67_8B, 11000));
    calc.SummierePfaendung(zeile(PFAENDUNG_KUENDIGUNGSENTSCH, SV_KEINE, LST_67_8B, 12000));

    const TPfaendungSummen* s = calc.PfaendungSummen;
    EXPECT_EQ(s[PFAENDUNG_UNPFAENDBAR].BruttoLfd, 0);
    EXPECT_EQ(s[PFAENDUNG_LAUFEND].BruttoLfd, 3000);
    EXPECT_EQ(s[PFAENDUNG_LAUFEND].Sachbezuege, 1000);
    EXPECT_EQ(s[PFAENDUNG_LAUFEND].SEG68_1, 3000);
    EXPECT_EQ(s[PFAENDUNG_SONDERZAHLUNG].BruttoSZ, 5000);
    EXPECT_EQ(s[PFAENDUNG_ALIQUOTE_SZ].BruttoSZ, 0);
    EXPECT_EQ(s[PFAENDUNG_VORSCHUSS].BruttoLfd, 7000);
    EXPECT_EQ(s[PFAENDUNG_DV_ENDE].Netto67_3, 8000);
    EXPECT_EQ(s[PFAENDUNG_DV_ENDE].BruttoLfd, 9000);
    EXPECT_EQ(s[PFAENDUNG_DV_ENDE].Netto67_6, 9000);
    EXPECT_EQ(s[PFAENDUNG_DV_ENDE].BruttoSZ, 10000);
    EXPECT_EQ(s[PFAENDUNG_KUENDIGUNGSENTSCH].BruttoLfd, 11000);
    EXPECT_EQ(s[PFAENDUNG_KUENDIGUNGSENTSCH].BruttoSZ, 0);
}

// A salaried month of 2026 with 3000.00 current pay (garnishable), 50.00 of
// tax-free expenses (unseizable) and a 200.00 advance repaid by deduction.
TMonat GepfaendeterMonat()
{
    TMonat m = Angestellter(3, Euro(3000.00));
    m.Zeilen[0].Pfaendung = PFAENDUNG_LAUFEND;
    TLohnCalcLohnart spesen = Zeile(Euro(50.00), SV_KEINE, LST_KEINE, FALSE);
    spesen.DB = spesen.DZ = spesen.KommSt = 0;
    spesen.Pfaendung = PFAENDUNG_UNPFAENDBAR;
    m.Zeilen.push_back(spesen);
    TLohnCalcLohnart vorschuss = Zeile(Euro(200.00), SV_KEINE, LST_KEINE, FALSE);
    vorschuss.Abzug = 1;
    vorschuss.Brutto = vorschuss.DB = vorschuss.DZ = vorschuss.KommSt = 0;
    vorschuss.Pfaendung = PFAENDUNG_VORSCHUSS;
    m.Zeilen.push_back(vorschuss);
    m.In.PfaendungFreibetragAutom = 1;
    m.Binde();
    return m;
}

TEST(PfaendungBerechne, TheCalculationLeavesTheExemptAmountsInTheResult)
{
    TMonat m = GepfaendeterMonat();
    CPfaendungen lookup;
    auto e = Rechne(m, &lookup);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    const TLohnCalcResult& r = e->Res;
    ASSERT_EQ(r.SVLfd, Euro(542.10));
    ASSERT_EQ(r.LStLfd, Euro(283.82));
    // net of the current pay: 3000.00 - 542.10 - the tax's share of 2457.90
    // in its base 2458.90 (283.70) = 2174.20, rounded down to 2160.00:
    // 1308.00 + 30 % of 852.00
    EXPECT_EQ(r.PfaendungFreibetrag, Euro(1563.60));
    EXPECT_EQ(r.PfaendungFreibetragUHF, Euro(1172.70));
    // the expenses, less the 0.12 of tax that no category took
    EXPECT_EQ(r.UnpfaendbarerBetrag, Euro(49.88));
    EXPECT_EQ(r.PfaendungVorschuss, Euro(200.00));
    EXPECT_EQ(r.NachzahlungPfaendbar, 0);

    // without a garnishment in the month nothing is computed
    lookup.Anzahl = 0;
    auto ohne = Rechne(m, &lookup);
    ASSERT_EQ(ohne->Abbruch, "");
    EXPECT_EQ(ohne->Res.PfaendungFreibetrag, 0);
    EXPECT_EQ(ohne->Res.UnpfaendbarerBetrag, 0);
    EXPECT_EQ(ohne->Res.PfaendungVorschuss, 0);
    EXPECT_EQ(ohne->Res.Netto, r.Netto);
}

TEST(PfaendungBerechne, BackPayNeedsItsGarnishablePart)
{
    TMonat m = GepfaendeterMonat();
    TLohnCalcLohnart nachzahlung = Zeile(Euro(400.00), SV_LAUFEND, LST_LAUFEND, TRUE);
    nachzahlung.Pfaendung = PFAENDUNG_NACHZAHLUNG;
    m.Zeilen.push_back(nachzahlung);
    CPfaendungen lookup;
    auto e = Rechne(m, &lookup);
    EXPECT_EQ(e->Abbruch, "Es muss angegeben werden, welcher Teil der Nachzahlung pfändbar ist!");
    EXPECT_EQ(e->Res.Abbruchcode, 11);

    m.In.NachzahlungPfaendbar = Euro(300.00);
    e = Rechne(m, &lookup);
    ASSERT_EQ(e->Abbruch, "");
    EXPECT_EQ(e->Res.NachzahlungPfaendbar, Euro(300.00));
    EXPECT_GT(e->Res.PfaendungFreibetrag, 0);
}

// The month of the exit: 3000.00 current pay, holiday compensation 1000.00,
// statutory severance 12000.00 (6 %: 720.00), voluntary severance 25000.00
// of which 9000.00 lie within the limits (the second limit is used up by the
// statutory severance; 6 %: 540.00), notice compensation 1000.00 without
// social insurance (a fifth tax-free).
TMonat Austrittsmonat()
{
    TMonat m = Angestellter(9, Euro(3000.00));
    m.Zeilen[0].Pfaendung = PFAENDUNG_LAUFEND;
    TLohnCalcLohnart urlaub = Zeile(Euro(1000.00), SV_LAUFEND, LST_LAUFEND, TRUE);
    TLohnCalcLohnart gesetzlich = Zeile(Euro(12000.00), SV_KEINE, LST_67_3, FALSE);
    TLohnCalcLohnart freiwillig = Zeile(Euro(25000.00), SV_KEINE, LST_67_6, FALSE);
    TLohnCalcLohnart kuendigung = Zeile(Euro(1000.00), SV_KEINE, LST_67_8B, FALSE);
    urlaub.Pfaendung = gesetzlich.Pfaendung = freiwillig.Pfaendung = PFAENDUNG_DV_ENDE;
    kuendigung.Pfaendung = PFAENDUNG_KUENDIGUNGSENTSCH;
    m.Zeilen.insert(m.Zeilen.end(), {urlaub, gesetzlich, freiwillig, kuendigung});
    m.In.SchnittMonatsentgelt = m.In.SchnittMonatsentgeltPflichtig = Euro(3000.00);
    m.In.SummeLfd12 = Euro(36000.00);
    m.In.Dienstjahre = 12;
    m.In.Austritt = CDateTime(2026, 9, 30);
    m.In.PfaendungAbrechnungMonate = 1;
    m.In.PfaendungFreibetragAutom = 1;
    m.Binde();
    return m;
}

TEST(PfaendungBerechne, PaymentsAtTheEndOfEmploymentEnterTheirNetOnce)
{
    TMonat m = Austrittsmonat();
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(m.In, &res, &meldung);
    calc.Berechne();
    ASSERT_EQ(meldung, "");
    ASSERT_EQ(res.LStFest, Euro(720.00 + 540.00));

    const TPfaendungSummen& ende = calc.PfaendungSummen[PFAENDUNG_DV_ENDE];
    EXPECT_EQ(ende.Netto67_3, Euro(12000.00 - 720.00));
    // the voluntary severance is in its net within the limits and in the
    // part taxed as current pay, no longer in the current gross, which
    // keeps the holiday compensation alone
    EXPECT_EQ(ende.Netto67_6, Euro(9000.00 - 540.00));
    EXPECT_EQ(ende.LfdBesteuert, Euro(16000.00));
    EXPECT_EQ(ende.BruttoLfd, Euro(1000.00));
    const TPfaendungSummen& kuendigungSumme = calc.PfaendungSummen[PFAENDUNG_KUENDIGUNGSENTSCH];
    EXPECT_EQ(kuendigungSumme.NettoLfd, Euro(200.00));
    EXPECT_EQ(kuendigungSumme.LfdBesteuert, Euro(800.00));
}

TEST(PfaendungBerechne, TheGarnishableNetNeverExceedsWhatIsPaidOut)
{
    TMonat m = Austrittsmonat();
    CPfaendungen lookup;
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(m.In, &res, &meldung, nullptr, &lookup);
    calc.Berechne();
    ASSERT_EQ(meldung, "");
    // Every payment is garnishable here: the nets of the categories make up
    // the payout (31382.03), but for the 0.43 of tax that is the share of
    // the 1.00 keeping the tax base above zero. Counted with its current
    // gross as well, the voluntary severance would enter more than twice.
    const LONGLONG auszahlung = res.Netto - res.SonstAbzuege;
    ASSERT_EQ(auszahlung, Euro(31382.03));
    EXPECT_EQ(calc.SummePfaendbar(), auszahlung + 43);
    EXPECT_EQ(res.UnpfaendbarerBetrag, 0);
    EXPECT_GT(res.PfaendungFreibetrag, 0);
    EXPECT_LE(res.PfaendungFreibetrag, auszahlung);
}

}  // namespace
