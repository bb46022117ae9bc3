// The engine against cases captured from the official gross-to-net
// calculator of the finance ministry for 2026. Each case is a salaried
// employee with twelve equal monthly salaries and two special payments of the
// same amount in June and December. The year is run month by month as the
// payroll layer runs it, carrying the year-so-far sums.
//
// The cases come from the file named by ZIRBO_BMF_CASES when it is set, else
// from data/oracles/bmf-2026-dev.json. Every case that differs is printed on
// one line.
//
// The calculator states the employer's contributions as the basis times the
// employer's rate, rounded once. The engine keeps them as what the total
// contribution leaves beyond the employee's share, each rounded on its own,
// because the insurer charges that total as the contribution-basis report
// states it. The official figure is compared with the basis times the
// employer's rate of the engine's positions; the stored employer share must
// be the total less the employee's share, and where the two roundings part
// by a cent the case is listed (not a failure).
#include "LohnCalcFixture.h"
#include "tests/support/BmfCases.h"

#include "calc/LohnCalcAbgaben.h"
#include "values/MulDiv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace LohnCalcTest;
using namespace BmfCases;

namespace {

// The profile of a case as the master data would hold it.
void Profil(TMonat& m, const TJson& opt)
{
    TLohnCalcInput& in = m.In;
    auto zahl = [&](const char* name) {
        const TJson* f = opt.Feld(name);
        return f ? static_cast<int>(f->Zahl) : 0;
    };
    const TJson* land = opt.Feld("land");
    in.Bundesland = land && land->Text == "wien" ? BUNDESLAND_WIEN : BUNDESLAND_TIROL;
    in.AnzahlKinder = static_cast<BYTE>(zahl("kinder"));
    if (const TJson* avab = opt.Feld("avab"); avab && avab->Zahl != 0)
        in.Absetzbetrag = 1;
    const TJson* geteilt = opt.Feld("geteilt");
    const BYTE typ = geteilt && geteilt->Zahl != 0 ? 2 : 1;
    for (int i = 0; i < zahl("k018"); ++i) {
        TLohnCalcFamilienbonus k;
        k.AngehoerigerNr = i + 1;
        k.FamilienbonusNr = i + 1;
        k.Geburtsdatum = CDateTime(2016 + i, 4, 1);
        k.Bonustyp = typ;
        k.Wohnsitzstaat = 1;
        k.FamilienbeihilfeBezieher = 1;
        m.Kinder.push_back(k);
    }
    for (int i = 0; i < zahl("k18"); ++i) {
        TLohnCalcFamilienbonus k;
        k.AngehoerigerNr = 10 + i;
        k.FamilienbonusNr = 10 + i;
        k.Geburtsdatum = CDateTime(2005, 2, 1);
        k.Bonustyp = typ;
        k.Wohnsitzstaat = 1;
        k.FamilienbeihilfeBezieher = 1;
        m.Kinder.push_back(k);
    }
    if (const TJson* p = opt.Feld("pendler")) {
        in.Pendlerpauschale = PendlerStufe(p->Text);
        in.PendlerEuroKm = static_cast<WORD>(zahl("km"));
    }
}

struct TVergleich {
    const char* Name;
    double Soll;
    LONGLONG Ist;
};

const TLohnCalcPosition& Position(const TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

// The employer's share as the calculator rounds it: the basis times the
// employer's whole rate (Vienna's extra entry included), rounded once.
LONGLONG DGEinmalGerundet(const TLohnCalcResult& r, int dg, int dgWien)
{
    const TLohnCalcPosition& p = Position(r, dg);
    return MulDivRound64(p.Basis, p.Satz + (dgWien ? Position(r, dgWien).Satz : 0), 10000);
}

// The employer's share as the total less the employee's share: positions 3
// and 1 of current pay (6 and 4 of special payments), with Vienna's extra
// entry 55 and 53.
LONGLONG DGGesamtWenigerDN(const TLohnCalcResult& r, int gesamt, int dn, int gesamtWien, int dnWien)
{
    LONGLONG betrag = Position(r, gesamt).Betrag - Position(r, dn).Betrag;
    if (gesamtWien)
        betrag += Position(r, gesamtWien).Betrag - Position(r, dnWien).Betrag;
    return betrag;
}

TEST(LohnCalcBmf, JahrJedesFallesStimmtAufDenCent)
{
    const std::string datei = FallDatei();
    const std::string text = Lies(datei);
    ASSERT_FALSE(text.empty()) << "Falldatei fehlt: " << datei;
    const TJson wurzel = CJsonLeser(text).Wert();
    const TJson* faelle = wurzel.Feld("faelle");
    ASSERT_TRUE(faelle && !faelle->Liste.empty());

    int abweichend = 0, anders = 0;
    for (const TJson& fall : faelle->Liste) {
        const LONGLONG brutto = Euro(fall.Feld("brutto")->Zahl);
        TLohnCalcInput summen;
        TLohnCalcResult jan{}, juni{}, dez{};
        std::string fehler;
        for (int monat = 1; monat <= 12 && fehler.empty(); ++monat) {
            TMonat m = Angestellter(monat, brutto, monat == 6 || monat == 12);
            Profil(m, *fall.Feld("opt"));
            summen.Monat = m.In.Monat;
            TLohnCalcInput& in = m.In;
            in.SummeBMGLJ6 = summen.SummeBMGLJ6;
            in.SummeBMGLSVSZ = summen.SummeBMGLSVSZ;
            in.SummeBruttoLStSZ = summen.SummeBruttoLStSZ;
            in.SummeBruttoLStSZUnterJ6 = summen.SummeBruttoLStSZUnterJ6;
            in.SummeBMGLLStSZ = summen.SummeBMGLLStSZ;
            in.SummeBMGLLStSZAkt = summen.SummeBMGLLStSZAkt;
            in.SummeLStSZ = summen.SummeLStSZ;
            in.SummeFB67_1 = summen.SummeFB67_1;
            auto e = Rechne(m);
            if (!e->Abbruch.empty() || (!e->Meldung.empty()))
                fehler = e->Abbruch + e->Meldung;
            Fortschreiben(summen, e->Res, monat);
            if (monat == 1)
                jan = e->Res;
            if (monat == 6)
                juni = e->Res;
            if (monat == 12)
                dez = e->Res;
        }
        const CDateTime jaenner(2026, 1, 1);
        const TVergleich werte[] = {
            {"sv", fall.Feld("sv")->Zahl, jan.SVLfd},
            {"lst", fall.Feld("lst")->Zahl, jan.LStLfd},
            {"svUZ", fall.Feld("svUZ")->Zahl, juni.SVSZ},
            {"lstUZ", fall.Feld("lstUZ")->Zahl, juni.LStSZ},
            {"svWR", fall.Feld("svWR")->Zahl, dez.SVSZ},
            {"lstWR", fall.Feld("lstWR")->Zahl, dez.LStSZ},
            {"dgSv", fall.Feld("dgSv")->Zahl, DGEinmalGerundet(jan, 2, 54)},
            {"dgSvSZ", fall.Feld("dgSvSZ")->Zahl, DGEinmalGerundet(juni, 5, 0)},
            {"db", fall.Feld("db")->Zahl, CalcDB(jan.BMGLDB, jaenner, TRUE)},
            {"kommst", fall.Feld("kommst")->Zahl, CalcKommSt(jan.BMGLKommSt, 1246576928, jaenner, TRUE)},
        };
        std::string zeile;
        for (const TVergleich& w : werte) {
            if (Euro(w.Soll) != w.Ist) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " %s %.2f statt %.2f", w.Name, static_cast<double>(w.Ist) / 100.0,
                              w.Soll);
                zeile += buf;
            }
        }
        // The stored employer shares: the totals less the employee's shares.
        const LONGLONG dgLfd = jan.DGASVLfd + jan.DGAUmlLfd, dgSZ = juni.DGASVSZ + juni.DGAUmlSZ;
        EXPECT_EQ(dgLfd, DGGesamtWenigerDN(jan, 3, 1, 55, 53)) << fall.Feld("fall")->Text << " " << brutto;
        EXPECT_EQ(dgSZ, DGGesamtWenigerDN(juni, 6, 4, 0, 0)) << fall.Feld("fall")->Text << " " << brutto;
        std::string gerundet;
        for (const TVergleich& w : {TVergleich{"dgSv", fall.Feld("dgSv")->Zahl, dgLfd},
                                    TVergleich{"dgSvSZ", fall.Feld("dgSvSZ")->Zahl, dgSZ}}) {
            const LONGLONG d = w.Ist - Euro(w.Soll);
            EXPECT_LE(d * d, 1) << fall.Feld("fall")->Text << " " << brutto << " " << w.Name;
            if (d != 0)
                gerundet += std::string(" ") + w.Name + (d > 0 ? " +0.01" : " -0.01");
        }
        if (!gerundet.empty()) {
            ++anders;
            std::printf("%s %.0f: Dienstgeberanteil als Gesamtbeitrag weniger Dienstnehmeranteil:%s\n",
                        fall.Feld("fall")->Text.c_str(), fall.Feld("brutto")->Zahl, gerundet.c_str());
        }
        if (!fehler.empty())
            zeile += " Meldung: " + fehler;
        if (!zeile.empty()) {
            ++abweichend;
            std::printf("%s %.0f:%s\n", fall.Feld("fall")->Text.c_str(), fall.Feld("brutto")->Zahl, zeile.c_str());
        }
    }
    EXPECT_EQ(abweichend, 0) << abweichend << " von " << faelle->Liste.size() << " Fällen weichen ab (" << datei << ")";
    std::printf("%d von %zu Fällen: Dienstgeberanteil um einen Cent anders gerundet\n", anders, faelle->Liste.size());
}

}  // namespace
