// Special payments within the one-sixth of the year, the check of the sixth
// over the year, voluntary severance, and the distribution of the tax-free
// and separately taxed kinds of pay into the result.
#include "calc/LohnCalc.h"

#include "calc/CalcJ6.h"
#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

#include <algorithm>

using namespace LohnCalcPeriode;
using namespace LohnCalcIntern;

namespace {

LONGLONG Min0(LONGLONG a, LONGLONG rest)
{
    return rest <= 0 ? 0 : std::min(a, rest);
}

// Years of service and twelfths of the last twelve months' pay of the second
// limit of voluntary severance, searched from the top.
struct TAbfertigungStufe {
    int Jahre;
    int Zwoelftel;
};
// clang-format off
constexpr TAbfertigungStufe ABFERTIGUNG_STUFEN[] = {
    {25, 12},
    {20,  9},
    {15,  6},
    {10,  4},
    { 5,  3},
    { 3,  2},
};
// clang-format on

}  // namespace

void CLohnCalc::CalcSonstigeBezuege()
{
    if (!Gesetzt(m_In.LStPflichtig))
        return;
    TLohnCalcResult& r = *m_pRes;
    r.FreiLSt = m_LSt[LST_KEINE] + m_LSt[LST_3];
    r.BMGLLStFreiSonst += m_LSt[LST_3];
    m_LStLfdBasis -= m_LSt[LST_16_1_3] + m_LSt[LST_16_1_4];
    r.ApothekerKU += m_LSt[LST_16_1_4];
    r.MitgliedsbeitragApotheker += m_LSt[LST_16_1_3];
    m_LStLfdBasis -= m_LSt[LST_16_2];
    r.BMGLLStFreiSonst += m_LSt[LST_16_2];
    for (int k = LST_26_4; k <= LST_26_SONST; ++k)
        r.FreiLSt += m_LSt[k];
    r.BMGLLSt26_4 = m_LSt[LST_26_4];
    r.BMGLLSt26_5b = m_LSt[LST_26_5B];
    r.BMGLLSt26_7 = m_LSt[LST_26_7];
    r.BMGLLSt26_9 = m_LSt[LST_26_9];
    r.BMGLLSt26_Sonst = m_LSt[LST_26_SONST];
    r.TageLSt26_9 = m_TageLSt26_9;
    m_LStLfdBasis -= r.ECardGebuehr;
    r.FreiLSt += m_FreiCOV19;
    r.BMGLLStFreiSonst += m_FreiCOV19;
    r.FreiLSt += m_LSt[LST_124B_408];
    r.BMGLLSt124bZ408 = m_LSt[LST_124B_408];
    r.FreiLSt += m_LSt[LST_3_1_35];
    r.BMGLLSt3_1_35 = m_LSt[LST_3_1_35];
    r.FreiLSt += m_LSt[LST_3_1_13B];
    r.BMGLLSt3_1_13b = m_LSt[LST_3_1_13B];
    r.BMGLLSt3_1_15b = m_LSt[LST_3_1_15B];
    r.BMGLLSt3_1_15c = m_LSt[LST_3_1_15C];
    r.BMGLLSt3_1_16d = m_LSt[LST_3_1_16D_CARSHARING];
    r.BMGLLSt3_1_17b = m_LSt[LST_3_1_16D_GUTSCHEINE];
    r.BMGLLSt4_1_2 = m_LSt[LST_4_1_2];
    r.BMGLLSt4_1_3 = m_LSt[LST_4_1_3];
    r.BMGLLSt15_2_1 = m_LSt[LST_15_2_1];
    r.BMGLLSt15_2_2_00 = m_LSt[LST_15_2_2_00];
    r.BMGLLSt15_2_2_15 = m_LSt[LST_15_2_2_15];
    r.BMGLLSt15_2_2_20 = m_LSt[LST_15_2_2_20];
    r.BMGLLSt15_2_2_Schn = m_LSt[LST_15_2_2_SCHN];
    r.BMGLLSt15 = m_LSt[LST_15_2_SONSTIGE];

    CalcSonderzahlungen();
    CalcAbfertigung67_3();
    CalcBezuege67_7_8();
    CalcZulagen68();
    CalcLStLfd();
}

LONGLONG CLohnCalc::CalcLStSZ67_1(LONGLONG basis, LONGLONG bisher, LONGLONG* ueber)
{
    const TLStParameter& p = LStParameter();
    if (p.SZStufen == 0) {
        if (ueber)
            *ueber = 0;
        return MulDiv(basis, p.SZSatz, 10000);
    }
    const LONGLONG w1 = p.SZStufe1Breite, w2 = p.SZStufe2Breite, w3 = p.SZStufe3Breite;
    // The tax of the year's special payments so far, unrounded (in 1/10000 of
    // a cent). The month owes the growth of that tax, rounded once; the
    // difference of two rounded taxes can be a cent off it.
    auto steuer = [&](LONGLONG x) -> LONGLONG {
        if (x <= 0)
            return 0;
        const LONGLONG t1 = std::min(x, w1);
        const LONGLONG t2 = std::clamp<LONGLONG>(x - w1, 0, w2);
        const LONGLONG t3 = std::clamp<LONGLONG>(x - w1 - w2, 0, w3);
        return t1 * p.SZSatz + t2 * p.SZStufe1Satz + t3 * p.SZStufe2Satz;
    };
    if (ueber)
        *ueber = std::max<LONGLONG>(0, bisher + basis - (w1 + w2 + w3));
    return MulDiv(steuer(bisher + basis) - steuer(bisher), 1, 10000);
}

// What the § 67/1 payments of the month leave for the later phases: the
// part taxed as current pay, and the parts of current-pay and
// special-payment lines within the sixth.
struct CLohnCalc::TSZTeile {
    LONGLONG Tarif = 0;
    LONGLONG LfdImJ6 = 0;
    LONGLONG SZImJ6 = 0;
};

// The sixth recomputed month by month: the part C of each month's special
// payments above the sixth, their sum T, the excess E after the month (an
// earlier excess stays while a month is within its sixth) and the excess of
// the year as it stands after the current month (0 within the sixth).
struct CLohnCalc::TJ6Ueberhang {
    LONGLONG C[13] = {};
    LONGLONG T = 0;
    LONGLONG E = 0;
    LONGLONG EJahr = 0;
};

void CLohnCalc::CalcSonderzahlungen()
{
    const LONGLONG rest = BerechneJ6Rest();
    TSZTeile teile = BesteuereSZ67_1(rest);
    PruefeJ6Jahr();
    BesteuereAbfertigung67_6(teile);
    UebernehmeTarifteil(teile.Tarif);
}

// Phase A: the sixth left for this month.
LONGLONG CLohnCalc::BerechneJ6Rest()
{
    TLohnCalcResult& r = *m_pRes;
    const int jm = JahrMonat(m_In.Monat);
    if (Gesetzt(m_In.AufrollungLStSZ_77_4a) && jm >= 202001)
        r.J6 = std::min(r.J6, r.J6Kontrolle);
    if (m_In.J6Korrektur > 0 || (m_In.J6Korrektur < 0 && jm >= 202101))
        r.J6 -= m_In.J6Korrektur;
    LONGLONG rest = NotNegative64(r.J6 - m_In.SummeBruttoLStSZUnterJ6);
    if (rest > 0 && Gesetzt(m_In.MitJ6Korrektur)) {
        for (int i = MonatNr(m_In.Monat); i >= 1; --i) {
            if (m_In.J6KorrekturMonat[i] > 0) {
                r.J6 = m_In.SummeBruttoLStSZUnterJ6;
                rest = 0;
                break;
            }
        }
    }
    const LONGLONG ueberJahr = NotNegative64(m_In.SummeBruttoLStSZ - m_In.SummeBruttoLStSZUnterJ6);
    r.J6Rest = rest - r.BruttoLStSZ;
    r.J6Frei = std::max<LONGLONG>(0, rest - r.BruttoLStSZ);
    r.J6Ueber = std::max<LONGLONG>(0, r.BruttoLStSZ - rest) + ueberJahr;
    r.J6KontrolleRest = r.J6Kontrolle - r.BruttoLStSZ - m_In.SummeBruttoLStSZ;
    return rest;
}

// The contributions on the part of the current-pay lines taxed at a fixed
// rate, taken from what is left of their pool: the whole pool when the part
// takes all such lines, else their share of the month's current
// contributions.
LONGLONG CLohnCalc::SVAnteilLfd(LONGLONG teil, BOOL ganz)
{
    if (teil == 0)
        return 0;
    const TLohnCalcResult& r = *m_pRes;
    const LONGLONG anteil =
        ganz ? m_SVLfdAnteilSZ
             : std::min(m_SVLfdAnteilSZ, MulDiv(r.SVLfd - m_SVUnbUrlaub, teil, r.BMGLSVLfd - r.BMGLUnbUrlaub));
    m_SVLfdAnteilSZ -= anteil;
    return anteil;
}

// The same for the special-payment lines.
LONGLONG CLohnCalc::SVAnteilSZ(LONGLONG teil, BOOL ganz)
{
    if (teil == 0)
        return 0;
    const TLohnCalcResult& r = *m_pRes;
    const LONGLONG anteil = ganz ? m_SVSZAnteilSZ : std::min(m_SVSZAnteilSZ, MulDiv(r.SVSZ, teil, r.BMGLSVSZ));
    m_SVSZAnteilSZ -= anteil;
    return anteil;
}

// Phase B: the § 67/1 payments of the month, within the sixth at the fixed
// rates, the rest as current pay.
CLohnCalc::TSZTeile CLohnCalc::BesteuereSZ67_1(LONGLONG rest)
{
    TLohnCalcResult& r = *m_pRes;
    TSZTeile teile;
    if (r.BruttoLStSZ == 0)
        return teile;
    const LONGLONG a = Min0(m_SZ67_1OhneSV, rest);
    const LONGLONG b = Min0(m_SZ67_1SVLfd, rest - a);
    const LONGLONG c = Min0(m_SZ67_1SVSZ, rest - a - b);
    teile.LfdImJ6 = b;
    teile.SZImJ6 = c;
    const LONGLONG anteilB = SVAnteilLfd(b, b == m_SZ67_1SVLfd + m_SZ67_6SVLfd);
    const LONGLONG anteilC = SVAnteilSZ(c, c == m_SZ67_1SVSZ + m_SZ67_6SVSZ);
    r.BruttoLStSZUnterJ6 = a + b + c;
    r.BMGLLStSZAkt = a + b + c - anteilB - anteilC;
    if (r.J6 <= LStParameter().SZFreigrenze) {
        // Within the exemption limit the year's special payments stay
        // untaxed: the month reverses what earlier months booked.
        r.BMGLLStSZ = -m_In.SummeBMGLLStSZ;
        r.LStSZ = -m_In.SummeLStSZ;
        r.FB67_1 = -m_In.SummeFB67_1;
    } else {
        // The first month above it taxes the earlier months' bases too.
        r.BMGLLStSZ = r.BMGLLStSZAkt;
        if (m_In.SummeBMGLLStSZ == 0 && m_In.SummeFB67_1 == 0)
            r.BMGLLStSZ += m_In.SummeBMGLLStSZAkt;
        r.FB67_1 = std::min(std::max<LONGLONG>(0, LStParameter().SZFreibetrag - m_In.SummeFB67_1), r.BMGLLStSZ);
        r.BMGLLStSZ -= r.FB67_1;
        r.LStSZ = CalcLStSZ67_1(r.BMGLLStSZ, m_In.SummeBMGLLStSZ, &teile.Tarif);
    }
    const LONGLONG darueber = std::max<LONGLONG>(0, m_LSt[LST_67_1] - rest);
    teile.Tarif += darueber;
    r.J6Rest += darueber;
    r.J6KontrolleRest += darueber;
    if (Gesetzt(m_In.AufrollungLStSZ_77_4))
        BegrenzeLStSZ77_4();
    return teile;
}

// The roll-up of § 77/4: the year's tax on special payments at most the
// share of their total above the roll-up base.
void CLohnCalc::BegrenzeLStSZ77_4()
{
    TLohnCalcResult& r = *m_pRes;
    const TLStParameter& p = LStParameter();
    LONGLONG gesamt = r.BMGLLStSZ + m_In.SummeFB67_1 + m_In.SummeBMGLLStSZ;
    if (Gesetzt(m_In.COV19J6ErhoehungUm15Prozent))
        gesamt = MulDiv(gesamt, 115, 100);
    const LONGLONG deckel = MulDiv(std::max<LONGLONG>(0, gesamt - p.Aufrollung77Basis), p.Aufrollung77Prozent, 100);
    if (m_In.SummeLStSZ + r.LStSZ > deckel)
        r.LStSZ = deckel - m_In.SummeLStSZ;
}

// Phase C: the check of the sixth over the year (§ 77/4a), which corrects
// the earlier months' special payments within the sixth; without it the
// stored corrections are dropped.
void CLohnCalc::PruefeJ6Jahr()
{
    TLohnCalcResult& r = *m_pRes;
    const int jm = JahrMonat(m_In.Monat);
    r.J6KorrekturGeaendert = 0;
    // From 2021 the check also gives back what earlier months taxed above
    // their sixth while the year's special payments stay within the control
    // sixth, up to exactly filling it.
    if (Gesetzt(m_In.KeineAufrollung) && Gesetzt(m_In.AufrollungLStSZ_77_4a) && jm >= 202001 &&
        (r.J6KontrolleRest < 0 || (m_In.SummeJ6Ueber > 0 && r.J6KontrolleRest >= 0 && jm >= 202101) ||
         Gesetzt(m_In.MitJ6Korrektur))) {
        const TJ6Ueberhang u = J6UeberhangDerMonate();
        if (r.J6Rest <= 0 || Gesetzt(m_In.MitJ6Korrektur) || jm >= 202101) {
            if (jm < 202101)
                KorrigiereJ6Bis2020();
            else
                KorrigiereJ6Ab2021(u);
            UebernehmeJ6Korrekturen();
            return;
        }
    }
    VerwirfJ6Korrekturen();
}

CLohnCalc::TJ6Ueberhang CLohnCalc::J6UeberhangDerMonate() const
{
    const TLohnCalcResult& r = *m_pRes;
    const int n = MonatNr(m_In.Monat);
    TJ6Ueberhang u;
    LONGLONG summe = 0, basisBisher = 0;
    for (int i = 1; i <= n; ++i) {
        TLohnCalcInput kopie = m_In;
        TLohnCalcResult scratch{};
        if (i < n) {
            kopie.Monat = MonatImJahr(m_In.Monat, i);
            kopie.LStTage = 30;
            scratch.BMGLJ6 = m_In.BMGLJ6Monat[i];
        } else {
            scratch.BMGLJ6 = m_BMGLJ6Zeilen;
            scratch.BMGLJ6UEL = r.BMGLJ6UEL;
        }
        kopie.SummeBMGLJ6 = basisBisher;
        ::CalcJ6(kopie, scratch);
        basisBisher += scratch.BMGLJ6;
        // The current month is checked against the sixth it is taxed with:
        // at most the control sixth (phase A).
        const LONGLONG j6 = i < n ? scratch.J6 : std::min(scratch.J6, scratch.J6Kontrolle);
        const LONGLONG s = i < n ? m_In.BruttoLStSZMonat[i] : r.BruttoLStSZ;
        summe += s;
        const LONGLONG vorher = u.E;
        if (summe - j6 > 0)
            u.E = summe - j6;
        if (i == n)
            u.EJahr = std::max<LONGLONG>(0, summe - j6);
        if (s > 0) {
            u.C[i] = std::min(u.E - vorher, s);
            u.T += u.C[i];
        }
    }
    return u;
}

// Before 2021 the excess over the sixth of the year is laid on the earlier
// months from the latest back.
void CLohnCalc::KorrigiereJ6Bis2020()
{
    TLohnCalcResult& r = *m_pRes;
    LONGLONG x = -r.J6KontrolleRest;
    for (int i = MonatNr(m_In.Monat) - 1; i >= 1; --i) {
        if (m_In.BruttoLStSZMonat[i] == 0)
            continue;
        const LONGLONG x2 = std::max<LONGLONG>(0, x - m_In.BruttoLStSZMonat[i]);
        r.J6KorrekturNeu[i] = x - x2 + m_In.J6KorrekturMonat[i] - m_In.J6UeberMonat[i];
        x = x2;
    }
}

// From 2021 the difference of the months' parts above the sixth and the
// year's excess, from the latest month back. The year's excess is the one
// after the current month: special payments that end the year within the
// sixth get back what earlier months taxed above theirs.
void CLohnCalc::KorrigiereJ6Ab2021(const TJ6Ueberhang& u)
{
    TLohnCalcResult& r = *m_pRes;
    LONGLONG d = u.T - u.EJahr;
    for (int i = MonatNr(m_In.Monat) - 1; i >= 1; --i) {
        if (m_In.BruttoLStSZMonat[i] == 0)
            continue;
        LONGLONG x = 0;
        if (d > 0)
            x = std::min(u.C[i], d);
        else if (d < 0)
            x = -std::min(m_In.BruttoLStSZMonat[i] - u.C[i], -d);
        r.J6KorrekturNeu[i] = x;
        d -= x;
    }
}

// The corrections go into the earlier months with the opposite sign; a
// change against the stored ones is marked.
void CLohnCalc::UebernehmeJ6Korrekturen()
{
    TLohnCalcResult& r = *m_pRes;
    for (int i = 1; i < MonatNr(m_In.Monat); ++i) {
        r.J6KorrekturNeu[i] = -r.J6KorrekturNeu[i];
        if (r.J6KorrekturNeu[i] != m_In.J6KorrekturMonat[i])
            r.J6KorrekturGeaendert = 1;
    }
}

void CLohnCalc::VerwirfJ6Korrekturen()
{
    TLohnCalcResult& r = *m_pRes;
    for (int i = 1; i < MonatNr(m_In.Monat); ++i) {
        r.J6KorrekturNeu[i] = 0;
        if (m_In.J6KorrekturMonat[i] != 0)
            r.J6KorrekturGeaendert = 1;
    }
    r.J6KontrolleRest = 0;
    if (!Gesetzt(m_In.KeineAufrollung))
        r.J6KorrekturGeaendert = 0;
}

// The limit of voluntary severance taxed at the fixed rate: a quarter of the
// last twelve months' current pay, and the second limit by years of service,
// each capped by the maximum contribution basis from March 2014 unless paid
// under a social plan.
LONGLONG CLohnCalc::Abfertigung67_6Grenze()
{
    if (m_In.SummeLfd12 == 0)
        Refuse(TEXT_67_6, ABBRUCH_67_6);
    LONGLONG grenze = MulDiv(m_In.SummeLfd12, 1, 4);
    if (!DienstverhaeltnisGueltig(m_In.Dienstverh))
        Refuse(TEXT_DV_PERIODE);
    LONGLONG m = HoechstbeitragsgrundlageMonat();
    if ((m_In.Dienstverh & 0x40) && !Gesetzt(m_In.SZAnspruch))
        m = MulDiv(HoechstbeitragsgrundlageSZJahr() + 12 * m, 1, 12);
    const BOOL gedeckelt = JahrMonat(m_In.Monat) >= 201403 && !Gesetzt(m_In.Abfertigung67_6_Sozialplan);
    if (gedeckelt)
        grenze = std::min(grenze, 9 * m);
    for (const TAbfertigungStufe& s : ABFERTIGUNG_STUFEN) {
        if (m_In.Dienstjahre >= s.Jahre) {
            LONGLONG zweite = MulDiv(m_In.SummeLfd12, s.Zwoelftel, 12);
            if (gedeckelt)
                zweite = std::min(zweite, s.Zwoelftel * 3 * m);
            grenze += std::max<LONGLONG>(0, zweite - m_LSt[LST_67_3] - m_In.Abfertigung67_6 - m_In.Abfertigung67_3);
            break;
        }
    }
    return grenze;
}

// Phase D: voluntary severance of § 67/6 within its limit at the fixed rate,
// the rest as current pay.
void CLohnCalc::BesteuereAbfertigung67_6(TSZTeile& teile)
{
    if (m_LSt[LST_67_6] == 0)
        return;
    TLohnCalcResult& r = *m_pRes;
    const LONGLONG grenze = Abfertigung67_6Grenze();
    const LONGLONG b = Min0(m_SZ67_6SVLfd, grenze);
    const LONGLONG c = Min0(m_SZ67_6SVSZ, grenze - b);
    const LONGLONG a = Min0(m_SZ67_6OhneSV, grenze - b - c);
    const LONGLONG anteilB = SVAnteilLfd(b, teile.LfdImJ6 + b == m_SZ67_1SVLfd + m_SZ67_6SVLfd);
    const LONGLONG anteilC = SVAnteilSZ(c, teile.SZImJ6 + c == m_SZ67_1SVSZ + m_SZ67_6SVSZ);
    r.SV_BruttoLSt67_3_8 += anteilB + anteilC;
    const LONGLONG fest = a + b + c - anteilB - anteilC;
    const LONGLONG steuer = MulDiv(fest, LStParameter().SZSatz, 10000);
    r.BMGLLStFest += fest;
    r.LStFest += steuer;
    const LONGLONG ueberGrenze = std::max<LONGLONG>(0, m_LSt[LST_67_6] - (a + b + c));
    teile.Tarif += ueberGrenze;
    // The garnishable severance: the net of the part within the limits
    // and the part taxed as current pay, each in the share of the
    // severance lines of the category. The line pass left their gross in
    // Netto67_6 and in the current gross of the category; it leaves the
    // current gross here, so that the severance is counted once and the
    // month's contributions are not laid on it.
    TPfaendungSummen& ende = PfaendungSummen[PFAENDUNG_DV_ENDE];
    const LONGLONG brutto67_6 = ende.Netto67_6;
    ende.Netto67_6 = MulDiv(fest - steuer, brutto67_6, m_LSt[LST_67_6]);
    ende.LfdBesteuert += MulDiv(ueberGrenze, brutto67_6, m_LSt[LST_67_6]);
    ende.BruttoLfd -= brutto67_6;
}

// The part of the special payments taxed as current pay, less what is left
// of the contribution pools, on a month of 30 days.
void CLohnCalc::UebernehmeTarifteil(LONGLONG tarif)
{
    tarif -= m_SVSZAnteilSZ + m_SVLfdAnteilSZ;
    if (tarif == 0)
        return;
    m_LStLfdBasis += tarif;
    m_pRes->BMGLSZTarifLfd += tarif;
    m_pRes->ZeitraumMonat = 1;
}
