// Builds the input blocks of an ordinary employee-month as the payroll layer
// would: a salaried, fully insured employee with the add-ons of a commercial
// employer (KU, WF, IE), one current-pay line and, when asked, a special
// payment under § 67/1.
#pragma once

#include "calc/LohnCalc.h"

#include <memory>
#include <string>
#include <vector>

namespace LohnCalcTest {

inline constexpr LONG GRUPPE_ANGESTELLTER = 20000007;  // B002
inline constexpr LONG BUNDESLAND_TIROL = 6;
inline constexpr LONG BUNDESLAND_WIEN = 8;

inline LONGLONG Euro(double euro)
{
    return static_cast<LONGLONG>(euro * 100.0 + (euro < 0 ? -0.5 : 0.5));
}

inline TLohnCalcLohnart Zeile(LONGLONG betrag, BYTE sv, BYTE lst, BOOL j6)
{
    TLohnCalcLohnart la;
    la.LohnartNr = sv == SV_SONDERZAHLUNG ? 200 : 100;
    la.Nr = std::to_string(la.LohnartNr);
    la.SV = sv;
    la.LSt = lst;
    la.Brutto = la.DB = la.DZ = la.KommSt = 1;
    la.J6 = j6;
    la.Betrag = betrag;
    return la;
}

// One employee-month with the arrays its input points to.
struct TMonat {
    TLohnCalcInput In;
    std::vector<TLohnCalcLohnart> Zeilen;
    std::vector<TLohnCalcFamilienbonus> Kinder;
    std::vector<LONG> Faktoren;

    void Binde()
    {
        In.Lohnarten = Zeilen.data();
        In.AnzahlLohnarten = static_cast<LONG>(Zeilen.size());
        Faktoren.assign(Kinder.size(), 0);
        In.Familienbonus = Kinder.data();
        In.AnzahlFamilienbonus = static_cast<LONG>(Kinder.size());
        In.FamilienbonusBetrag = Faktoren.data();
    }
};

inline TMonat Angestellter(int monat, LONGLONG brutto, BOOL sonderzahlung = FALSE, int jahr = 2026)
{
    TMonat m;
    TLohnCalcInput& in = m.In;
    in.Monat = CDateTime(jahr, monat, 1);
    in.Eintritt = CDateTime(2015, 3, 1);
    in.Austritt = CDateTime();
    in.Entgeltanspruch = CDateTime();
    in.Geburtsdatum = CDateTime(1985, 5, 15);
    in.SVTage = 30;
    in.EntgeltanspruchTage = 30;
    in.LStTage = 30;
    in.MVTage = 30;
    in.Volljaehrig = 1;
    in.SVPflichtig = 1;
    in.LStPflichtig = 1;
    in.Dienstverh = 0;
    in.SVGruppe = GRUPPE_ANGESTELLTER;
    in.DienstnehmerSVGruppe = GRUPPE_ANGESTELLTER;
    in.SZAnspruch = 1;
    in.Angestellter = 1;
    in.DienstnehmerKU = in.DienstnehmerWF = in.DienstnehmerIE = 1;
    in.LStTyp = 0;
    in.PendlerpauschaleAnteil = 2;
    in.DB = 1;
    in.DZ = 1;
    in.KommSt = 1;
    in.Bundesland = BUNDESLAND_TIROL;
    in.MaxGWB = in.GWBFixBetrag = in.MaxBRU = in.BRUFixBetrag = -1;
    in.KeineAufrollung = 1;
    m.Zeilen.push_back(Zeile(brutto, SV_LAUFEND, LST_LAUFEND, TRUE));
    if (sonderzahlung)
        m.Zeilen.push_back(Zeile(brutto, SV_SONDERZAHLUNG, LST_67_1, FALSE));
    m.Binde();
    return m;
}

// Runs the engine; a refusal comes back as the thrown text.
struct TErgebnis {
    TLohnCalcResult Res{};
    std::string Meldung;
    std::string Abbruch;
};

inline std::unique_ptr<TErgebnis> Rechne(TMonat& m, CLohnCalcLookup* lookup = nullptr)
{
    m.Binde();
    auto e = std::make_unique<TErgebnis>();
    CLohnCalc calc(m.In, &e->Res, &e->Meldung, nullptr, lookup);
    try {
        calc.Berechne();
    } catch (const CCalcError& error) {
        e->Abbruch = error.what();
    }
    return e;
}

// Carries a month's results into the year-so-far sums of the next month, as
// the payroll layer sums the earlier records of the year.
inline void Fortschreiben(TLohnCalcInput& in, const TLohnCalcResult& r, int monat)
{
    in.SummeBMGLJ6 += r.BMGLJ6;
    in.SummeBMGLSVSZ += r.BMGLSVSZ;
    in.SummeBruttoLStSZ += r.BruttoLStSZ;
    in.SummeBruttoLStSZUnterJ6 += r.BruttoLStSZUnterJ6;
    in.SummeBMGLLStSZ += r.BMGLLStSZ;
    in.SummeBMGLLStSZAkt += r.BMGLLStSZAkt;
    in.SummeLStSZ += r.LStSZ;
    in.SummeFB67_1 += r.FB67_1;
    in.SummeZS3_1_15 += r.ZS3_1_15;
    in.SummeMARabatt3_1_21 += r.MARabatt3_1_21;
    in.BruttoLStSZMonat[monat] = r.BruttoLStSZ;
    in.BruttoLStSZUnterJ6Monat[monat] = r.BruttoLStSZUnterJ6;
    in.J6UeberMonat[monat] = r.J6Ueber;
    in.BMGLJ6Monat[monat] = r.BMGLJ6;
}

}  // namespace LohnCalcTest
