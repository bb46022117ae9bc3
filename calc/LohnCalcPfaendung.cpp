// The garnishment step of a calculation: what the employee must keep of the
// month's net pay (the existence minimum, against ordinary and against
// maintenance claims) and what no garnishment may reach. The garnishment
// settlement of the payroll layer starts from these amounts.
#include "calc/LohnCalc.h"

#include "calc/BerDaten.h"
#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

#include <algorithm>

using namespace LohnCalcIntern;
using namespace LohnCalcPeriode;

namespace {

// Reason code of the two back-pay refusals.
constexpr BYTE ABBRUCH_PFAENDUNG = 11;

// Entries of the period's garnishment amounts; the day entry of each amount
// lies two places after its month entry.
enum : int {
    PB_GRUNDBETRAG = 0,
    PB_ERHOEHT = 3,
    PB_UNTERHALT = 6,
    PB_HOECHST = 9,
    PB_RUNDUNG_MONAT = 15,
    PB_RUNDUNG_TAG = 17,
    PB_STEIGERUNG = 18,
    PB_STEIGERUNG_UNTERHALT = 19,
    PB_TAG = 2
};

// share(T, x, B): the part of a total T for x of a base B, never more than
// the total; a zero total or part gives 0 without dividing.
LONGLONG PfaendungsAnteil(LONGLONG total, LONGLONG teil, LONGLONG basis)
{
    if (total == 0 || teil == 0)
        return 0;
    return std::min(total, MulDiv(total, teil, basis));
}

BOOL InFrage(BYTE lst, std::initializer_list<BYTE> arten)
{
    return std::find(arten.begin(), arten.end(), lst) != arten.end();
}

}  // namespace

void CLohnCalc::SummierePfaendung(const TLohnCalcLohnart& la)
{
    if (la.Pfaendung >= PFAENDUNG_KATEGORIEN)
        return;
    TPfaendungSummen& s = PfaendungSummen[la.Pfaendung];
    const LONGLONG b = Geld(la.Betrag);
    switch (la.Pfaendung) {
    case PFAENDUNG_LAUFEND:
        if ((la.SV == SV_LAUFEND || la.SV == SV_TEILENTGELT) &&
            InFrage(la.LSt, {LST_LAUFEND, LST_68_2_GRUNDLOHN, LST_68_2_ZUSCHLAG, LST_68_2_PAUSCHALE}))
            s.BruttoLfd += b;
        if (la.SV == SV_KEINE && la.LSt == LST_68_1)
            s.SEG68_1 += b;
        if (Gesetzt(la.Sachbezug))
            s.Sachbezuege += b;
        break;
    case PFAENDUNG_SONDERZAHLUNG:
    case PFAENDUNG_ALIQUOTE_SZ:
        if (la.SV == SV_SONDERZAHLUNG && la.LSt == LST_67_1)
            s.BruttoSZ += b;
        break;
    case PFAENDUNG_VORSCHUSS:
    case PFAENDUNG_NACHZAHLUNG:
        s.BruttoLfd += b;
        break;
    case PFAENDUNG_DV_ENDE:
        if (la.LSt == LST_67_3) {
            s.Netto67_3 += b;
        } else if (la.LSt == LST_67_6) {
            s.BruttoLfd += b;
            s.Netto67_6 += b;
        } else if (la.SV == SV_LAUFEND) {
            s.BruttoLfd += b;
        } else if (la.SV == SV_SONDERZAHLUNG) {
            s.BruttoSZ += b;
        }
        break;
    case PFAENDUNG_KUENDIGUNGSENTSCH:
        if (la.SV == SV_LAUFEND)
            s.BruttoLfd += b;
        else if (la.SV == SV_SONDERZAHLUNG)
            s.BruttoSZ += b;
        break;
    default:
        break;
    }
}

LONGLONG CLohnCalc::CalcExistenzminimum(LONGLONG betrag, LONG angehoerige, BOOL szAnspruch, LONG modus, LONG tage) const
{
    if (betrag <= 0)
        return 0;
    const auto& t = g_BerDaten.GetPfaendungsbetraege().Betrag;
    // Pay at the end of employment is protected month by month; a payment
    // without a month count (exit outside the payroll month, no count
    // entered) keeps at least one month's minimum instead of a negative one.
    const BOOL monate = tage == -1;
    const BOOL monatlich = monate || modus != 0;
    const LONGLONG faktor = monatlich ? 1 : std::max<LONG>(tage, 0);
    const LONGLONG anzahlMonate = monate ? std::max<LONG>(modus, 1) : 1;
    const int o = monatlich ? 0 : PB_TAG;

    const LONGLONG stufe = t[monatlich ? PB_RUNDUNG_MONAT : PB_RUNDUNG_TAG];
    const LONGLONG a = stufe > 0 ? betrag - betrag % stufe : betrag;
    const LONGLONG n = std::max<LONG>(angehoerige, 0);
    const LONGLONG grund = Gesetzt(szAnspruch) ? t[PB_GRUNDBETRAG + o] : t[PB_ERHOEHT + o];
    const LONGLONG r0 = (grund + n * t[PB_UNTERHALT + o]) * faktor;
    const LONGLONG b = std::min(a, t[PB_HOECHST + o] * anzahlMonate * faktor);
    if (b - r0 <= 0)
        return r0;
    return r0 + MulDiv(b - r0, t[PB_STEIGERUNG], 10000) + MulDiv(b - r0, n * t[PB_STEIGERUNG_UNTERHALT], 10000);
}

LONGLONG CLohnCalc::SummePfaendbar() const
{
    LONGLONG summe = 0;
    for (int k = PFAENDUNG_LAUFEND; k < PFAENDUNG_KATEGORIEN; ++k) {
        const TPfaendungSummen& s = PfaendungSummen[k];
        summe += s.NettoLfd + s.NettoSZ + s.Netto67_3 + s.Netto67_6;
    }
    return summe;
}

void CLohnCalc::CalcPfaendbareNettobetraege()
{
    const TLohnCalcResult& r = *m_pRes;
    TPfaendungSummen* c = PfaendungSummen;
    // Wage tax of current pay is attributed in proportion to its basis; the
    // extra cent keeps the basis above zero.
    const LONGLONG v = r.LStLfd + m_In.AufrLStLfd;
    const LONGLONG w = r.BMGLLStLfd + r.PendlerpauschaleAliquot + r.GWB + m_In.AufrBMGLLStLfd + 100;
    auto steuer = [&](LONGLONG x) { return PfaendungsAnteil(v, x, w); };

    TPfaendungSummen& c1 = c[PFAENDUNG_LAUFEND];
    c1.NettoLfd = c1.BruttoLfd - PfaendungsAnteil(r.SVLfd, c1.BruttoLfd, r.BMGLSVLfd);
    c1.NettoLfd -= steuer(c1.NettoLfd + r.FB68_1Ueber - r.FB68_2);
    c1.NettoLfd = c1.SEG68_1 + c1.NettoLfd - r.FB68_1Ueber;

    // The special payments above the annual sixth are taxed as current pay;
    // the first special-payment category that holds them takes them.
    auto ueberSechstel = [&](TPfaendungSummen& s) {
        if (r.J6Ueber <= 0 || s.BruttoSZ < r.J6Ueber)
            return FALSE;
        s.BruttoSZ -= r.J6Ueber;
        s.BruttoLfd = r.J6Ueber;
        s.NettoLfd = r.J6Ueber - PfaendungsAnteil(r.SVSZ, r.J6Ueber, r.BMGLSVSZ);
        s.NettoLfd -= steuer(s.NettoLfd);
        return TRUE;
    };

    TPfaendungSummen& c2 = c[PFAENDUNG_SONDERZAHLUNG];
    const BOOL genommen = ueberSechstel(c2);
    c2.NettoSZ = c2.BruttoSZ - PfaendungsAnteil(r.SVSZ, c2.BruttoSZ, r.BMGLSVSZ);
    const LONGLONG d2 = std::min(c2.NettoSZ, r.FB67_1);
    c2.NettoSZ -= PfaendungsAnteil(r.LStSZ, c2.NettoSZ - d2, r.BMGLLStSZ);

    TPfaendungSummen& c3 = c[PFAENDUNG_ALIQUOTE_SZ];
    if (!genommen)
        ueberSechstel(c3);
    c3.NettoSZ = c3.BruttoSZ - PfaendungsAnteil(r.SVSZ, c3.BruttoSZ, r.BMGLSVSZ);
    const LONGLONG d3 = std::min(r.FB67_1 - d2, c3.NettoSZ);
    c3.NettoSZ -= PfaendungsAnteil(r.LStSZ, c3.NettoSZ - d3, r.BMGLLStSZ);

    TPfaendungSummen& c6 = c[PFAENDUNG_DV_ENDE];
    c6.NettoSZ = c6.BruttoSZ - PfaendungsAnteil(r.SVSZ, c6.BruttoSZ, r.BMGLSVSZ);
    const LONGLONG x6 = c6.BruttoLfd - PfaendungsAnteil(r.SVLfd, c6.BruttoLfd, r.BMGLSVLfd);
    c6.NettoLfd = c6.NettoLfd + x6 + c6.LfdBesteuert - steuer(x6 + c6.LfdBesteuert);

    if (c[PFAENDUNG_NACHZAHLUNG].BruttoLfd > 0)
        m_pRes->NachzahlungPfaendbar = m_In.NachzahlungPfaendbar;

    TPfaendungSummen& c7 = c[PFAENDUNG_KUENDIGUNGSENTSCH];
    c7.NettoLfd = c7.NettoLfd + c7.LfdBesteuert - steuer(c7.LfdBesteuert);
    if (c7.BruttoLfd != 0)
        c7.NettoSZ = MulDiv(c7.NettoLfd, c7.BruttoLfd, c7.BruttoLfd + c7.BruttoSZ);
    c7.NettoLfd -= c7.NettoSZ;
}

void CLohnCalc::CalcPfaendungFreibetraege()
{
    TLohnCalcResult& r = *m_pRes;
    // Without a lookup the record stands alone: no garnishment counts.
    CLohnCalcLookup* lookup = m_pLookup;
    if (!lookup)
        return;
    LONG anzahl = 0;
    if (!lookup->GetPfaendungAnzahl(m_In.Monat, anzahl))
        Refuse(TEXT_LOOKUP_PFAENDUNG);
    if (anzahl <= 0)
        return;

    const LONGLONG nachzahlung = PfaendungSummen[PFAENDUNG_NACHZAHLUNG].BruttoLfd;
    if (nachzahlung != 0 && Geld(m_In.NachzahlungPfaendbar) == 0)
        Refuse("Es muss angegeben werden, welcher Teil der Nachzahlung pfändbar ist!", ABBRUCH_PFAENDUNG);
    if (nachzahlung != 0 && nachzahlung < Geld(m_In.NachzahlungPfaendbar))
        Refuse("Der pfändbare Teil der Nachzahlung kann nicht größer als die Nachzahlung selbst sein!",
               ABBRUCH_PFAENDUNG);

    if (!Gesetzt(m_In.PfaendungFreibetragAutom)) {
        r.PfaendungFreibetrag = Geld(m_In.PfaendungFreibetrag);
        r.PfaendungFreibetragUHF = Geld(m_In.PfaendungFreibetragUHF);
        r.UnpfaendbarerBetrag = Geld(m_In.UnpfaendbarerBetrag);
        return;
    }

    CalcPfaendbareNettobetraege();
    const TPfaendungSummen* c = PfaendungSummen;
    const BOOL monat = m_In.LStTage == 30;
    const LONG tage = m_In.LStTage;
    const LONG szModus = c[PFAENDUNG_ALIQUOTE_SZ].NettoLfd + c[PFAENDUNG_ALIQUOTE_SZ].NettoSZ > 0 ? 1 : monat;
    const BOOL austrittImMonat = !IstLeer(m_In.Austritt) && JahrMonat(m_In.Austritt) == JahrMonat(m_In.Monat);
    const LONG monate = austrittImMonat ? m_In.PfaendungAbrechnungMonate : 0;
    const LONG n = std::max<LONG>(m_In.AnzahlUnterhaltspflichtige, 0);
    const BOOL sz = Gesetzt(m_In.SZAnspruch);

    LONGLONG lfd = c[PFAENDUNG_LAUFEND].NettoLfd + c[PFAENDUNG_KUENDIGUNGSENTSCH].NettoLfd;
    if (lfd > 0)
        lfd -= r.GWB + r.BRU;
    const LONGLONG sonder = c[PFAENDUNG_SONDERZAHLUNG].NettoLfd + c[PFAENDUNG_SONDERZAHLUNG].NettoSZ +
                            c[PFAENDUNG_ALIQUOTE_SZ].NettoLfd + c[PFAENDUNG_ALIQUOTE_SZ].NettoSZ +
                            c[PFAENDUNG_KUENDIGUNGSENTSCH].NettoSZ;
    const TPfaendungSummen& c6 = c[PFAENDUNG_DV_ENDE];
    const LONGLONG ende = c6.NettoLfd + c6.NettoSZ + c6.Netto67_3 + c6.Netto67_6;

    // The three nets each keep their exempt amount, scaled for maintenance
    // claims (75 of 100) when asked.
    auto freibetrag = [&](LONG angehoerige, BOOL uhf) {
        auto teil = [&](LONGLONG netto, BOOL anspruch, LONG modus, LONG t) {
            LONGLONG frei = CalcExistenzminimum(netto, angehoerige, anspruch, modus, t);
            if (uhf)
                frei = MulDiv(frei, 75, 100);
            return std::min(netto, frei);
        };
        return teil(lfd, sz, monat, tage) + teil(sonder, sz, szModus, tage) + teil(ende, FALSE, monate, -1);
    };
    // Benefits in kind are taken off what the employee keeps, down to half
    // the general base amount.
    const LONGLONG halb = g_BerDaten.GetPfaendungHalfAmount(monat ? PB_GRUNDBETRAG : PB_TAG) * (monat ? 1 : tage);
    auto abzueglichSachbezug = [&](LONGLONG frei, LONGLONG untergrenze) {
        const LONGLONG rest = frei - c[PFAENDUNG_LAUFEND].Sachbezuege;
        return rest > untergrenze ? rest : untergrenze;
    };
    r.PfaendungFreibetrag = abzueglichSachbezug(freibetrag(n, FALSE), halb);

    BOOL mitZeile = FALSE;
    LONG anzahlUHF = 0;
    if (!lookup->GetUHFAnzahlAngehoerige(mitZeile, anzahlUHF))
        Refuse(TEXT_LOOKUP_PFAENDUNG_UHF);
    const LONG k = std::clamp<LONG>(mitZeile ? n - anzahlUHF : n, 0, 5);
    r.PfaendungFreibetragUHF = abzueglichSachbezug(freibetrag(k, TRUE), MulDiv(halb, 75, 100));

    r.UnpfaendbarerBetrag = std::max<LONGLONG>(r.Netto - r.SonstAbzuege - SummePfaendbar(), 0);
    r.PfaendungVorschuss = c[PFAENDUNG_VORSCHUSS].BruttoLfd;
}
