// Wage tax of current pay: the attribution of social insurance to the kinds
// of pay that are taxed apart, the tariff with its credits and the family
// bonus, severance, back pay and overtime allowances, and the net totals.
#include "calc/LohnCalc.h"

#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

#include <algorithm>

using namespace LohnCalcPeriode;
using namespace LohnCalcIntern;

namespace {

// The share of a total for a part of a base, never more than the total.
LONGLONG Anteil(LONGLONG total, LONGLONG teil, LONGLONG basis)
{
    // An empty part returns before the division, so a basis of 0 does not matter when nothing is
    // to be shared.
    if (total == 0 || teil == 0)
        return 0;
    // The cap takes effect when the part exceeds the basis: a total of 1000 with a part of 1200
    // and a basis of 800 would give 1500 and is held at 1000.
    return std::min(total, MulDiv(total, teil, basis));
}

// Shares a pool among split sums in order: each share is proportional,
// capped by what is left, and the whole rest once the sums taken reach the
// kept basis.
class CPool {
public:
    CPool(LONGLONG pool, LONGLONG basis, LONGLONG keep) : m_Pool(pool), m_Rest(pool), m_Basis(basis), m_Keep(keep) {}

    // Hands out the share of one part. With a pool of 100, basis and kept basis 300 and three
    // parts of 100, the shares are 33, 33 and 34: the last call completes the kept basis and takes
    // the rest, so no rounding difference stays behind.
    LONGLONG Teile(LONGLONG teil)
    {
        m_Genommen += teil;
        // Without the test for 0, an empty part arriving after the kept basis is complete would
        // take whatever remains.
        LONGLONG share = m_Genommen == m_Keep && teil != 0 ? m_Rest : Anteil(m_Pool, teil, m_Basis);
        share = std::min(share, m_Rest);
        m_Rest -= share;
        return share;
    }
    LONGLONG Rest() const { return m_Rest; }
    // Removes a share computed outside the pool. It does not add to m_Genommen, so a caller has to
    // detect the completed basis itself, as VerteileSV does for § 67/8b.
    void Nimm(LONGLONG betrag) { m_Rest -= betrag; }

private:
    LONGLONG m_Pool;
    LONGLONG m_Rest;
    LONGLONG m_Basis;
    LONGLONG m_Keep;
    LONGLONG m_Genommen = 0;
};

// Completed years between a birth date and a day.
int Alter(const CDateTime& geburt, const CDateTime& tag)
{
    int jahre = Jahr(tag) - Jahr(geburt);
    // The birthday itself counts as completed. Born on 20 May 2006, a person is 17 on 19 May 2024
    // and 18 one day later.
    if (MonatNr(tag) < MonatNr(geburt) || (MonatNr(tag) == MonatNr(geburt) && Tag(tag) < Tag(geburt)))
        --jahre;
    return jahre;
}

}  // namespace

// The factors are thousandths and index counts from 1. An amount of 10000 with factor 500 gives
// 5000, or 2500 if shared. An index outside 1..count or missing factors return the amount
// unchanged, even if shared is set.
LONG CalcFamilienbonusAnteil(LONG amount, LONG index, LONG count, const LONG* factors, BOOL shared)
{
    if (index - 1 < count && index >= 1 && factors)
        return static_cast<LONG>(MulDiv(amount, factors[index - 1], shared ? 2000 : 1000));
    return amount;
}

// Sets up the basis of the current wage tax and the insurance shares of § 67/8a and § 67/8b. It
// has to run before CalcBezuege67_7_8, which uses those shares, and before CalcZulagen68 and
// CalcLStLfd, which go on changing the basis.
void CLohnCalc::VerteileSV()
{
    if (!Gesetzt(m_In.LStPflichtig))
        return;
    TLohnCalcResult& r = *m_pRes;
    // An assignment, not an addition: whatever was added to the basis earlier is lost.
    m_LStLfdBasis = m_LSt[LST_LAUFEND] - (r.GWB + r.AKU + r.WFF) + m_LSt[LST_68_2_GRUNDLOHN];
    // Type 4 is taxed on pay before social insurance, so its basis gets no deduction; CalcLStLfd
    // only records the contributions.
    if (m_In.LStTyp == 4)
        return;

    // Contributions for unpaid leave stay out of the sharing and are deducted whole further down.
    const LONGLONG eLfd = r.SVLfd - m_SVUnbUrlaub;
    const LONGLONG bLfd = r.BMGLSVLfd - r.BMGLUnbUrlaub;
    CPool lfd(eLfd, bLfd, m_BMGLSVLfdKeep);
    m_SVLfdAnteilSZ = lfd.Teile(m_SZ67_1SVLfd + m_SZ67_6SVLfd);
    const LONGLONG a8 = lfd.Teile(m_67_8aLfd);
    // The § 67/8b share is taken of what the § 67/8a share leaves.
    LONGLONG b8 = 0;
    if (m_67_8bLfd != 0) {
        b8 = Anteil(eLfd - a8, m_67_8bLfd, bLfd - a8);
        // The pay sums are compared directly because this share bypasses Teile. If they make up
        // the whole kept basis, § 67/8b takes the rest, including the rounding difference.
        if (m_SZ67_1SVLfd + m_SZ67_6SVLfd + m_67_8aLfd + m_67_8bLfd == m_BMGLSVLfdKeep)
            b8 = lfd.Rest();
        b8 = std::min(b8, lfd.Rest());
        lfd.Nimm(b8);
    }
    LONGLONG x = m_124bLfd;
    if (x != 0) {
        const LONGLONG h = Hoechstbeitragsgrundlage(m_In.SVTage, m_In.Dienstverh, Gesetzt(m_In.SZAnspruch));
        x = ClampToLimit(r.BMGLSVLfdBrutto - x, x, h);
    }
    const LONGLONG s124 = std::min(Anteil(r.SVLfd, x, r.BMGLSVLfd), lfd.Rest());
    r.SV_BruttoLSt67_3_8 += s124;
    r.SVLfdSZLSt124bZ408 += s124;
    // The s124 share was not taken out of the pool, so it is added back here: with a rest of 900
    // and a share of 200 the basis falls by 700.
    m_LStLfdBasis += s124 - lfd.Rest();
    m_LStLfdBasis -= m_SVUnbUrlaub;

    CPool sz(r.SVSZ, r.BMGLSVSZ, m_BMGLSVSZKeep);
    m_SVSZAnteilSZ = sz.Teile(m_SZ67_1SVSZ + m_SZ67_6SVSZ);
    const LONGLONG s1 = sz.Teile(m_SZ1);
    const LONGLONG a8sz = sz.Teile(m_67_8aSZ);
    const LONGLONG b8sz = sz.Teile(m_67_8bSZ);
    const LONGLONG s124sz = sz.Teile(m_124bSZ);
    const LONGLONG s35 = sz.Teile(m_3_1_35SZ);
    r.SV_BruttoLSt67_3_8 += s124sz + s35;
    r.SVLfdSZLSt124bZ408 += s124sz + s35;
    // Read before m_SZ0 takes its share, so that share is still part of the deduction from the
    // basis two lines on.
    const LONGLONG restNachF = sz.Rest();
    sz.Teile(m_SZ0);
    m_LStLfdBasis -= s1 + restNachF;

    m_SVAnteil67_8a = a8 + a8sz;
    m_SVAnteil67_8b = b8 + b8sz;
}

// Extrapolates the pay to a year of 360 days, applies the yearly tariff and credits, and scales
// the tax back to the days given. A pay of 200000 for 30 days is looked up as 2400000 less the
// flat deductions.
LONGLONG CLohnCalc::BerechneLStTarif(const TLohnCalcTarif& arg)
{
    if (arg.Tage == 0)
        return 0;
    Setzen(m_In.Monat);
    const TLStParameter& p = LStParameter();
    const LONG tage = arg.Tage;
    LONGLONG y = MulDiv(arg.Betrag, 360, tage);
    if (arg.LStTyp != 3)
        y -= p.WerbungskostenPauschale;
    y -= p.SonderausgabenPauschale;

    LONGLONG steuer = 0;
    const int n = TarifstufenAnzahl();
    if (JahrMonat(m_In.Monat) >= 200501) {
        int i = 0;
        // The strict comparison leaves an income exactly on a limit in the lower bracket. An
        // income below the first limit also stays in bracket 0, where the tax may turn negative;
        // the final tests turn that into 0.
        while (i + 1 < n && Tarifstufe(i + 1).Untergrenze < y)
            ++i;
        const TStufe s = Tarifstufe(i);
        steuer = MulDiv(y - s.Untergrenze, s.Zaehler, s.Nenner) + s.Steuer;
    } else {
        // Before 2005 each bracket taxes only its own slice. With limits of 0 and 100000, an
        // income of 150000 gives slices of 100000 and 50000, each at its own rate.
        for (int i = 0; i < n; ++i) {
            const TStufe s = Tarifstufe(i);
            LONGLONG teil = y - s.Untergrenze;
            if (i + 1 < n)
                teil = std::min(teil, Tarifstufe(i + 1).Untergrenze - s.Untergrenze);
            if (teil > 0)
                steuer += MulDiv(teil, s.Satz, 10000);
        }
        LONGLONG absetz = p.Absetzbetrag;
        const BOOL zweite = arg.Absetzbetrag != 0;
        LONGLONG vorher = 0;
        for (int i = 0; i < AbsetzListeAnzahl(zweite); ++i) {
            if (y <= vorher)
                break;
            LONGLONG grenze = 0, betrag = 0;
            AbsetzListe(zweite, i, grenze, betrag);
            // Within a band the amount counts in proportion, beyond it in full. For a band from
            // 100000 to 200000 with an amount of -3000, an income of 150000 changes the credit by
            // -1500.
            absetz += y < grenze ? MulDiv(betrag, y - vorher, grenze - vorher) : betrag;
            vorher = grenze;
        }
        if (p.AbsetzbetragRunden)
            absetz = MulDiv(absetz, 1, 100) * 100;
        steuer -= absetz;
    }

    LONGLONG fbGenutzt = 0;
    if (Jahr(m_In.Monat) >= 2019) {
        // The family bonus is a monthly amount, so it is measured against the monthly tariff tax
        // before other credits. Each child uses only what the earlier ones leave: a tax of 10000
        // and two bonuses of 8000 give 8000 and 2000.
        LONGLONG m = MulDiv(steuer, tage, 360);
        for (LONG j = 0; j < m_In.AnzahlFamilienbonus && m_In.Familienbonus; ++j) {
            const TLohnCalcFamilienbonus& fb = m_In.Familienbonus[j];
            LONG betrag = 0;
            if (fb.Bonustyp != 0 && fb.Bonustyp != LEER_BYTE)
                betrag =
                    static_cast<LONG>(Alter(fb.Geburtsdatum, m_In.Monat) > 17 ? p.Familienbonus18 : p.Familienbonus);
            // A child without a bonus type still runs through the loop with 0, so that j + 1 keeps
            // matching its entry in the factors.
            betrag = CalcFamilienbonusAnteil(betrag, j + 1, m_In.AnzahlFamilienbonus, m_In.FamilienbonusBetrag,
                                             fb.Bonustyp == 2);
            const LONGLONG genutzt = std::max<LONGLONG>(0, std::min<LONGLONG>(betrag, m));
            m -= genutzt;
            fbGenutzt += genutzt;
        }
    }
    // Written before the early return for a tax of 0, so the caller also gets the bonus in that
    // case. With zero days it is not written at all.
    if (arg.Familienbonus)
        *arg.Familienbonus = fbGenutzt;

    if (arg.Absetzbetrag != 0 && arg.Absetzbetrag != LEER_BYTE) {
        if (arg.Absetzbetrag == 1 && arg.AnzahlKinder == 0 && Jahr(m_In.Monat) > 2010)
            Refuse(TEXT_AVAB_KIND);
        steuer -= AVABBetrag(arg.AnzahlKinder, m_In.AnzahlFamilienbonus, m_In.FamilienbonusBetrag);
    }
    if (arg.LStTyp == 3) {
        const LONGLONG von = p.PensionistEinschleifVon, bis = p.PensionistEinschleifBis,
                       pab = p.Pensionistenabsetzbetrag;
        if (von != 0)
            steuer -= std::clamp<LONGLONG>(MulDiv(pab, bis - y, bis - von), 0, pab);
        else
            steuer -= pab;
    } else {
        steuer -= p.Verkehrsabsetzbetrag + p.Arbeitnehmerabsetzbetrag;
    }
    // Below TarifBetrag the tax shrinks twice as fast, without a jump at the limit: with 1000 as
    // the limit, 1000 stays 1000, 800 becomes 600 and 500 becomes 0.
    if (steuer < p.TarifBetrag)
        steuer = 2 * steuer - p.TarifBetrag;
    if (steuer <= 0)
        return 0;
    // The bonus and arg.Abzug are amounts for the period, so they come off only after scaling back
    // from the year. An excess is not paid out.
    const LONGLONG monat = MulDiv(steuer, tage, 360) - fbGenutzt - arg.Abzug;
    return monat > 0 ? monat : 0;
}

// Unlike BerechneLStTarif, this does not call Setzen, so the period must already be set to the
// month. The same holds for LStFestsatz2.
LONGLONG CLohnCalc::LStFestsatz20(LONGLONG basis)
{
    return MulDiv(basis, LStParameter().FesterSatz20, 10000);
}

LONGLONG CLohnCalc::LStFestsatz2(LONGLONG basis)
{
    return MulDiv(basis, LStParameter().FesterSatz2, 10000);
}

// Charges the lower of two taxes: the fixed rate on the sum, or the tax on the average monthly pay
// multiplied by the number of such pays in the sum. If 300000 bears 45000, a sum of 900000
// compares at 135000.
void CLohnCalc::CalcAbfertigung67_3()
{
    const LONGLONG summe = m_LSt[LST_67_3];
    if (summe == 0)
        return;
    TLohnCalcResult& r = *m_pRes;
    if (m_In.SchnittMonatsentgelt == 0 || m_In.SchnittMonatsentgeltPflichtig == 0)
        Refuse(TEXT_67_3, m_In.SchnittMonatsentgelt != 0 ? ABBRUCH_SCHNITT_PFLICHTIG_67_3 : ABBRUCH_SCHNITT_67_3);

    // The tax the average pay would bear as current pay of a month.
    const LONGLONG schnitt = m_In.SchnittMonatsentgelt;
    LONGLONG sv = SVBeitrag(schnitt, m_In.SVGruppe);
    sv -= CalcAVMinderung(schnitt, schnitt, nullptr, nullptr, nullptr);
    sv += ZusatzbeitraegeDNAnteil(schnitt);
    LONGLONG basis = m_In.SchnittMonatsentgeltPflichtig - m_In.Freibetrag - sv -
                     PendlerpauschaleAliquot(m_In.Pendlerpauschale, m_In.PendlerpauschaleAnteil, m_In.Monat, 30);
    if (Gesetzt(m_In.LandarbeiterFreibetrag))
        basis -= MulDiv(LStParameter().LandarbeiterFreibetrag, 30, 360);
    TLohnCalcTarif t;
    t.Betrag = basis;
    t.LStTyp = m_In.LStTyp;
    t.Abzug =
        PendlereuroAliquot(m_In.Pendlerpauschale, m_In.PendlerpauschaleAnteil, m_In.PendlerEuroKm, m_In.Monat, 30);
    t.Absetzbetrag = m_In.Absetzbetrag;
    t.AnzahlKinder = m_In.AnzahlKinder;
    t.Tage = 30;
    const LONGLONG vergleich = MulDiv(BerechneLStTarif(t), summe, schnitt);
    const LONGLONG steuer = std::min(MulDiv(summe, LStParameter().SZSatz, 10000), vergleich);
    r.LStFest += steuer;
    r.BMGLLStFest += summe;
    PfaendungSummen[PFAENDUNG_DV_ENDE].Netto67_3 -= steuer;
}

// Splits each kind of pay into free, fixed-rate and tariff parts. The tariff part goes into
// m_LStLfdBasis, so this has to run before CalcLStLfd taxes that basis.
void CLohnCalc::CalcBezuege67_7_8()
{
    TLohnCalcResult& r = *m_pRes;
    const LONGLONG satz = LStParameter().SZSatz;
    const BOOL ab201403 = JahrMonat(m_In.Monat) >= 201403;

    if (m_LSt[LST_67_7] > 0) {
        const LONGLONG summe = m_LSt[LST_67_7];
        // The favoured part may reach 115 percent of r.J6: with 200000 there, 230000 of a sum of
        // 300000 gets the fixed rate and 70000 joins current pay.
        const LONGLONG beguenstigt = std::min(summe, MulDiv(r.J6, 115, 100));
        m_LStLfdBasis += summe - beguenstigt;
        r.BMGLSZTarifLfd += summe - beguenstigt;
        r.LStFest += MulDiv(beguenstigt, satz, 10000);
        r.BMGLLStFest += beguenstigt;
    }
    const LONGLONG fuenftel = MulDiv(9 * Hoechstbeitragsgrundlage(30, m_In.Dienstverh, Gesetzt(m_In.SZAnspruch)), 1, 5);
    if (m_LSt[LST_67_8A] > 0) {
        const LONGLONG netto = m_LSt[LST_67_8A] - m_SVAnteil67_8a;
        LONGLONG fest = 0;
        if (Gesetzt(m_In.MVAnwartschaft)) {
            // With the flag set, a net of 1000000 splits into 750000 at the fixed rate, a free
            // fifth of the remaining 250000, which is 50000, and 200000 for the tariff.
            fest = std::min<LONGLONG>(netto, 750000);
            r.BMGLLStFest += fest;
            r.LStFest += MulDiv(fest, satz, 10000);
        }
        LONGLONG frei = MulDiv(netto - fest, 1, 5);
        if (ab201403)
            frei = std::min(frei, fuenftel);
        r.FreiLSt += frei;
        m_LStLfdBasis += netto - frei - fest;
        r.BruttoLSt67_8Frei += frei;
        // Records only the contributions belonging to the part kept out of the tariff, in
        // proportion to the net.
        r.SV_BruttoLSt67_3_8 += MulDiv(m_SVAnteil67_8a, frei + fest, netto);
        PfaendungSummen[PFAENDUNG_DV_ENDE].NettoLfd += frei;
        PfaendungSummen[PFAENDUNG_DV_ENDE].LfdBesteuert += netto - frei - fest;
    }
    if (m_LSt[LST_67_8B] > 0) {
        const LONGLONG netto = m_LSt[LST_67_8B] - m_SVAnteil67_8b;
        LONGLONG frei = MulDiv(netto, 1, 5);
        if (ab201403)
            frei = std::min(frei, fuenftel);
        r.FreiLSt += frei;
        m_LStLfdBasis += netto - frei;
        r.BruttoLSt67_8Frei += frei;
        r.SV_BruttoLSt67_3_8 += MulDiv(m_SVAnteil67_8b, frei, netto);
        PfaendungSummen[PFAENDUNG_KUENDIGUNGSENTSCH].NettoLfd += frei;
        PfaendungSummen[PFAENDUNG_KUENDIGUNGSENTSCH].LfdBesteuert += netto - frei;
    }
    if (m_LSt[LST_67_8C] > 0) {
        const LONGLONG summe = m_LSt[LST_67_8C];
        if (JahrMonat(m_In.Monat) < 200101)
            Refuse(TEXT_67_8_2001);
        if (!Gesetzt(m_In.MitSV_LSt67_8c))
            Refuse(TEXT_67_8C_OHNE_SV, ABBRUCH_NACHZAHLUNG);
        if (m_In.SV_LSt67_8c > summe)
            Refuse(TEXT_67_8C_SV_GROESSER, ABBRUCH_NACHZAHLUNG);
        const LONGLONG netto = summe - m_In.SV_LSt67_8c;
        const LONGLONG frei = MulDiv(netto, 1, 5);
        r.FreiLSt += frei;
        m_LStLfdBasis += netto - frei;
        r.BruttoLSt67_8Frei += frei;
        // A fifth of the net is free, so a fifth of the entered contributions goes with it.
        r.SV_BruttoLSt67_3_8 += MulDiv(m_In.SV_LSt67_8c, 1, 5);
    }
}

// Grants the § 68 allowances up to the monthly limits, less what other records of the month have
// used, and sends the excess to m_LStLfdBasis. It therefore belongs between VerteileSV and
// CalcLStLfd.
void CLohnCalc::CalcZulagen68()
{
    TLohnCalcResult& r = *m_pRes;
    TLohnCalcFreibetraege68 monat;
    if (m_pLookup && !m_pLookup->GetFreibetraege68Monat(monat))
        Refuse(TEXT_LOOKUP_68);
    const LONGLONG fb68_1 = Geld(monat.SummeFB68_1);
    const LONGLONG fb68_2 = Geld(monat.SummeFB68_2);
    const LONGLONG fb68_6 = Geld(monat.SummeFB68_6);

    r.FB68Geteilt = 0;
    if (m_LSt[LST_68_1] > 0) {
        const LONGLONG summe = m_LSt[LST_68_1];
        // With a limit of 36000, 30000 already used and a sum of 10000, 6000 is free and 4000 is
        // taxed as current pay.
        r.FB68_1 = std::min(LStParameter().ZuschlaegeFreibetrag - fb68_1, summe);
        r.FB68_1Ueber = summe - r.FB68_1;
        m_LStLfdBasis += r.FB68_1Ueber;
        r.FreiLSt += r.FB68_1;
        r.FB68Geteilt = 1;
    }
    if (m_LSt[LST_68_2_ZUSCHLAG] > 0) {
        const LONGLONG summe = m_LSt[LST_68_2_ZUSCHLAG];
        const LONG stundenFrei = static_cast<LONG>(LStParameter().UeberstundenAnzahl) - monat.AnzahlUeberstunden68_2;
        if (stundenFrei > 0) {
            LONGLONG freibetrag = 0;
            LONG gezaehlt = 0;
            for (const TGrundlohn& g : m_Grundlohn) {
                if (!KeyGesetzt(g.LohnartNr) ||
                    std::find(m_Zuschlag.begin(), m_Zuschlag.end(), g.LohnartNr) == m_Zuschlag.end())
                    continue;
                const LONG m = std::max<LONG>(0, std::min<LONG>(g.Menge, stundenFrei - gezaehlt));
                freibetrag += MulDiv(g.Satz, m, 2000);
                // Adds the full quantity, even beyond the free hours, so that later entries get 0.
                // With 10 hours free and quantities of 6 and 7, 6 and 4 count; the total of 13 is
                // cut back to 10 for r.Ueberstunden.
                gezaehlt += g.Menge;
            }
            LONGLONG fb = std::max<LONGLONG>(0, freibetrag);
            fb = std::min(fb, LStParameter().UeberstundenFreibetrag - fb68_2);
            fb = std::min(fb, std::max<LONGLONG>(0, summe));
            r.FB68_2 = fb;
            m_LStLfdBasis += summe - fb;
            r.Ueberstunden = std::max<LONG>(0, std::min(gezaehlt, stundenFrei));
            r.FreiLSt += fb;
        } else {
            m_LStLfdBasis += summe;
        }
        r.FB68Geteilt = 1;
    }
    if (m_LSt[LST_68_2_PAUSCHALE] > 0) {
        const LONGLONG summe = m_LSt[LST_68_2_PAUSCHALE];
        if (m_In.Monatsentgelt == 0)
            Refuse(TEXT_PAUSCHALE_MONATSENTGELT, ABBRUCH_MONATSENTGELT);
        if (m_In.UeStTeiler == 0)
            Refuse(TEXT_PAUSCHALE_TEILER, ABBRUCH_UESTTEILER);
        const LONGLONG moeglich = MulDiv(m_In.Monatsentgelt, LStParameter().UeberstundenAnzahl, m_In.UeStTeiler * 2);
        // Surcharges and flat-rate overtime share one limit, so the amount just granted in
        // r.FB68_2 is deducted too. This block has to follow the one above.
        const LONGLONG frei = std::max<LONGLONG>(0, std::min({LStParameter().UeberstundenFreibetrag - r.FB68_2 - fb68_2,
                                                              moeglich, summe}));
        m_LStLfdBasis += summe - frei;
        r.FB68_2 += frei;
        r.FreiLSt += frei;
        r.FB68Geteilt = 1;
    }
    if (m_LSt[LST_68_6] > 0) {
        const LONGLONG summe = m_LSt[LST_68_6];
        r.FB68_6 = std::min(LStParameter().Freibetrag686 - fb68_6, summe);
        m_LStLfdBasis += summe - r.FB68_6;
        r.FreiLSt += r.FB68_6;
        r.FB68Geteilt = 1;
    }
    // An allowance counts as shared only if the month has other records.
    if (monat.AnzahlAbrechnungen == 0)
        r.FB68Geteilt = 0;
}

// Takes the personal allowances off the collected basis and taxes it by type. All additions to
// m_LStLfdBasis must be finished by now, since the basis is floored at 0 and stored as the final
// one.
void CLohnCalc::CalcLStLfd()
{
    TLohnCalcResult& r = *m_pRes;
    const LONG tage = r.ZeitraumMonat ? 30 : m_In.LStTage;
    const LONG tage30 = std::min<LONG>(tage, 30);
    r.FreibetragAliquot = MulDiv(m_In.Freibetrag, tage30, 30);
    r.PendlerpauschaleAliquot =
        PendlerpauschaleAliquot(m_In.Pendlerpauschale, m_In.PendlerpauschaleAnteil, m_In.Monat, tage);
    r.PendlerEuro =
        PendlereuroAliquot(m_In.Pendlerpauschale, m_In.PendlerpauschaleAnteil, m_In.PendlerEuroKm, m_In.Monat, tage);
    if (Gesetzt(m_In.LandarbeiterFreibetrag)) {
        if (Jahr(m_In.Monat) < 2002)
            SetMessage(TEXT_LANDARBEITER);
        // The allowance is a yearly amount, hence 360, while the days are capped at 30 so that a
        // longer period gets no more than a month's share.
        r.LandarbeiterFreibetragAliquot = MulDiv(LStParameter().LandarbeiterFreibetrag, tage30, 360);
    }
    m_LStLfdBasis -= r.FreibetragAliquot + r.PendlerpauschaleAliquot + r.LandarbeiterFreibetragAliquot;
    if (m_LStLfdBasis < 0)
        m_LStLfdBasis = 0;

    const LONG typ = m_In.LStTyp;
    if (typ < 0 || typ > 4)
        Refuse(TEXT_STEUERART, ABBRUCH_STEUERART);
    if (typ == 2) {
        r.LStLfd = LStFestsatz20(m_LStLfdBasis);
    } else if (typ == 4) {
        if (m_In.LStTage < 8) {
            const BOOL woche = m_In.LStTage == 7;
            const LONGLONG satz = woche ? LStParameter().VoruebergehendWoche : LStParameter().VoruebergehendTag;
            // Exactly seven days use the weekly limit; fewer days use the daily limit times the
            // days. Exceeding it only sets a message, and the tax is still computed.
            const LONGLONG grenze = woche ? satz : satz * m_In.LStTage;
            if (m_LStLfdBasis > grenze)
                SetMessage("Der Arbeitslohn für vorübergehend Beschäftigte darf " + Anzeige(satz) +
                           (woche ? " für eine Woche nicht überschreiten!" : " pro Tag nicht überschreiten!"));
        } else {
            SetMessage(TEXT_VORUEB_LAENGER);
        }
        r.LStLfd = LStFestsatz2(m_LStLfdBasis);
        r.BruttoLSt69 += m_LStLfdBasis;
        r.SV_BruttoLSt69 += r.SVLfd;
        r.LSt_BruttoLSt69 += r.LStLfd;
    } else {
        TLohnCalcTarif t;
        t.Betrag = m_LStLfdBasis;
        t.LStTyp = typ;
        t.Abzug = r.PendlerEuro;
        t.Absetzbetrag = m_In.Absetzbetrag;
        t.AnzahlKinder = m_In.AnzahlKinder;
        t.Tage = tage;
        t.Familienbonus = &r.FamilienbonusPlus;
        r.LStLfd = BerechneLStTarif(t);
    }
    r.BMGLLStLfd = m_LStLfdBasis;
}

// Builds two net figures: NettoOrg from this record alone, and Netto including the Aufr amounts of
// the recalculation. It subtracts from m_NettoKorrektur and r.SonstAbzuege in place, so a second
// run would deduct the levies twice.
void CLohnCalc::CalcSummenNetto()
{
    TLohnCalcResult& r = *m_pRes;
    const BOOL vor2019 = Jahr(m_In.Monat) < 2019;
    const LONGLONG steuern = r.LStLfd + r.LStSZ + r.LStFest;
    const LONGLONG beitraege = r.SVLfd + r.SVSZ;
    const LONGLONG abgaben =
        r.GepfaendeterBetrag + r.WFF + r.AKU + r.BRU + r.GWB + r.ECardGebuehr + (vor2019 ? r.KSG : 0);
    m_NettoKorrektur -= abgaben;
    r.NettoOrg = r.BruttoOrg + m_NettoKorrektur - steuern - beitraege;
    if (m_In.Dienstverh == 140) {
        r.NettoOrg -= r.Beitrag950;
        // Has to happen before r.Netto is formed, which subtracts EinbehalteneSV; that way
        // Beitrag950 lowers both net figures.
        r.EinbehalteneSV += r.Beitrag950;
    }
    r.SVGesamt = -(beitraege + m_In.AufrSVLfd + m_In.AufrSVSZ);
    r.LStGesamt = -(steuern + m_In.AufrLStFest + m_In.AufrLStSZ + m_In.AufrLStLfd);
    r.SonstAbzuege -= abgaben + m_In.AufrWFF + m_In.AufrAKU + m_In.AufrBRU + m_In.AufrGWB + m_In.AufrECardGebuehr +
                      (vor2019 ? m_In.AufrKSG : 0);
    // SonstAbzuege, LStGesamt and SVGesamt carry their deductions with a negative sign and are
    // therefore added.
    r.Netto = r.Brutto + r.SonstAbzuege + r.LStGesamt + r.SVGesamt - r.EinbehalteneSV;
    if (m_In.AnzahlLohnarten == 0)
        SetMessage(TEXT_OHNE_LOHNARTEN);
}
