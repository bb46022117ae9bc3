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
constexpr TAbfertigungStufe ABFERTIGUNG_STUFEN[] = {
    {25, 12},
    {20,  9},
    {15,  6},
    {10,  4},
    { 5,  3},
    { 3,  2},
};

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

void CLohnCalc::CalcSonderzahlungen()
{
    TLohnCalcResult& r = *m_pRes;
    const int jm = JahrMonat(m_In.Monat);
    const int n = MonatNr(m_In.Monat);

    // A: the sixth left for this month.
    if (Gesetzt(m_In.AufrollungLStSZ_77_4a) && jm >= 202001)
        r.J6 = std::min(r.J6, r.J6Kontrolle);
    if (m_In.J6Korrektur > 0 || (m_In.J6Korrektur < 0 && jm >= 202101))
        r.J6 -= m_In.J6Korrektur;
    LONGLONG rest = NotNegative64(r.J6 - m_In.SummeBruttoLStSZUnterJ6);
    if (rest > 0 && Gesetzt(m_In.MitJ6Korrektur)) {
        for (int i = n; i >= 1; --i) {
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

    // B: the § 67/1 payments of the month.
    LONGLONG tarif = 0;
    LONGLONG bB = 0, cB = 0;
    if (r.BruttoLStSZ != 0) {
        const LONGLONG a = Min0(m_SZ67_1OhneSV, rest);
        const LONGLONG b = Min0(m_SZ67_1SVLfd, rest - a);
        const LONGLONG c = Min0(m_SZ67_1SVSZ, rest - a - b);
        bB = b;
        cB = c;
        LONGLONG anteilB = 0, anteilC = 0;
        if (b != 0) {
            anteilB = b == m_SZ67_1SVLfd + m_SZ67_6SVLfd
                          ? m_SVLfdAnteilSZ
                          : std::min(m_SVLfdAnteilSZ, MulDiv(r.SVLfd - m_SVUnbUrlaub, b, r.BMGLSVLfd - r.BMGLUnbUrlaub));
            m_SVLfdAnteilSZ -= anteilB;
        }
        if (c != 0) {
            anteilC = c == m_SZ67_1SVSZ + m_SZ67_6SVSZ ? m_SVSZAnteilSZ
                                                       : std::min(m_SVSZAnteilSZ, MulDiv(r.SVSZ, c, r.BMGLSVSZ));
            m_SVSZAnteilSZ -= anteilC;
        }
        r.BruttoLStSZUnterJ6 = a + b + c;
        r.BMGLLStSZAkt = a + b + c - anteilB - anteilC;
        if (r.J6 <= LStParameter().SZFreigrenze) {
            r.BMGLLStSZ = -m_In.SummeBMGLLStSZ;
            r.LStSZ = -m_In.SummeLStSZ;
            r.FB67_1 = -m_In.SummeFB67_1;
        } else {
            r.BMGLLStSZ = r.BMGLLStSZAkt;
            if (m_In.SummeBMGLLStSZ == 0 && m_In.SummeFB67_1 == 0)
                r.BMGLLStSZ += m_In.SummeBMGLLStSZAkt;
            r.FB67_1 = std::min(std::max<LONGLONG>(0, LStParameter().SZFreibetrag - m_In.SummeFB67_1), r.BMGLLStSZ);
            r.BMGLLStSZ -= r.FB67_1;
            r.LStSZ = CalcLStSZ67_1(r.BMGLLStSZ, m_In.SummeBMGLLStSZ, &tarif);
        }
        const LONGLONG darueber = std::max<LONGLONG>(0, m_LSt[LST_67_1] - rest);
        tarif += darueber;
        r.J6Rest += darueber;
        r.J6KontrolleRest += darueber;
        if (Gesetzt(m_In.AufrollungLStSZ_77_4)) {
            LONGLONG gesamt = r.BMGLLStSZ + m_In.SummeFB67_1 + m_In.SummeBMGLLStSZ;
            if (Gesetzt(m_In.COV19J6ErhoehungUm15Prozent))
                gesamt = MulDiv(gesamt, 115, 100);
            const LONGLONG deckel = MulDiv(std::max<LONGLONG>(0, gesamt - LStParameter().Aufrollung77Basis), LStParameter().Aufrollung77Prozent, 100);
            if (m_In.SummeLStSZ + r.LStSZ > deckel)
                r.LStSZ = deckel - m_In.SummeLStSZ;
        }
    }

    // C: the check of the sixth over the year.
    r.J6KorrekturGeaendert = 0;
    BOOL geprueft = FALSE;
    if (Gesetzt(m_In.KeineAufrollung) && Gesetzt(m_In.AufrollungLStSZ_77_4a) && jm >= 202001 &&
        (r.J6KontrolleRest < 0 || (m_In.SummeJ6Ueber > 0 && r.J6KontrolleRest > 0 && jm >= 202101) ||
         Gesetzt(m_In.MitJ6Korrektur))) {
        LONGLONG c[13] = {};
        LONGLONG e = 0, summe = 0, t = 0, basisBisher = 0;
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
            const LONGLONG s = i < n ? m_In.BruttoLStSZMonat[i] : r.BruttoLStSZ;
            summe += s;
            const LONGLONG vorher = e;
            if (summe - scratch.J6 > 0)
                e = summe - scratch.J6;
            if (s > 0) {
                c[i] = std::min(e - vorher, s);
                t += c[i];
            }
        }
        LONGLONG d = t - e;
        if (r.J6Rest <= 0 || Gesetzt(m_In.MitJ6Korrektur) || jm >= 202101) {
            if (jm < 202101) {
                LONGLONG x = -r.J6KontrolleRest;
                for (int i = n - 1; i >= 1; --i) {
                    if (m_In.BruttoLStSZMonat[i] == 0)
                        continue;
                    const LONGLONG x2 = std::max<LONGLONG>(0, x - m_In.BruttoLStSZMonat[i]);
                    r.J6KorrekturNeu[i] = x - x2 + m_In.J6KorrekturMonat[i] - m_In.J6UeberMonat[i];
                    x = x2;
                }
            } else {
                for (int i = n - 1; i >= 1; --i) {
                    if (m_In.BruttoLStSZMonat[i] == 0)
                        continue;
                    LONGLONG x = 0;
                    if (d > 0)
                        x = std::min(c[i], d);
                    else if (d < 0)
                        x = -std::min(m_In.BruttoLStSZMonat[i] - c[i], -d);
                    r.J6KorrekturNeu[i] = x;
                    d -= x;
                }
            }
            for (int i = 1; i < n; ++i) {
                r.J6KorrekturNeu[i] = -r.J6KorrekturNeu[i];
                if (r.J6KorrekturNeu[i] != m_In.J6KorrekturMonat[i])
                    r.J6KorrekturGeaendert = 1;
            }
            geprueft = TRUE;
        }
    }
    if (!geprueft) {
        for (int i = 1; i < n; ++i) {
            r.J6KorrekturNeu[i] = 0;
            if (m_In.J6KorrekturMonat[i] != 0)
                r.J6KorrekturGeaendert = 1;
        }
        r.J6KontrolleRest = 0;
        if (!Gesetzt(m_In.KeineAufrollung))
            r.J6KorrekturGeaendert = 0;
    }

    // D: voluntary severance of § 67/6.
    if (m_LSt[LST_67_6] != 0) {
        if (m_In.SummeLfd12 == 0)
            Refuse(TEXT_67_6, ABBRUCH_67_6);
        LONGLONG grenze = MulDiv(m_In.SummeLfd12, 1, 4);
        if (!DienstverhaeltnisGueltig(m_In.Dienstverh))
            Refuse(TEXT_DV_PERIODE);
        LONGLONG m = HoechstbeitragsgrundlageMonat();
        if ((m_In.Dienstverh & 0x40) && !Gesetzt(m_In.SZAnspruch))
            m = MulDiv(HoechstbeitragsgrundlageSZJahr() + 12 * m, 1, 12);
        const BOOL gedeckelt = jm >= 201403 && !Gesetzt(m_In.Abfertigung67_6_Sozialplan);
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
        const LONGLONG b = Min0(m_SZ67_6SVLfd, grenze);
        const LONGLONG c = Min0(m_SZ67_6SVSZ, grenze - b);
        const LONGLONG a = Min0(m_SZ67_6OhneSV, grenze - b - c);
        LONGLONG anteilB = 0, anteilC = 0;
        if (b != 0) {
            anteilB = bB + b == m_SZ67_1SVLfd + m_SZ67_6SVLfd
                          ? m_SVLfdAnteilSZ
                          : std::min(m_SVLfdAnteilSZ, MulDiv(r.SVLfd - m_SVUnbUrlaub, b, r.BMGLSVLfd - r.BMGLUnbUrlaub));
            m_SVLfdAnteilSZ -= anteilB;
        }
        if (c != 0) {
            anteilC = cB + c == m_SZ67_1SVSZ + m_SZ67_6SVSZ ? m_SVSZAnteilSZ
                                                             : std::min(m_SVSZAnteilSZ, MulDiv(r.SVSZ, c, r.BMGLSVSZ));
            m_SVSZAnteilSZ -= anteilC;
        }
        r.SV_BruttoLSt67_3_8 += anteilB + anteilC;
        const LONGLONG fest = a + b + c - anteilB - anteilC;
        const LONGLONG steuer = MulDiv(fest, LStParameter().SZSatz, 10000);
        r.BMGLLStFest += fest;
        r.LStFest += steuer;
        const LONGLONG ueberGrenze = std::max<LONGLONG>(0, m_LSt[LST_67_6] - (a + b + c));
        tarif += ueberGrenze;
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

    tarif -= m_SVSZAnteilSZ + m_SVLfdAnteilSZ;
    if (tarif != 0) {
        m_LStLfdBasis += tarif;
        r.BMGLSZTarifLfd += tarif;
        r.ZeitraumMonat = 1;
    }
}
