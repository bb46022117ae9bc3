// The engine against cases captured from the official gross-to-net
// calculator of the finance ministry for 2026. Each case is a salaried
// employee with twelve equal monthly salaries and two special payments of the
// same amount in June and December. The year is run month by month as the
// payroll layer runs it, carrying the year-so-far sums.
//
// The cases come from the file named by ZIRBO_BMF_CASES when it is set, else
// from data/oracles/bmf-2026-dev.json. Every case that differs is printed on
// one line.
#include "LohnCalcFixture.h"
#include "tests/support/BmfCases.h"

#include "calc/LohnCalcAbgaben.h"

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

TEST(LohnCalcBmf, JahrJedesFallesStimmtAufDenCent)
{
    const std::string datei = FallDatei();
    const std::string text = Lies(datei);
    ASSERT_FALSE(text.empty()) << "Falldatei fehlt: " << datei;
    const TJson wurzel = CJsonLeser(text).Wert();
    const TJson* faelle = wurzel.Feld("faelle");
    ASSERT_TRUE(faelle && !faelle->Liste.empty());

    int abweichend = 0;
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
            {"dgSv", fall.Feld("dgSv")->Zahl, jan.DGASVLfd + jan.DGAUmlLfd},
            {"dgSvSZ", fall.Feld("dgSvSZ")->Zahl, juni.DGASVSZ + juni.DGAUmlSZ},
            {"db", fall.Feld("db")->Zahl, CalcDB(jan.BMGLDB, jaenner, TRUE)},
            {"kommst", fall.Feld("kommst")->Zahl, CalcKommSt(jan.BMGLKommSt, 1246576928, jaenner, TRUE)},
        };
        std::string zeile;
        for (const TVergleich& w : werte) {
            if (Euro(w.Soll) != w.Ist) {
                char buf[96];
                std::snprintf(buf, sizeof buf, " %s %.2f statt %.2f", w.Name, static_cast<double>(w.Ist) / 100.0, w.Soll);
                zeile += buf;
            }
        }
        if (!fehler.empty())
            zeile += " Meldung: " + fehler;
        if (!zeile.empty()) {
            ++abweichend;
            std::printf("%s %.0f:%s\n", fall.Feld("fall")->Text.c_str(), fall.Feld("brutto")->Zahl, zeile.c_str());
        }
    }
    EXPECT_EQ(abweichend, 0) << abweichend << " von " << faelle->Liste.size() << " Fällen weichen ab (" << datei
                             << ")";
}

}  // namespace
