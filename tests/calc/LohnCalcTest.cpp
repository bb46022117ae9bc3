// Boundaries and messages of one employee-month in 2026: the marginal limit,
// the steps of the unemployment-insurance reduction, the maximum bases of
// current pay and of special payments over the year, the tax-free special
// payments, the tariff's bracket edges, the texts of the line pass and the
// current-pay step, and the handling of messages, failed lookups and empty
// markers.
#include "LohnCalcFixture.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcAbgaben.h"

#include <gtest/gtest.h>

using namespace LohnCalcTest;

namespace {

// The tests compare this text whole, including the leading carriage return and the two line feeds.
// The limit of 551,10 is written into it as plain text, so a new limit has to change here as well
// as in the case table.
const std::string FRAGE_GERINGFUEGIG =
    "\rDer eingegebene Betrag liegt über der Geringfügigkeitsgrenze von 551,10!\n\nSind Sie sicher, dass Sie "
    "trotzdem fortfahren wollen?";

// Employment kind and insurance group change together, and both group fields get the same number.
// AbbruecheDesLaufendenBezugs sets the group alone and gets an abort, because the group then does
// not fit the employment.
TMonat Geringfuegig(LONGLONG brutto)
{
    TMonat m = Angestellter(3, brutto);
    m.In.Dienstverh = 128;
    m.In.SVGruppe = m.In.DienstnehmerSVGruppe = 20000028;
    return m;
}

// The limit itself still passes in silence: 551.10 gives no message and 551.11 gives the question.
// The question arrives in Meldung while Abbruch stays empty, so it does not count as an abort.
TEST(LohnCalc, GeringfuegigkeitsgrenzeFragtErstDarueber)
{
    struct {
        LONGLONG Brutto;
        const char* Meldung;
    } const faelle[] = {
        {Euro(551.10), ""},
        {Euro(551.11), FRAGE_GERINGFUEGIG.c_str()},
    };
    for (const auto& f : faelle) {
        TMonat m = Geringfuegig(f.Brutto);
        auto e = Rechne(m);
        EXPECT_EQ(e->Abbruch, "");
        EXPECT_EQ(e->Meldung, f.Meldung) << f.Brutto;
    }
}

TEST(LohnCalc, ArbeitslosenversicherungSinktInStufenMitDemEinkommen)
{
    // Each pair lies one cent apart on either side of a step, and the edge itself belongs to the
    // lower step. 2225.00 at 15.12 % is 336.42; the full 18.07 % would be 402.06, so the reduction
    // is 65.64. One cent more moves to 16.12 %, which gives 358.67 and a reduction of 43.39.
    struct {
        double Brutto;
        double SV;
        double Minderung;
        const char* Code;
    } const faelle[] = {
        {2225.00, 336.42, 65.64, "A03"},  {2225.01, 358.67, 43.39, "A02"}, {2427.00, 391.23, 47.33, "A02"},
        {2427.01, 415.50, 23.06, "A01"},  {2630.00, 450.26, 24.98, "A01"},  // 17.12 % rounded once; the reduction is what that saves on 475.24
        {2630.01, 475.24, 0.00, nullptr},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(2, Euro(f.Brutto));
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        EXPECT_EQ(e->Res.SVLfd, Euro(f.SV)) << f.Brutto;
        EXPECT_EQ(e->Res.AVMinderungLfd[0], Euro(f.Minderung)) << f.Brutto;
        // The array counts from 0, so the tenth position has index 9. It has to show the same
        // amount as AVMinderungLfd[0], since the reduction appears both in the totals and in the
        // printed positions.
        const TLohnCalcPosition& p10 = e->Res.Positionen[9];
        EXPECT_EQ(p10.Betrag, Euro(f.Minderung)) << f.Brutto;
        // Above the last step the position carries no code. The expectation is a null pointer, not
        // an empty string, and the amount beside it is 0.
        if (f.Code)
            EXPECT_STREQ(p10.Code, f.Code);
        else
            EXPECT_EQ(p10.Code, nullptr);
    }
}

// In Vienna the employee and the employer each pay 0.25 % more on current
// pay. Each share is the basis times the whole rate, Vienna's part included,
// rounded once half away from zero: 18.32 % and 21.23 % of a salaried
// employee with KU, WF and IE (17.37 % in the A01 reduction band). On these
// bases the Vienna part rounded apart gives another cent in at least one share.
TEST(LohnCalc, WienRundetDenGanzenSatzEinmal)
{
    // The rate is in hundredths of a percent, hence the division by 10000; adding 5000 first
    // rounds half up, which is right only for the positive bases used here. For 2833.33 at 18.32
    // %, 283333 x 1832 / 10000 is 51906.6 and becomes 519.07. Rounded apart, 18.07 % gives 511.98
    // and 0.25 % gives 7.08, together 519.06.
    auto einmal = [](LONGLONG basis, LONGLONG satz) { return (basis * satz + 5000) / 10000; };
    struct {
        double Brutto;
        LONG SatzDN;
    } const faelle[] = {
        {2833.33, 1832},  // apart both shares a cent lower
        {3010.10, 1832},  // apart both shares a cent higher
        {2765.43, 1832},  // the employee share
        {5000.50, 1832},  // the employer share
        {2469.94, 1737},  // the employer share beside a reduction
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(3, Euro(f.Brutto));
        m.In.Bundesland = BUNDESLAND_WIEN;
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        const LONGLONG basis = Euro(f.Brutto);
        EXPECT_EQ(e->Res.SVLfd, einmal(basis, f.SatzDN)) << basis;
        // The employer's share is stored in two fields, and only their sum is checked against the
        // rate of 21.23 %. How the cents are split between the two is not fixed by this test.
        EXPECT_EQ(e->Res.DGASVLfd + e->Res.DGAUmlLfd, einmal(basis, 2123)) << basis;
    }
}

TEST(LohnCalc, LaufendeBeitragsgrundlageEndetBeiDerHoechstbeitragsgrundlage)
{
    // The amounts are the maximum basis, one cent above it and far above it. Contributions stop
    // growing at 6930.00 x 18.07 % = 1252.25, while BMGLSVLfdBrutto keeps the uncapped pay, so
    // both values must survive the capping.
    for (double brutto : {6930.00, 6930.01, 8000.00}) {
        TMonat m = Angestellter(4, Euro(brutto));
        auto e = Rechne(m);
        EXPECT_EQ(e->Res.BMGLSVLfd, Euro(6930.00));
        EXPECT_EQ(e->Res.BMGLSVLfdBrutto, Euro(brutto));
        EXPECT_EQ(e->Res.SVLfd, Euro(1252.25));
    }
}

TEST(LohnCalc, SonderzahlungenTeilenSichDieJahresHoechstbeitragsgrundlage)
{
    // The yearly maximum of 13860.00 is twice the monthly one of 6930.00. The basis is the smaller
    // of the December payment and what the year has left: with 10000.00 used, 5000.00 is cut to
    // 3860.00, and with 13860.00 used nothing remains.
    struct {
        double Bisher;    // special-payment basis of the year so far (June)
        double Dezember;  // special payment of December
        double Basis;
    } const faelle[] = {
        {0.00, 13860.00, 13860.00},   {0.00, 13860.01, 13860.00}, {10000.00, 3860.00, 3860.00},
        {10000.00, 5000.00, 3860.00}, {13860.00, 7500.00, 0.00},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(12, Euro(5000.00));
        m.Zeilen.push_back(Zeile(Euro(f.Dezember), SV_SONDERZAHLUNG, LST_67_1, FALSE));
        // The total so far goes in as input, and BGLSVSZ brings back the new total including this
        // month. BMGLSVSZBrutto keeps the whole December payment even where the basis is cut.
        m.In.SummeBMGLSVSZ = Euro(f.Bisher);
        m.In.SummeBMGLJ6 = Euro(55000.00);
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        EXPECT_EQ(e->Res.BMGLSVSZ, Euro(f.Basis)) << f.Bisher << " + " << f.Dezember;
        EXPECT_EQ(e->Res.BMGLSVSZBrutto, Euro(f.Dezember));
        EXPECT_EQ(e->Res.BGLSVSZ, Euro(f.Bisher + f.Basis));
    }
}

TEST(LohnCalc, SonderzahlungenBisZurFreigrenzeBleibenSteuerfrei)
{
    struct {
        double Brutto;
        bool Steuerfrei;
    } const faelle[] = {
        {1307.50, true},  // sixth 2615.00, on the exemption limit
        {1307.51, false},
        {3000.00, false},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(6, Euro(f.Brutto), TRUE);
        // Five earlier months at the same pay and June make six equal months, so the sixth of the
        // projected year is twice the monthly pay. For 1307.50 that is 2615.00, still on the
        // limit; one cent more gives 2615.02 and the exemption is gone.
        m.In.SummeBMGLJ6 = 5 * Euro(f.Brutto);
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        EXPECT_EQ(e->Res.J6, 2 * Euro(f.Brutto));
        if (f.Steuerfrei) {
            EXPECT_EQ(e->Res.LStSZ, 0);
            EXPECT_EQ(e->Res.FB67_1, 0);
        } else {
            // Past the limit only the fixed 620.00 stays free. The taxed basis is the special
            // payment less its own social insurance and less that amount, so the order of the
            // deductions does not matter but both must be there.
            EXPECT_EQ(e->Res.FB67_1, Euro(620.00));
            EXPECT_EQ(e->Res.BMGLLStSZ, Euro(f.Brutto) - e->Res.SVSZ - Euro(620.00));
            EXPECT_GT(e->Res.LStSZ, 0);
        }
    }
    // The worked example of the calculator: 3000.00 gives 112.07 in June.
    TMonat m = Angestellter(6, Euro(3000.00), TRUE);
    m.In.SummeBMGLJ6 = 5 * Euro(3000.00);
    // 3000.00 less 620.00 and less 512.10 of social insurance leaves 1867.90, and 6 % of that is
    // 112.07.
    EXPECT_EQ(Rechne(m)->Res.LStSZ, Euro(112.07));
}

TEST(LohnCalc, SonderzahlungenUeberDerSechstelgrenzeVonStufeZuStufe)
{
    // 30000.00 without social insurance, all within the sixth: 620.00 free,
    // 6 % of 24380.00 and 27 % of the remaining 5000.00.
    TMonat m = Angestellter(12, Euro(20000.00));
    m.Zeilen.push_back(Zeile(Euro(30000.00), SV_KEINE, LST_67_1, FALSE));
    // Eleven earlier months and December at 20000.00 make 240000.00 for the year and a sixth of
    // 40000.00. The 30000.00 fits into it, which is why J6Ueber is expected to be 0 and only the
    // fixed rates apply.
    m.In.SummeBMGLJ6 = 11 * Euro(20000.00);
    auto e = Rechne(m);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    EXPECT_EQ(e->Res.FB67_1, Euro(620.00));
    EXPECT_EQ(e->Res.BMGLLStSZ, Euro(29380.00));
    // 24380.00 x 6 % = 1462.80 and 5000.00 x 27 % = 1350.00, together 2812.80.
    EXPECT_EQ(e->Res.LStSZ, Euro(2812.80));
    EXPECT_EQ(e->Res.J6Ueber, 0);
}

TEST(LohnCalc, TarifAnDenStufengrenzen)
{
    // The tariff is called directly here and not through Rechne, so the test sets the period on
    // the global data itself. Nothing in this test sets it back, so the object keeps January 2026
    // for whatever runs next in the same process.
    g_BerDaten.SetPeriod(CDateTime(2026, 1, 1), TRUE);
    // The yearly tax less 496.00 is divided by twelve and rounded to the cent. At 70365.00 that is
    // 19097.20 / 12 = 1591.433. One cent more a month is 0.12 a year, at 48 % about 0.06 of tax,
    // which lifts the twelfth to 1591.438 and the result to 1591.44. The row after the edge
    // therefore checks the bracket and the rounding together.
    struct {
        double Monat;  // taxable monthly amount; yearly = 12 x - 132.00
        double Steuer;
    } const faelle[] = {
        {1139.25, 0.00},        // 13539.00, start of the first taxed bracket
        {5874.74, 1591.43},     // 70364.88
        {5874.75, 1591.43},     // 70365.00, a bracket edge: 19593.20 - 496.00
        {5874.76, 1591.44},     // 70365.12
        {8749.25, 2971.19},     // 104859.00: 36150.32 - 496.00
        {100000.00, 49429.35},  // top bracket, 55 %
    };
    TLohnCalcInput in;
    in.Monat = CDateTime(2026, 1, 1);
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(in, &res, &meldung);
    for (const auto& f : faelle) {
        TLohnCalcTarif t;
        t.Betrag = Euro(f.Monat);
        EXPECT_EQ(calc.BerechneLStTarif(t), Euro(f.Steuer)) << f.Monat;
    }
}

// A single line of 100.00 with the given pair of kinds is added to an ordinary month of 3000.00.
// Both texts are compared in every case, so an empty string is an expectation too: the other
// channel has to stay silent. Some pairs fill both, because a line can leave its message and the
// calculation can still abort.
TEST(LohnCalc, MeldungenDerLohnarten)
{
    struct {
        BYTE SV;
        BYTE LSt;
        const char* Abbruch;
        const char* Meldung;
    } const faelle[] = {
        {SV_LAUFEND, LST_3_1_15B,
         "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 15b wird erst von einer zukünftigen "
         "Programmversion unterstützt!",
         ""},
        {SV_LAUFEND, LST_3_1_15C,
         "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 15c wird erst von einer zukünftigen "
         "Programmversion unterstützt!",
         ""},
        {SV_LAUFEND, LST_3_1_16D_CARSHARING,
         "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 16d wird erst von einer "
         "zukünftigen Programmversion unterstützt!",
         ""},
        {SV_LAUFEND, LST_3_1_16D_GUTSCHEINE,
         "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 17b wird erst von einer "
         "zukünftigen Programmversion unterstützt!",
         ""},
        {SV_LAUFEND, LST_4_1_2,
         "Eine Lohnart mit LSt lt. Sachbezugswerteverordnung § 4c wird erst von einer "
         "zukünftigen Programmversion unterstützt!",
         ""},
        {SV_LAUFEND, LST_4_1_3,
         "Eine Lohnart mit LSt lt. Sachbezugswerteverordnung § 4c wird erst von einer "
         "zukünftigen Programmversion unterstützt!",
         ""},
        {SV_UNBEZAHLTER_URLAUB, LST_LAUFEND, "",
         "Eine Lohnart mit 'SV: Unbezahlter Urlaub' kann nicht LSt-pflichtig sein!"},
        // The line's text stays when the severance step then refuses.
        {SV_LAUFEND, LST_67_3,
         "Um eine gesetzliche Abfertigung (§ 67/3) abrechnen zu können, müssen das "
         "durchschnittliche Monatsentgelt und das durchschnittliche steuerpflichtige "
         "Monatsentgelt eingegeben werden!",
         "Eine Lohnart mit 'LSt: § 67/3 (Gesetzliche Abfertigung)' kann nicht SV-pflichtig sein!"},
        {SV_LAUFEND, LST_67_7, "",
         "Eine Lohnart mit 'LSt: § 67/7 (Prämien für Diensterfindungen)' kann nicht "
         "SV-pflichtig sein!"},
        {SV_LAUFEND, LST_26_4, "",
         "Eine Lohnart mit 'LSt: § 26 (steuerfreie Vergütungen)' kann nicht SV-pflichtig sein!"},
        {SV_LAUFEND, LST_16_2, "",
         "Eine Lohnart mit 'LSt: § 16/2 (Rückzahlungen von Arbeitslohn)' kann nicht "
         "SV-pflichtig sein!"},
        {SV_SONDERZAHLUNG, LST_68_1, "",
         "Eine Lohnart mit 'SV: Sonderzahlung' kann nur 'LSt: laufend', 'LSt: § 67/1 "
         "(Sonderzahlungen)','LSt: § 67/6 (freiwillige Abfertigung)', 'LSt § 67/8a "
         "(Vergleichszahlung)', 'LSt: § 68/8b (Kündigungsentschädigung)', 'LSt: § 3/1/15 "
         "(Zukunftssicherung jährlich)', 'LSt § 124b Z 408 Mitarbeiterprämie' oder 'LSt "
         "§ 3 Abs. 1 Z 35 Gewinnbeteiligung' sein!"},
        {SV_UNBEZAHLTER_URLAUB, LST_67_8A,
         "Eine Lohnart mit LSt lt. EStG § 67/8a darf nur eine Lohnart mit SV, SV lfd "
         "oder SV SZ sein!",
         "Eine Lohnart mit 'SV: Unbezahlter Urlaub' kann nicht LSt-pflichtig sein!"},
        {SV_UNBEZAHLTER_URLAUB, LST_67_8B,
         "Eine Lohnart mit LSt lt. EStG § 67/8b darf nur eine Lohnart mit SV, SV lfd "
         "oder SV SZ sein!",
         "Eine Lohnart mit 'SV: Unbezahlter Urlaub' kann nicht LSt-pflichtig sein!"},
        {SV_LAUFEND, LST_3_1_35, "Eine Lohnart mit LSt lt. EStG § 3 Abs. 1 Z 35 darf nur eine Lohnart mit SV SZ sein!",
         ""},
        {SV_KEINE, LST_124B_408,
         "Eine Lohnart mit LSt lt. EStG § 124b Z 408 darf ab 2025 nur eine Lohnart mit SV lfd "
         "oder SV SZ sein!",
         ""},
        {SV_UNBEZAHLTER_URLAUB, LST_124B_408,
         "Eine Lohnart mit LSt lt. EStG § 124b Z 408 darf nur eine Lohnart ohne SV "
         "bzw. mit SV lfd oder SV SZ sein!",
         "Eine Lohnart mit 'SV: Unbezahlter Urlaub' kann nicht LSt-pflichtig sein!"},
        {SV_KEINE, LST_3_1_13B,
         "Bitte aktivieren Sie für mind. 1 Kind den Zuschuss zur Kinderbetreuung in den "
         "Dienstnehmer-Stammdaten unter Angehörige / Familienbonus bevor Sie eine Lohnart dafür "
         "verwenden (lt. EStG § 3 Abs. 1 Z 13 lit. B)!",
         ""},
        {SV_TEILENTGELT, LST_LAUFEND,
         "Um ein Teilentgelt abrechnen zu können, müssen die 'Tage Teilentgelt' "
         "eingegeben werden!",
         ""},
        {SV_ATZ_DNA_LFD, LST_LAUFEND, "",
         "Eine Lohnart mit 'Dienstnehmeranteil SV Altersteilzeit' kann nur bis 2018 "
         "verwendet werden!\n\nBitte verwenden Sie stattdessen die neuen Lohnarten "
         "642/643 zum Erhöhen der Bemessungsgrundlagen und auf Wunsch auch die "
         "Lohnarten 640/641 zum expliziten Ausweisen des Lohnausgleichs."},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(5, Euro(3000.00));
        m.Zeilen.push_back(Zeile(Euro(100.00), f.SV, f.LSt, FALSE));
        auto e = Rechne(m);
        // The kinds are bytes and would be printed as characters, so they are cast to int to make
        // a failing pair readable.
        EXPECT_EQ(e->Abbruch, f.Abbruch) << int(f.SV) << "/" << int(f.LSt);
        EXPECT_EQ(e->Meldung, f.Meldung) << int(f.SV) << "/" << int(f.LSt);
    }
}

TEST(LohnCalc, AbbruecheDesLaufendenBezugs)
{
    struct {
        // A plain function pointer is enough because the lambdas capture nothing; one with a
        // capture would not convert. Each changes one field of an otherwise valid month, so the
        // abort can be traced to that field.
        void (*Setze)(TLohnCalcInput&);
        const char* Abbruch;
        BYTE Code;
    } const faelle[] = {
        {[](TLohnCalcInput& in) { in.SVTage = 0; },
         "Die Anzahl der SV-Tage und die Anzahl der LSt-Tage darf nicht 0 sein!", 0},
        {[](TLohnCalcInput& in) { in.LStTage = 0; },
         "Die Anzahl der SV-Tage und die Anzahl der LSt-Tage darf nicht 0 sein!", 0},
        {[](TLohnCalcInput& in) { in.SVGruppe = 20000028; },
         "SV-Gruppe ist für den aktuellen Abrechnungszeitraum für dieses Dienstverhältnis nicht gültig!", 0},
        {[](TLohnCalcInput& in) { in.SVBonus = 1; },
         "Bei einem Eintritt ab dem 1.9.2009 darf kein Bonus mehr gewährt werden!", 0},
        {[](TLohnCalcInput& in) { in.LStTyp = 7; }, "Ungültige Steuerberechnungsart!", ABBRUCH_STEUERART},
        {[](TLohnCalcInput& in) { in.Absetzbetrag = 1; },
         "Der Alleinverdienerabsetzbetrag darf nur bei mindestens einem Kind berücksichtigt werden (Budgetbegleitgesetz "
         "2011). Bitte korrigieren Sie die Dienstnehmer-Stammdaten oder die Berechnungsgrundlagen.",
         0},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(5, Euro(3000.00));
        f.Setze(m.In);
        auto e = Rechne(m);
        EXPECT_EQ(e->Abbruch, f.Abbruch);
        // Of these cases only the invalid tax calculation type sets its own code; the others abort
        // with code 0. A caller therefore cannot tell from the code alone whether the calculation
        // was aborted and has to look at the text.
        EXPECT_EQ(e->Res.Abbruchcode, f.Code) << f.Abbruch;
    }
}

// A negative basis is reported in Meldung and not as an abort. Wage tax is expected to stay 0, so
// the result must not be taken for a finished calculation.
TEST(LohnCalc, NegativeBemessungsgrundlagenHaltenDieBerechnungAn)
{
    TMonat m = Angestellter(5, Euro(-10.00));
    auto e = Rechne(m);
    EXPECT_EQ(e->Abbruch, "");
    EXPECT_EQ(e->Meldung, "Abrechnung mit negativen SV-Bemessungsgrundlagen kann nicht gespeichert werden!");
    EXPECT_EQ(e->Res.LStLfd, 0);
}

// Meldung holds one text at a time, and errors rank above questions in both directions: a question
// must not overwrite an earlier error, and a later error must overwrite an earlier question.
TEST(LohnCalc, EinFehlerWirdNieVonEinerFrageErsetzt)
{
    // The line's error comes first, the marginal-limit question later.
    TMonat m = Geringfuegig(Euro(600.00));
    m.Zeilen.push_back(Zeile(Euro(10.00), SV_LAUFEND, LST_67_3, FALSE));
    auto e = Rechne(m);
    EXPECT_EQ(e->Meldung, "Eine Lohnart mit 'LSt: § 67/3 (Gesetzliche Abfertigung)' kann nicht SV-pflichtig sein!");

    // A question gives way to a later error: the termination-levy text
    // follows the marginal-limit question.
    TMonat q = Geringfuegig(Euro(600.00));
    q.In.MitAufloesungsAbgabeGruppe = 1;
    q.In.Monat = CDateTime(2019, 3, 1);
    auto f = Rechne(q);
    // Only the beginning of the text is compared. A position of 0 also proves that the question
    // was replaced and not merely followed by the error, since it would otherwise stand in front.
    EXPECT_EQ(f->Meldung.find("Die Auflösungsabgabe kann nur für ein"), 0u) << f->Meldung;
}

TEST(LohnCalc, EineAbrechnungOhneLohnartenWirdNichtGespeichert)
{
    TMonat m = Angestellter(5, 0);
    // The list itself is emptied, because the message is about missing lines and not about an
    // amount of 0.
    m.Zeilen.clear();
    auto e = Rechne(m);
    EXPECT_EQ(e->Meldung, "Eine Abrechnung ohne Lohnarten kann nicht gespeichert werden!");
}

// A lookup whose two queries can fail independently. Both start as successful, so a test switches
// off only the one it is about and the abort text shows which query was noticed.
class CLookupFehler : public CLohnCalcOhneWeitereAbrechnungen {
public:
    BOOL SV = TRUE;
    BOOL Zulagen = TRUE;
    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override
    {
        out = {};
        return Zulagen;
    }
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        // The output is cleared even when the query fails. Zeros look like a month without other
        // records, so the return value is the only sign of failure and the caller has to check it.
        out = {};
        return SV;
    }
};

// A lookup that always succeeds and hands out the totals the test has put into its two members,
// standing for other records of the same month.
class CLookupMonat : public CLohnCalcOhneWeitereAbrechnungen {
public:
    TLohnCalcMonatSV Monat;
    TLohnCalcFreibetraege68 Zulagen;
    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override
    {
        out = Zulagen;
        return TRUE;
    }
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        out = Monat;
        return TRUE;
    }
};

// A failed query must abort instead of being taken for a month without other records. Otherwise
// contributions or allowances would be worked out as if this record were the only one.
TEST(LohnCalc, EineFehlgeschlageneAbfrageHaeltDieBerechnungAn)
{
    CLookupFehler sv;
    sv.SV = FALSE;
    TMonat m = Angestellter(5, Euro(3000.00));
    auto e = Rechne(m, &sv);
    EXPECT_EQ(e->Abbruch, "Die Beitragsgrundlagen der weiteren Abrechnungen dieses Monats konnten nicht ermittelt "
                          "werden! Die Abrechnung wurde daher nicht berechnet.");
    EXPECT_EQ(e->Res.SVLfd, 0);

    CLookupFehler zulagen;
    zulagen.Zulagen = FALSE;
    TMonat z = Angestellter(5, Euro(3000.00));
    // The line under § 68/1 brings the allowances into play, which this lookup cannot supply.
    // Social insurance can be looked up here, so the abort comes from the other query than in the
    // first half.
    z.Zeilen.push_back(Zeile(Euro(200.00), SV_LAUFEND, LST_68_1, FALSE));
    auto f = Rechne(z, &zulagen);
    EXPECT_EQ(f->Abbruch, "Die Freibeträge nach § 68 der weiteren Abrechnungen dieses Monats konnten nicht ermittelt "
                          "werden! Die Abrechnung wurde daher nicht berechnet.");
    EXPECT_EQ(f->Res.LStLfd, 0);
}

TEST(LohnCalc, WeitereAbrechnungenDesMonatsZaehlenZurMinderungUndZuDenFreibetraegen)
{
    // With 1000.00 of another record the month's income is 3000.00: no
    // reduction of the unemployment insurance.
    CLookupMonat lookup;
    lookup.Monat.SummeBMGLSVLfd = Euro(1000.00);
    lookup.Monat.AnzahlAbrechnungen = 1;
    // The other record has used 340.00 of the monthly 400.00. Of this line's 100.00 only 60.00 is
    // still free and 40.00 is over the allowance, which belongs to the month and not to each
    // record.
    lookup.Zulagen.SummeFB68_1 = Euro(340.00);
    lookup.Zulagen.AnzahlAbrechnungen = 1;
    TMonat m = Angestellter(5, Euro(2000.00));
    m.Zeilen.push_back(Zeile(Euro(100.00), SV_LAUFEND, LST_68_1, FALSE));
    auto e = Rechne(m, &lookup);
    // Alone, the record's 2100.00 would lie below the 2225.00 edge and earn the largest reduction;
    // the other record's basis lifts the month past the last edge of 2630.00.
    EXPECT_EQ(e->Res.AVMinderungLfd[0], 0);
    EXPECT_EQ(e->Res.MehrereAbrechnungenImMonat, 1);
    EXPECT_EQ(e->Res.FB68_1, Euro(60.00));
    EXPECT_EQ(e->Res.FB68_1Ueber, Euro(40.00));
    EXPECT_EQ(e->Res.FB68Geteilt, 1);
}

TEST(LohnCalc, LeereMarkierungenZaehlenNichtAlsGesetzt)
{
    // Neither marker is 0, so a plain truth test would take an empty field for a set one. The
    // fields below have to be compared with their real values, and every zero expected at the end
    // depends on that.
    const LONG leerBool = 2;
    const LONG leerKey = 1246576928;
    TMonat m = Angestellter(5, Euro(3000.00));
    m.In.DB = leerBool;
    m.In.KommSt = leerBool;
    m.In.MitGewerkschaft = leerBool;
    // A real amount beside the empty flag: if the flag were taken as set, these 100 would show up
    // in GWB.
    m.In.GewerkschaftGWB = 100;
    // Without this share the employee's rate falls by 0.50 %. On 3000.00 that is 15.00, the
    // difference between the 542.10 of NettoIstBruttoAbzueglichAbgabenUndAbzuegen and the 527.10
    // expected here.
    m.In.DienstnehmerWF = leerBool;
    m.In.Pendlerpauschale = leerKey;
    m.In.Freibetrag = LLONG_MIN;
    // A value of 1 here aborts when there is no child, as AbbruecheDesLaufendenBezugs shows. The
    // empty value 255 must be told apart from it and must not raise that abort.
    m.In.Absetzbetrag = 255;
    // An empty amount is the smallest 64-bit number. Added as it stands it would wreck each total
    // it enters, so the line must count as 0 and gross pay must remain 3000.00.
    TLohnCalcLohnart leer = Zeile(LLONG_MIN, SV_LAUFEND, LST_LAUFEND, TRUE);
    m.Zeilen.push_back(leer);
    TLohnCalcLohnart keinBrutto = Zeile(Euro(50.00), SV_KEINE, LST_KEINE, FALSE);
    keinBrutto.Brutto = leerBool;
    keinBrutto.Abzug = leerBool;
    m.Zeilen.push_back(keinBrutto);
    // A line with empty kinds is a line without social insurance and tax.
    TLohnCalcLohnart ohneArt = Zeile(Euro(20.00), 255, 255, FALSE);
    ohneArt.Brutto = 0;
    m.Zeilen.push_back(ohneArt);
    auto e = Rechne(m);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    EXPECT_EQ(e->Res.BMGLDB, 0);
    EXPECT_EQ(e->Res.BMGLKommSt, 0);
    EXPECT_EQ(e->Res.GWB, 0);
    EXPECT_EQ(e->Res.WF, 0);
    EXPECT_EQ(e->Res.Brutto, Euro(3000.00));
    EXPECT_EQ(e->Res.SonstAbzuege, 0);
    EXPECT_EQ(e->Res.BMGLSVLfd, Euro(3000.00));
    EXPECT_EQ(e->Res.PendlerpauschaleAliquot, 0);
    EXPECT_EQ(e->Res.FreibetragAliquot, 0);
    // The two lines without social insurance add up here, 50.00 + 20.00, although neither counts
    // as gross pay or as a deduction. The line with the empty amount adds nothing.
    EXPECT_EQ(e->Res.FreiSV, Euro(70.00));
    // 3000.00 less 17.57 % of it taxed like the plain month (no WF).
    EXPECT_EQ(e->Res.SVLfd, Euro(527.10));
}

TEST(LohnCalc, CentausgleichDerAuszahlung)
{
    struct {
        BYTE Modus;
        double Netto;
        double Ausgleich;
    } const faelle[] = {
        {0, 1234.99, 0.00},  {1, 1234.99, -0.09}, {2, 1234.99, -0.99}, {3, 1234.95, 0.05},
        {3, 1234.94, -0.04}, {4, 1234.99, 0.01},  {4, 1234.49, -0.49},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(5, Euro(3000.00));
        m.In.FirmaCentausgleich = f.Modus;
        TLohnCalcResult res{};
        std::string meldung;
        // The input holds only a pointer to the lines, so it is bound before the calculator is
        // built on it.
        m.Binde();
        CLohnCalc calc(m.In, &res, &meldung);
        calc.Berechne();
        // Overwriting the calculated net pay lets each case choose its own cents. The step then
        // changes Netto itself and records the difference in Centausgleich, so the two must be
        // read together.
        res.Netto = Euro(f.Netto);
        calc.CalcCentausgleich();
        EXPECT_EQ(res.Centausgleich, Euro(f.Ausgleich)) << int(f.Modus) << " " << f.Netto;
        EXPECT_EQ(res.Netto, Euro(f.Netto + f.Ausgleich));
    }
}

TEST(LohnCalc, NettoIstBruttoAbzueglichAbgabenUndAbzuegen)
{
    TMonat m = Angestellter(5, Euro(3000.00));
    TLohnCalcLohnart abzug = Zeile(Euro(50.00), SV_KEINE, LST_KEINE, FALSE);
    // Marked as a deduction and taken out of gross pay, the line touches neither contributions nor
    // tax and only lowers the payout: 3000.00 - 542.10 - 283.82 - 50.00 = 2124.08.
    abzug.Abzug = 1;
    abzug.Brutto = 0;
    m.Zeilen.push_back(abzug);
    auto e = Rechne(m);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    EXPECT_EQ(e->Res.SVLfd, Euro(542.10));
    EXPECT_EQ(e->Res.LStLfd, Euro(283.82));
    EXPECT_EQ(e->Res.Netto, Euro(3000.00 - 542.10 - 283.82 - 50.00));
    EXPECT_EQ(e->Res.NettoOrg, e->Res.Netto);
}

// The chamber levy for agricultural workers (LK, 0.75 % borne by the
// employee) is also charged on special payments in Carinthia and on unpaid
// leave in Carinthia and Styria: the employee's contributions and the net
// pay carry it, and the special payment is taxed net of it (6 % of 22.50 =
// 1.35 less tax). The twin in Tyrol pays it on current pay only.
TEST(LohnCalc, KammerumlageAufSonderzahlungUndUnbezahltenUrlaubZahltDerDienstnehmer)
{
    constexpr LONG KAERNTEN = 1, STEIERMARK = 5;
    const auto rechne = [](LONG bundesland, BOOL urlaub) {
        TMonat m = Angestellter(3, Euro(3000.00), TRUE);
        m.In.SummeBMGLJ6 = Euro(6000.00);  // January and February: the special payment within the sixth
        m.In.DienstnehmerLK = 1;
        m.In.Bundesland = bundesland;
        if (urlaub) {
            TLohnCalcLohnart uu = Zeile(Euro(500.00), SV_UNBEZAHLTER_URLAUB, LST_KEINE, FALSE);
            // The leave line is taken out of gross pay and of the employer's bases, so it can
            // differ from the twin only through the levy on it, 0.75 % of 500.00 = 3.75.
            uu.Brutto = uu.DB = uu.DZ = uu.KommSt = 0;
            m.Zeilen.push_back(uu);
        }
        auto e = Rechne(m);
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // lambda that returns the result.
        EXPECT_EQ(e->Abbruch + e->Meldung, "") << bundesland;
        return e;
    };
    const struct {
        LONG Bundesland;
        BOOL Urlaub;
        double AufSZ, AufUU;  // the levy on the special payment and on unpaid leave
    } faelle[] = {
        {KAERNTEN, FALSE, 22.50, 0.00},
        {KAERNTEN, TRUE, 22.50, 3.75},
        {STEIERMARK, FALSE, 0.00, 0.00},
        {STEIERMARK, TRUE, 0.00, 3.75},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.Bundesland << (f.Urlaub ? " mit Urlaub" : ""));
        // The twin has the same pay, levy flag and leave line. Subtracting it cancels everything
        // both have in common, including the levy on current pay, and leaves the extra 22.50 or
        // 3.75.
        const auto tirol = rechne(BUNDESLAND_TIROL, f.Urlaub);
        const auto e = rechne(f.Bundesland, f.Urlaub);
        const TLohnCalcResult &r = e->Res, &t = tirol->Res;
        EXPECT_EQ(r.Positionen[57].Betrag, Euro(f.AufSZ));  // SZ / Z10
        EXPECT_EQ(r.Positionen[60].Betrag, Euro(f.AufUU));  // UU / Z10
        EXPECT_EQ(r.SVSZ - t.SVSZ, Euro(f.AufSZ));
        EXPECT_EQ(r.DNAUmlSZ - t.DNAUmlSZ, Euro(f.AufSZ));
        EXPECT_EQ(r.SVLfd - t.SVLfd, Euro(f.AufUU));
        EXPECT_EQ(r.DNAUmlLfd - t.DNAUmlLfd, Euro(f.AufUU));
        // The employer owes no part of it.
        EXPECT_EQ(r.DGASV, t.DGASV);
        EXPECT_EQ(t.LStSZ - r.LStSZ, Euro(f.AufSZ * 0.06));
        // On the special payment alone the employee loses 22.50 less 1.35 of saved tax, 21.15 or
        // 94 %. With leave the further 3.75 also enters the net pay, so this simple rule is
        // checked only without it.
        if (!f.Urlaub) {
            EXPECT_EQ(t.Netto - r.Netto, Euro(f.AufSZ * 0.94));
        }
    }
}

// The value 2 is a setting of its own here, not an empty marker as for In.DB in
// LeereMarkierungenZaehlenNichtAlsGesetzt. 3000.00 / 5 gives 600.00, so the field must not be
// reduced to yes or no.
TEST(LohnCalc, DZ2ZaehltEinFuenftelDerZeile)
{
    TMonat m = Angestellter(5, Euro(3000.00));
    m.In.DZ = 2;
    EXPECT_EQ(Rechne(m)->Res.BMGLDZ, Euro(600.00));
}

TEST(LohnCalcAbgaben, DienstgeberabgabenNachZeitraum)
{
    EXPECT_EQ(CalcDB(Euro(1000.00), CDateTime(2024, 6, 1), TRUE), Euro(39.00));
    EXPECT_EQ(CalcDB(Euro(1000.00), CDateTime(2025, 6, 1), TRUE), Euro(37.00));
    // The second argument is the number used as empty key in
    // LeereMarkierungenZaehlenNichtAlsGesetzt. It is not used as a rate; the result is the usual 3
    // %.
    EXPECT_EQ(CalcKommSt(Euro(1000.00), 1246576928, CDateTime(2026, 1, 1), TRUE), Euro(30.00));
    EXPECT_EQ(CalcUBahnSt(4, CDateTime(2026, 1, 1), TRUE), Euro(8.00));
    EXPECT_EQ(CalcUBahnSt(4, CDateTime(2010, 1, 1), TRUE), Euro(2.88));
    // The second amount decides and the first is what gets reduced. At 1000.00 nothing is left,
    // and above 1460.00 the full 500.00 stays. At exactly 1460.00 the allowance of 1095.00 is
    // spread in proportion: 500.00 x 365.00 / 1460.00 = 125.00.
    EXPECT_EQ(ApplyDBFreibetrag(Euro(500.00), Euro(1000.00), CDateTime(2024, 1, 1), TRUE), 0);
    EXPECT_EQ(ApplyDBFreibetrag(Euro(500.00), Euro(1460.00), CDateTime(2024, 1, 1), TRUE), Euro(125.00));
    EXPECT_EQ(ApplyDBFreibetrag(Euro(500.00), Euro(1460.01), CDateTime(2024, 1, 1), TRUE), Euro(500.00));
    EXPECT_EQ(CalcDZ(Euro(1000.00), 8, CDateTime(2026, 1, 1), TRUE), Euro(3.60));
}

TEST(LohnCalcAbgaben, DZVerweigertEinBundeslandAusserhalbDerNeun)
{
    // The index runs from 0 to 8, so -1 and 9 are the nearest values outside. The error is caught
    // by hand to compare its text; if nothing is thrown, ADD_FAILURE reports the index.
    for (int index : {-1, 9, 99}) {
        try {
            CalcDZ(Euro(1000.00), index, CDateTime(2026, 1, 1), TRUE);
            ADD_FAILURE() << index;
        } catch (const CCalcError& e) {
            EXPECT_STREQ(e.what(), TEXT_DZ_BUNDESLAND);
        }
    }
    EXPECT_THROW(CalcDZMitFreibetrag(Euro(1000.00), Euro(1000.00), 9, CDateTime(2026, 1, 1), TRUE), CCalcError);
}

// Each July follows the birthday on 1 June, so the ages are full years: 58, 61, 63 and 59. In
// these cases the codes add up like bits: 61 gives 2 and 63 gives 2 + 4 = 6, while the first flag
// adds 1 (2 becomes 3) and the second adds 8 (6 becomes 14).
TEST(LohnCalcAbgaben, AltersCodeAelterer)
{
    const CDateTime geb(1960, 6, 1);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2018, 7, 1), geb, FALSE, FALSE, FALSE), 0);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2021, 7, 1), geb, FALSE, FALSE, FALSE), 2);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2021, 7, 1), geb, TRUE, FALSE, FALSE), 3);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2023, 7, 1), geb, FALSE, FALSE, FALSE), 6);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2023, 7, 1), geb, FALSE, TRUE, FALSE), 14);
    EXPECT_EQ(GetAeltereDNCode(CDateTime(2019, 7, 1), geb, TRUE, FALSE, FALSE), 1);
}

TEST(LohnCalc, LohnsteuerartenStehenInIhrerReihenfolge)
{
    // The table is read by using the kind as index, without a search. An entry inserted or moved
    // without the matching constant would give later kinds the wrong text, which this loop
    // catches.
    for (int i = 0; i < LST_ANZAHL; ++i)
        EXPECT_EQ(g_LohnCalcLStArten[i].Code, i);
    EXPECT_STREQ(g_LohnCalcLStArten[LST_67_1].Text, "§ 67/1 (Sonderzahlungen)");
    EXPECT_STREQ(g_LohnCalcLStArten[LST_124B_408].Text, "§ 124b Z 408/447 Teuerungs-/Mitarbeiterprämie");
}

TEST(LohnCalc, SonderzahlungOhneAnspruchIstEinFehler)
{
    TMonat m = Angestellter(6, Euro(3000.00), TRUE);
    // The month contains a special payment, and only the entitlement is withdrawn. The refusal is
    // a message, so Abbruch stays empty.
    m.In.SZAnspruch = 0;
    m.In.SummeBMGLJ6 = 5 * Euro(3000.00);
    auto e = Rechne(m);
    EXPECT_EQ(e->Abbruch, "");
    EXPECT_EQ(e->Meldung,
              "Beim Dienstverhältnis 'vollversichert ohne SZ-Anspruch' darf keine SV-pflichtige SZ eingegeben werden!");
}

TEST(LohnCalc, NeugruendungBefreitVonDBUndDZ)
{
    TMonat m = Angestellter(6, Euro(3000.00));
    m.In.Neugruendung = 1;
    auto e = Rechne(m);
    ASSERT_EQ(e->Abbruch + e->Meldung, "");
    EXPECT_EQ(e->Res.BMGLDB, 0);
    EXPECT_EQ(e->Res.BMGLDZ, 0);
    // The relief covers two of the three employer bases; this one keeps the full 3000.00.
    EXPECT_EQ(e->Res.BMGLKommSt, Euro(3000.00));
}

TEST(LohnCalc, EinNeuesInputHatNullDaten)
{
    TLohnCalcInput in;
    // A year or month of 0 marks a date that was not given. A new input therefore has no exit date
    // and no lines until the caller fills them in.
    EXPECT_EQ(in.Monat.m_nYear, 0);
    EXPECT_EQ(in.Austritt.m_nMonth, 0);
    EXPECT_EQ(in.Lohnarten, nullptr);
    // Copies share the caller's line array.
    TMonat m = Angestellter(1, Euro(1000.00));
    // The copy takes over the pointer and not the lines. It is usable only while m.Zeilen exists
    // and has not moved its storage, for example through a later push_back.
    TLohnCalcInput kopie = m.In;
    EXPECT_EQ(kopie.Lohnarten, m.Zeilen.data());
}

}  // namespace
