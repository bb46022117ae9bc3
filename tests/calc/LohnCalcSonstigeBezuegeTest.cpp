// Payments that wage tax treats apart from current pay: statutory and
// voluntary severance, back pay, overtime and the temporarily employed, and
// the tariff of pensioners.
#include "LohnCalcFixture.h"

#include "calc/BerDaten.h"
#include "values/MulDiv.h"

#include <gtest/gtest.h>

#include <map>

using namespace LohnCalcTest;

namespace {

class CUeberstundenMonat : public CLohnCalcOhneWeitereAbrechnungen {
public:
    LONG Stunden = 0;
    BOOL GetFreibetraege68Monat(TLohnCalcFreibetraege68& out) override
    {
        out = {};
        out.AnzahlUeberstunden68_2 = Stunden;
        out.AnzahlAbrechnungen = Stunden ? 1 : 0;
        return TRUE;
    }
    BOOL GetSVMonat(TLohnCalcMonatSV& out) override
    {
        out = {};
        return TRUE;
    }
};

TEST(LohnCalcSonstigeBezuege, GesetzlicheAbfertigungHoechstensMitDerVergleichssteuer)
{
    struct {
        double Schnitt;
        double LStFest;
    } const faelle[] = {
        {3000.00, 720.00},  // 6 % of 12000.00; four times the month's tax 283.82 is more
        {1500.00, 0.00},    // the average pay bears no tax
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(9, Euro(3000.00));
        m.Zeilen.push_back(Zeile(Euro(12000.00), SV_KEINE, LST_67_3, FALSE));
        m.In.SchnittMonatsentgelt = m.In.SchnittMonatsentgeltPflichtig = Euro(f.Schnitt);
        auto e = Rechne(m);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        EXPECT_EQ(e->Res.LStFest, Euro(f.LStFest)) << f.Schnitt;
        EXPECT_EQ(e->Res.BMGLLStFest, Euro(12000.00));
    }
}

TEST(LohnCalcSonstigeBezuege, FreiwilligeAbfertigungInnerhalbIhrerGrenzen)
{
    TMonat ohne = Angestellter(9, Euro(3000.00));
    ohne.Zeilen.push_back(Zeile(Euro(5000.00), SV_KEINE, LST_67_6, FALSE));
    auto e = Rechne(ohne);
    EXPECT_EQ(e->Abbruch, "Um eine freiwillige Abfertigung (§ 67/6) abrechnen zu können, müssen die Dienstzeit, die "
                          "Summe der laufenden Bezüge der letzten 12 Monate, die bisherige Abfertigung § 67/3 und die "
                          "bisherige Abfertigung § 67/6 eingegeben werden!");
    EXPECT_EQ(e->Res.Abbruchcode, ABBRUCH_67_6);

    // 12 years of service: a quarter of 36000.00 plus four twelfths of it;
    // 25000.00 leave 4000.00 for the tariff.
    TMonat m = Angestellter(9, Euro(3000.00));
    m.Zeilen.push_back(Zeile(Euro(25000.00), SV_KEINE, LST_67_6, FALSE));
    m.In.SummeLfd12 = Euro(36000.00);
    m.In.Dienstjahre = 12;
    auto f = Rechne(m);
    ASSERT_EQ(f->Abbruch + f->Meldung, "");
    EXPECT_EQ(f->Res.BMGLLStFest, Euro(21000.00));
    EXPECT_EQ(f->Res.LStFest, Euro(1260.00));
    EXPECT_EQ(f->Res.BMGLSZTarifLfd, Euro(4000.00));
    EXPECT_EQ(f->Res.ZeitraumMonat, 1);
}

TEST(LohnCalcSonstigeBezuege, NachzahlungVerlangtIhreSozialversicherung)
{
    TMonat m = Angestellter(9, Euro(3000.00));
    m.Zeilen.push_back(Zeile(Euro(1000.00), SV_KEINE, LST_67_8C, FALSE));
    auto e = Rechne(m);
    EXPECT_EQ(e->Abbruch, "SV für Nachzahlung muss eingegeben werden!");
    EXPECT_EQ(e->Res.Abbruchcode, ABBRUCH_NACHZAHLUNG);

    m.In.MitSV_LSt67_8c = 1;
    m.In.SV_LSt67_8c = Euro(1000.01);
    EXPECT_EQ(Rechne(m)->Abbruch, "SV für Nachzahlung kann nicht größer als die Nachzahlung selbst sein!");

    m.In.SV_LSt67_8c = Euro(180.00);
    auto f = Rechne(m);
    ASSERT_EQ(f->Abbruch + f->Meldung, "");
    EXPECT_EQ(f->Res.BruttoLSt67_8Frei, Euro(164.00));  // a fifth of 820.00
    EXPECT_EQ(f->Res.SV_BruttoLSt67_3_8, Euro(36.00));
}

TEST(LohnCalcSonstigeBezuege, UeberstundenzuschlaegeBisZuDenFreienStunden)
{
    struct {
        LONG BisherStunden;  // used by other records of the month, hundredths
        double Frei;
        LONG Stunden;
    } const faelle[] = {
        {0, 100.00, 1000},   // half of 30.000 for 10 hours is 150.00, the premium 100.00
        {1000, 75.00, 500},  // 5 hours left
        {1500, 0.00, 0},     // all 15 hours used elsewhere
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(9, Euro(3000.00));
        TLohnCalcLohnart grund = Zeile(Euro(300.00), SV_LAUFEND, LST_68_2_GRUNDLOHN, TRUE);
        grund.LohnartNr = 300;
        grund.Menge = 1000;
        grund.Satz = 30000;
        m.Zeilen.push_back(grund);
        TLohnCalcLohnart zuschlag = Zeile(Euro(100.00), SV_LAUFEND, LST_68_2_ZUSCHLAG, TRUE);
        zuschlag.Grundlohnart = 300;
        m.Zeilen.push_back(zuschlag);
        CUeberstundenMonat lookup;
        lookup.Stunden = f.BisherStunden;
        auto e = Rechne(m, &lookup);
        ASSERT_EQ(e->Abbruch + e->Meldung, "");
        EXPECT_EQ(e->Res.FB68_2, Euro(f.Frei)) << f.BisherStunden;
        EXPECT_EQ(e->Res.Ueberstunden, f.Stunden);
        EXPECT_EQ(e->Res.FreiLSt, Euro(f.Frei));
    }
}

TEST(LohnCalcSonstigeBezuege, VoruebergehendBeschaeftigteMitZweiProzent)
{
    struct {
        BYTE Tage;
        double Brutto;
        const char* Meldung;
    } const faelle[] = {
        {7, 200.00, ""},
        {7, 300.00, "Der Arbeitslohn für vorübergehend Beschäftigte darf 220,00 für eine Woche nicht überschreiten!"},
        {3, 200.00, "Der Arbeitslohn für vorübergehend Beschäftigte darf 55,00 pro Tag nicht überschreiten!"},
        {8, 200.00, "Vorübergehend Beschäftigte dürfen ununterbrochen nicht länger als eine Woche beschäftigt werden!"},
    };
    for (const auto& f : faelle) {
        TMonat m = Angestellter(9, Euro(f.Brutto));
        m.In.LStTyp = 4;
        m.In.LStTage = f.Tage;
        m.In.SVTage = f.Tage;
        m.In.SVPflichtig = 0;
        auto e = Rechne(m);
        EXPECT_EQ(e->Abbruch, "");
        EXPECT_EQ(e->Meldung, f.Meldung) << int(f.Tage) << " " << f.Brutto;
        EXPECT_EQ(e->Res.LStLfd, Euro(f.Brutto * 0.02));
        EXPECT_EQ(e->Res.BruttoLSt69, Euro(f.Brutto));
    }
}

TEST(LohnCalcSonstigeBezuege, PensionistenOhneWerbungskostenpauschale)
{
    g_BerDaten.SetPeriod(CDateTime(2026, 1, 1), TRUE);
    TLohnCalcInput in;
    in.Monat = CDateTime(2026, 1, 1);
    TLohnCalcResult res{};
    std::string meldung;
    CLohnCalc calc(in, &res, &meldung);
    TLohnCalcTarif t;
    t.Betrag = Euro(2000.00);
    t.LStTyp = 3;
    // 24000.00 a year: 2293.00 less the pensioner credit 1020.00 x 7494 / 9880.
    EXPECT_EQ(calc.BerechneLStTarif(t), Euro(126.61));
    t.LStTyp = 0;
    // 23868.00: 2253.40 less the traffic credit 496.00.
    EXPECT_EQ(calc.BerechneLStTarif(t), Euro(146.45));
}

// 1000.00 a month from January to the last month, the special payments of
// the months given, the roll-up of the sixth in the months `rollung` names
// and a stored correction of June; the result of the last month.
template <typename TRollung>
TLohnCalcResult Jahr(int letzterMonat, std::map<int, LONGLONG> sonder, TRollung rollung, LONGLONG gespeichert = 0)
{
    TLohnCalcInput summen;
    TLohnCalcResult letzter{};
    for (int monat = 1; monat <= letzterMonat; ++monat) {
        TMonat m = Angestellter(monat, Euro(1000.00));
        if (sonder.count(monat))
            m.Zeilen.push_back(Zeile(sonder[monat], SV_SONDERZAHLUNG, LST_67_1, FALSE));
        TLohnCalcInput& in = m.In;
        in.AufrollungLStSZ_77_4a = rollung(monat) ? 1 : 0;
        in.SummeBMGLJ6 = summen.SummeBMGLJ6;
        in.SummeBruttoLStSZ = summen.SummeBruttoLStSZ;
        in.SummeBruttoLStSZUnterJ6 = summen.SummeBruttoLStSZUnterJ6;
        in.SummeBMGLLStSZ = summen.SummeBMGLLStSZ;
        in.SummeLStSZ = summen.SummeLStSZ;
        in.SummeFB67_1 = summen.SummeFB67_1;
        for (int i = 1; i < 13; ++i) {
            in.BruttoLStSZMonat[i] = summen.BruttoLStSZMonat[i];
            in.J6UeberMonat[i] = summen.J6UeberMonat[i];
            in.BMGLJ6Monat[i] = summen.BMGLJ6Monat[i];
            in.SummeJ6Ueber += summen.J6UeberMonat[i];
        }
        in.J6KorrekturMonat[6] = gespeichert;
        auto e = Rechne(m);
        EXPECT_EQ(e->Abbruch + e->Meldung, "") << monat;
        Fortschreiben(summen, e->Res, monat);
        letzter = e->Res;
    }
    return letzter;
}

TEST(LohnCalcSonstigeBezuege, SechstelkontrolleImDezember)
{
    // 1000.00 a month and 3000.00 in June. With the roll-up of the sixth the
    // June sixth is the control sixth, 1000.00; the 2000.00 above it are taxed
    // with June's current pay. December's check finds nothing to correct, and
    // reports a stored correction that no longer holds.
    const auto immer = [](int) { return true; };
    const TLohnCalcResult juni = Jahr(6, {{6, Euro(3000.00)}}, immer);
    EXPECT_EQ(juni.J6, Euro(1000.00));
    EXPECT_EQ(juni.J6Ueber, Euro(2000.00));
    EXPECT_EQ(juni.BMGLSZTarifLfd, Euro(2000.00) - MulDivRound64(juni.SVSZ, 2, 3));
    for (LONGLONG gespeichert : {LONGLONG(0), Euro(500.00)}) {
        const TLohnCalcResult dez = Jahr(12, {{6, Euro(3000.00)}}, immer, gespeichert);
        for (int i = 1; i < 12; ++i)
            EXPECT_EQ(dez.J6KorrekturNeu[i], 0) << i;
        EXPECT_EQ(dez.J6KorrekturGeaendert, gespeichert != 0 ? 1 : 0);
    }
}

// At an exit the year's special payments are checked against the control
// sixth of the exit month: 1500.00 paid in March within March's sixth of
// 2000.00 exceed June's control sixth of 1000.00 by 500.00, which the check
// of June lays on March. Within it, nothing is corrected.
TEST(LohnCalcSonstigeBezuege, SechstelkontrolleImAustrittsmonat)
{
    const auto imJuni = [](int monat) { return monat == 6; };
    const TLohnCalcResult ueber = Jahr(6, {{3, Euro(1500.00)}}, imJuni);
    EXPECT_EQ(ueber.J6KorrekturNeu[3], Euro(500.00));
    EXPECT_EQ(ueber.J6KorrekturGeaendert, 1);
    const TLohnCalcResult innerhalb = Jahr(6, {{3, Euro(1000.00)}}, imJuni);
    EXPECT_EQ(innerhalb.J6KorrekturNeu[3], 0);
    EXPECT_EQ(innerhalb.J6KorrekturGeaendert, 0);
}

}  // namespace
