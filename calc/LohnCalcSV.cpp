// Social insurance of the month: maximum bases, employee and employer
// contributions with the reductions of the special accounting groups, the
// add-on contributions, the totals and fees, and from 2019 the accounting
// positions of the monthly contribution-basis report from which the
// contribution fields are finally taken.
#include "calc/LohnCalc.h"

#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

#include <algorithm>
#include <initializer_list>

using namespace LohnCalcPeriode;
using namespace LohnCalcIntern;

namespace {

// Positions are numbered from 1, the array from 0. The index is not checked, so nr must be at
// least 1 and within the array.
TLohnCalcPosition& P(TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

// Basis, rate and divisor as given; the amount rounded to the cent.
void Setze(TLohnCalcPosition& p, LONGLONG basis, LONG satz, LONG teiler = 1)
{
    p.Basis = basis;
    p.Satz = satz;
    p.Teiler = teiler;
    p.Betrag = MulDiv(basis, satz, static_cast<LONGLONG>(teiler) * 10000);
}

// The employer part of a total position and its employee position: what the
// total leaves beyond the employee's share, each rounded on its own. The
// insurer charges the total the contribution-basis report states, so the
// two shares add up to it to the cent; the basis times the employer's rate,
// rounded once, can be a cent off that.
void Differenz(TLohnCalcPosition& p, const TLohnCalcPosition& a, const TLohnCalcPosition& b, LONG k = 1)
{
    p.Basis = a.Basis;
    // Brings both rates to the divisor k before subtracting: with k = 10 a total rate of 100
    // counts as 1000, so an employee rate of 400 leaves 600, stored with divisor 10.
    p.Satz = k * a.Satz - b.Satz;
    p.Betrag = a.Betrag - b.Betrag;
    p.Teiler = k;
}

// A position charged on the same basis beside a main position. The official
// calculator rounds the basis times both rates together, so this position
// takes what that sum leaves beyond the main position's rounded amount.
void Beisatz(TLohnCalcPosition& p, const TLohnCalcPosition& haupt)
{
    // Basis and rate of p and the final amount of haupt must already be set. With basis 1050 and
    // rates 1812 and 50, the main amount is 190 and the joint one 196, so p gets 6, where 50 alone
    // would give 5.
    p.Betrag = MulDiv(p.Basis, p.Satz + haupt.Satz, 10000) - haupt.Betrag;
}

// Gives the part of position a that b does not cover. The amount is subtracted, not recomputed
// from the remaining basis, so b and the result add up to a to the cent.
void Unterschied(TLohnCalcPosition& p, const TLohnCalcPosition& a, const TLohnCalcPosition& b)
{
    p.Basis = a.Basis - b.Basis;
    p.Satz = a.Satz;
    p.Teiler = a.Teiler;
    p.Betrag = a.Betrag - b.Betrag;
}

const char* AVMinderungCode(LONG gruppe)
{
    switch (gruppe) {
    case 904:
        return "A01";
    case 903:
        return "A02";
    case 902:
        return "A03";
    case 906:
        return "A04";
    case 907:
        return "A05";
    default:
        return nullptr;
    }
}

}  // namespace

LONGLONG CLohnCalc::SVBeitrag(LONGLONG basis, LONG gruppe) const
{
    const LONG satz = RateDN(gruppe, m_In.Lehrling, m_In.Volljaehrig, m_In.AeltereDNCode);
    LONGLONG teiler = 10000;
    // For group 940 a total rate below the employee rate is the sign that the employee rate is in
    // thousandths of a percent, so the divisor grows tenfold: 500 then means 0.5 percent, not 5.
    // SetzePVKuerzungPositionen makes the same test.
    if (gruppe == 940 && RateGesamt(940, m_In.AeltereDNCode) < satz)
        teiler = 100000;
    return MulDiv(basis, satz, teiler);
}

// Charges the total rate, not just the employer's part: BerechneSV subtracts the employee share
// from this amount to get what the employer owes.
LONGLONG CLohnCalc::SVBeitragDG(LONGLONG basis, LONG gruppe) const
{
    return MulDiv(basis, RateGesamt(gruppe, m_In.AeltereDNCode), 10000);
}

// Picks the reduction group by income, which may include other payrolls of the month and so differ
// from the basis. The amount is added to *slot, so the slot must start clear; code must be valid
// whenever slot is, and both may be null. pos is written only for a nonzero amount.
LONGLONG CLohnCalc::CalcAVMinderung(LONGLONG basis, LONGLONG einkommen, LONGLONG* slot, LONG* code,
                                    TLohnCalcPosition* pos) const
{
    const LONG gruppe = m_In.Lehrling == 5 ? AVMinderungGruppeLehrling(einkommen) : AVMinderungGruppe(einkommen);
    if (gruppe == 0)
        return 0;
    LONG satz = AVPart(gruppe, m_In.AeltereDNCode);
    // The reduction cannot exceed the unemployment part contained in the employee's own group: a
    // rate of 300 against a part of 200 is cut to 200.
    const LONG max = AVPart(m_In.SVGruppe, m_In.AeltereDNCode);
    if (satz > max)
        satz = max;
    const LONGLONG betrag = MulDiv(basis, satz, 10000);
    if (betrag != 0 && pos) {
        Setze(*pos, basis, satz);
        pos->Code = AVMinderungCode(gruppe);
    }
    if (slot) {
        *slot += betrag;
        if (betrag != 0)
            *code = gruppe;
    }
    return betrag;
}

// Applies to employment kinds with bit 0x80 whose C14Gruppe is 930. The lower of the two UV rates
// is used, so the reduction is at most the UV amount of the employee's own group. BerechneSV takes
// the slot off the employer share.
LONGLONG CLohnCalc::CalcGruppe930(LONGLONG basis, LONGLONG* slot, LONG* code) const
{
    if (!(m_In.Dienstverh & 0x80) || C14Gruppe() != 930)
        return 0;
    LONG satz = UVRate(m_In.SVGruppe, m_In.AeltereDNCode);
    const LONG satz930 = UVRate(930, m_In.AeltereDNCode);
    if (satz930 < satz)
        satz = satz930;
    const LONGLONG betrag = MulDiv(basis, satz, 10000);
    *slot += betrag;
    if (betrag != 0)
        *code = 930;
    return betrag;
}

// Unlike the reductions this is a charge: BerechneSV adds the slot to the employer share. It needs
// bit 0x80, the flat-rate flag and a marginal group together, and a looked-up group of 0 means no
// charge.
LONGLONG CLohnCalc::CalcGeringfuegigPauschale(LONGLONG basis, LONGLONG* slot, LONG* code) const
{
    if (!(m_In.Dienstverh & 0x80) || !Gesetzt(m_In.DienstnehmerPauschalierteDGA) ||
        !IstGeringfuegigGruppe(m_In.SVGruppe, Gesetzt(m_In.GfgKurzVereinbart), m_In.Dienstverh))
        return 0;
    const LONG gruppe = GeringfuegigPauschalGruppe(Gesetzt(m_In.Angestellter));
    if (gruppe == 0)
        return 0;
    const LONGLONG betrag = SVBeitragDG(basis, gruppe);
    *slot += betrag;
    if (betrag != 0)
        *code = gruppe;
    return betrag;
}

// Group whose pension rates are reversed, or 0. Apprentices, kinds with bit 0x80 and groups with
// an unemployment part are ruled out. CalcPVKuerzung and CalcPVKuerzungGesamt both ask here, so
// employee part and total rest on the same group.
LONG CLohnCalc::AnwendbarePVKuerzungGruppe() const
{
    if (!Gesetzt(m_In.PVRueckverrechnung) || m_In.Lehrling != 0 || (m_In.Dienstverh & 0x80) ||
        AVPart(m_In.SVGruppe, 0) != 0)
        return 0;
    const LONG gruppe = PVKuerzungGruppe();
    // A reversal group with a higher pension rate than the employee's own group would take back
    // more than was charged, so it is not applied.
    if (gruppe == 0 || PVGesamt(m_In.SVGruppe) < PVGesamt(gruppe))
        return 0;
    return gruppe;
}

LONGLONG CLohnCalc::CalcPVKuerzung(LONGLONG basis, LONGLONG* slot, LONG* code) const
{
    const LONG gruppe = AnwendbarePVKuerzungGruppe();
    if (gruppe == 0)
        return 0;
    const LONGLONG betrag = SVBeitrag(basis, gruppe);
    *slot += betrag;
    if (betrag != 0)
        *code = gruppe;
    return betrag;
}

// The whole pension reversal, kept in slot 4, while CalcPVKuerzung puts the employee's part in
// slot 3. BerechneSV lowers the employee share by slot 3 and the total by slot 4, which leaves the
// employer the difference.
LONGLONG CLohnCalc::CalcPVKuerzungGesamt(LONGLONG basis, LONGLONG* slot, LONG* code) const
{
    const LONG gruppe = AnwendbarePVKuerzungGruppe();
    if (gruppe == 0)
        return 0;
    const LONGLONG betrag = MulDiv(basis, PVGesamt(gruppe), 10000);
    *slot += betrag;
    if (betrag != 0)
        *code = gruppe;
    return betrag;
}

// Caps current pay by insured days and special payments by what is left of the year's limit. r2 is
// the record of the days beyond the 30th; when it is the same object as r, its part is skipped.
void CLohnCalc::BegrenzeHBGL(TLohnCalcResult& r, TLohnCalcResult& r2)
{
    const LONG dv = m_In.Dienstverh;
    const BOOL sz = Gesetzt(m_In.SZAnspruch);
    const LONGLONG h = Hoechstbeitragsgrundlage(m_In.SVTage, dv, sz);
    const LONGLONG g = HoechstbeitragsgrundlageSZJahr();

    // The uncapped amounts are saved first, because the income test of the reduction and the
    // flat-rate charge in BerechneSV work with them.
    r.BMGLSVLfdBrutto = r.BMGLSVLfd;
    r.BMGLSVSZBrutto = r.BMGLSVSZ;
    r.BMGLUnbUrlaubBrutto = r.BMGLUnbUrlaub;
    if (r.BMGLSVLfd > h) {
        // Unpaid leave shrinks in proportion, and before BMGLSVLfd is overwritten: with a limit of
        // 500000, pay of 600000 and leave of 120000, 100000 remain.
        r.BMGLUnbUrlaub = MulDiv(h, r.BMGLUnbUrlaub, r.BMGLSVLfd);
        r.BMGLSVLfd = h;
        if (r.BMGLTeilentgelt > h)
            r.BMGLTeilentgelt = h;
    }
    if (&r2 != &r) {
        r2.BMGLSVLfdBrutto = r2.BMGLSVLfd;
        r2.BMGLSVSZBrutto = r2.BMGLSVSZ;
        r2.BMGLUnbUrlaubBrutto = r2.BMGLUnbUrlaub;
        if (r2.BMGLSVLfd != 0) {
            const LONG rest = static_cast<LONG>(m_In.SVTage) - m_In.LStTage;
            r2.BMGLSVLfd = std::min(r2.BMGLSVLfd, Hoechstbeitragsgrundlage(rest, dv, sz));
            r.BMGLSVLfd = std::min(r.BMGLSVLfd, Hoechstbeitragsgrundlage(30, dv, sz));
        }
        // The main record uses the yearly limit first: with g = 1000000, 700000 from before and
        // 200000 now, at most 100000 are left for r2. This must precede the cap on r.BMGLSVSZ
        // below, since u counts its uncapped value.
        const LONGLONG u = m_In.SummeBMGLSVSZ + r.BMGLSVSZ;
        r2.BMGLSVSZ = u > g ? 0 : std::min(r2.BMGLSVSZ, g - u);
    }
    if (m_In.AbrMarkiert != 1 && m_In.AbrMarkiert != 2 && m_In.AbrMarkiert != 6) {
        r.BMGLSVSZ = ClampToLimit(m_In.SummeBMGLSVSZ, r.BMGLSVSZ, g);
        r.BGLSVSZ = m_In.SummeBMGLSVSZ + r.BMGLSVSZ;
    }
    r.AVMinderungLfd[0] = r.AVMinderungSZ[0] = 0;
    r.AVMinderungGruppeLfd[0] = r.AVMinderungGruppeSZ[0] = 0;
}

// Settles what the contributions are charged on, so it has to run before BerechneSV: capped bases,
// amounts of other payrolls in the month, provision-fund bases and the levy on ending an
// employment.
void CLohnCalc::BerechneGrundlagen()
{
    TLohnCalcResult& r = *m_pRes;
    BegrenzeHBGL(r, m_Res2);

    TLohnCalcMonatSV monat;
    if (m_pLookup && !m_pLookup->GetSVMonat(monat))
        Refuse(TEXT_LOOKUP_SV);
    r.MonatBMGLSVLfd = Geld(monat.SummeBMGLSVLfd);
    r.MonatBMGLSVSZ = Geld(monat.SummeBMGLSVSZ);
    if (monat.AnzahlAbrechnungen > 0)
        r.MehrereAbrechnungenImMonat = 1;

    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        if (m_In.MVTage < m_In.LStTage)
            p->BMGLBVLfd = MulDiv(p->BMGLBVLfd, m_In.MVTage, m_In.LStTage);
        if (m_In.MVTage == 0)
            p->BMGLBVSZ = 0;
    }

    const LONG g = AufloesungsabgabeGruppe();
    const BOOL austrittImMonat = !IstLeer(m_In.Austritt) && Jahr(m_In.Austritt) == Jahr(m_In.Monat) &&
                                 MonatNr(m_In.Austritt) == MonatNr(m_In.Monat);
    // With the flag and a valid group the group is recorded in any case, but the amount stays 0,
    // with a message, if there is no exit date, if AnzahlAufloesungsAbgabe is not 0 or if the exit
    // lies in another month.
    if (Gesetzt(m_In.MitAufloesungsAbgabeGruppe) && g > 0) {
        r.AufloesungsAbgabeGruppe = g;
        if (IstLeer(m_In.Austritt)) {
            r.AufloesungsAbgabeBetrag = 0;
            SetMessage(TEXT_AUFLOESUNG_OHNE_ENDE);
        } else if (m_In.AnzahlAufloesungsAbgabe != 0 || !austrittImMonat) {
            r.AufloesungsAbgabeBetrag = 0;
            SetMessage(TEXT_AUFLOESUNG_EINMALIG);
        } else {
            r.AufloesungsAbgabeBetrag = AufloesungsabgabeBetrag();
        }
    } else {
        r.AufloesungsAbgabeGruppe = 0;
        r.AufloesungsAbgabeBetrag = 0;
        if (Gesetzt(m_In.AufloesungsAbgabe) && austrittImMonat && g > 0 && m_In.AnzahlAufloesungsAbgabe == 0)
            r.AufloesungsAbgabeOffen = 1;
    }
}

// Works in a fixed order: employee share less reductions, its ceiling, the contribution on unpaid
// leave, and then the employer share as the rest of the total. Later steps read what earlier ones
// left in the record.
void CLohnCalc::BerechneSV()
{
    TLohnCalcResult& r = *m_pRes;
    const LONG gruppe = m_In.SVGruppe;
    // Unpaid leave is taken out because the employee owes the total rate on it, which is added
    // further down.
    const LONGLONG bLfd = r.BMGLSVLfd - r.BMGLUnbUrlaub;
    const LONGLONG bSZ = r.BMGLSVSZ;

    r.DNASVLfd = SVBeitrag(bLfd, gruppe);
    r.DNASVLfd -= CalcAVMinderung(bLfd, r.BMGLSVLfdBrutto + r.MonatBMGLSVLfd, &r.AVMinderungLfd[0],
                                  &r.AVMinderungGruppeLfd[0], nullptr);
    r.DNASVLfd -= CalcPVKuerzung(bLfd, &r.AVMinderungLfd[3], &r.AVMinderungGruppeLfd[3]);
    r.DNASVSZ = SVBeitrag(bSZ, gruppe);
    r.DNASVSZ -= CalcAVMinderung(bSZ, r.BMGLSVSZBrutto + r.MonatBMGLSVSZ, &r.AVMinderungSZ[0],
                                 &r.AVMinderungGruppeSZ[0], nullptr);
    r.DNASVSZ -= CalcPVKuerzung(bSZ, &r.AVMinderungSZ[3], &r.AVMinderungGruppeSZ[3]);

    // The days of a split month beyond the 30th carry their own contributions.
    TLohnCalcResult& r2 = m_Res2;
    const LONGLONG b2Lfd = r2.BMGLSVLfd - r2.BMGLUnbUrlaub;
    r2.DNASVLfd = SVBeitrag(b2Lfd, gruppe);
    r2.DNASVLfd -=
        CalcAVMinderung(b2Lfd, r2.BMGLSVLfdBrutto, &r2.AVMinderungLfd[0], &r2.AVMinderungGruppeLfd[0], nullptr);
    r2.DNASVLfd -= CalcPVKuerzung(b2Lfd, &r2.AVMinderungLfd[3], &r2.AVMinderungGruppeLfd[3]);
    r2.DNASVSZ = SVBeitrag(r2.BMGLSVSZ, gruppe);
    r2.DNASVSZ -=
        CalcAVMinderung(r2.BMGLSVSZ, r2.BMGLSVSZBrutto, &r2.AVMinderungSZ[0], &r2.AVMinderungGruppeSZ[0], nullptr);
    r2.DNASVSZ -= CalcPVKuerzung(r2.BMGLSVSZ, &r2.AVMinderungSZ[3], &r2.AVMinderungGruppeSZ[3]);

    if (m_In.Dienstverh == 140) {
        const LONG satz950 = RateDN(950, m_In.Lehrling, m_In.Volljaehrig, 0);
        r.Beitrag950 += MulDiv(bLfd, satz950, 10000) + MulDiv(bSZ, satz950, 10000);
    }
    Setzen(m_In.Monat);

    // The employee share never exceeds a fifth of the pay it is charged on.
    const LONGLONG grenze = MulDiv(m_Summe20, 20, 100);
    // The DNAATZ amounts stand outside the ceiling: they are left out of the comparison and added
    // back afterwards. With a ceiling of 20000, shares of 18000 and 5000 and no such amounts,
    // special payments keep 5000 and current pay is cut to 15000.
    if (r.DNASVLfd - r.DNAATZLfd - r.DNAATZSZ + r.DNASVSZ > grenze) {
        r.DNASVSZ = std::min(r.DNASVSZ, grenze);
        r.DNASVLfd = grenze - r.DNASVSZ;
        r.DNASVSZ += r.DNAATZSZ;
        r.DNASVLfd += r.DNAATZLfd;
    }

    // Added after the ceiling, which therefore does not limit it. BerechneZusatzbeitraege later
    // raises the member by the IE and NB add-ons.
    m_SVUnbUrlaub = SVBeitragDG(r.BMGLUnbUrlaub, gruppe);
    r.DNASVLfd += m_SVUnbUrlaub;

    CalcGruppe930(bLfd, &r.AVMinderungLfd[1], &r.AVMinderungGruppeLfd[1]);
    CalcGruppe930(bSZ, &r.AVMinderungSZ[1], &r.AVMinderungGruppeSZ[1]);
    CalcGeringfuegigPauschale(r.BMGLSVLfdBrutto - r.BMGLUnbUrlaubBrutto, &r.AVMinderungLfd[2],
                              &r.AVMinderungGruppeLfd[2]);
    CalcGeringfuegigPauschale(r.BMGLSVSZBrutto, &r.AVMinderungSZ[2], &r.AVMinderungGruppeSZ[2]);
    CalcPVKuerzungGesamt(bLfd, &r.AVMinderungLfd[4], &r.AVMinderungGruppeLfd[4]);
    CalcPVKuerzungGesamt(bSZ, &r.AVMinderungSZ[4], &r.AVMinderungGruppeSZ[4]);

    // The employer owes the rest, so what the ceiling takes off the employee lands here: with a
    // total of 40000, an employee share cut from 18000 to 15000 raises it from 22000 to 25000. The
    // slots must be filled before.
    r.DGASVLfd = SVBeitragDG(r.BMGLSVLfd, gruppe) + r.AVMinderungLfd[2] - r.AVMinderungLfd[4] - r.AVMinderungLfd[1] -
                 r.AVMinderungLfd[0] - r.DNASVLfd;
    r.DGASVSZ = SVBeitragDG(r.BMGLSVSZ, gruppe) + r.AVMinderungSZ[2] - r.AVMinderungSZ[4] - r.AVMinderungSZ[1] -
                r.AVMinderungSZ[0] - r.DNASVSZ;
    r2.DGASVLfd = SVBeitragDG(r2.BMGLSVLfd, gruppe) + r2.AVMinderungLfd[2] - r2.AVMinderungLfd[4] -
                  r2.AVMinderungLfd[1] - r2.AVMinderungLfd[0] - r2.DNASVLfd;
    r2.DGASVSZ = SVBeitragDG(r2.BMGLSVSZ, gruppe) + r2.AVMinderungSZ[2] - r2.AVMinderungSZ[4] - r2.AVMinderungSZ[1] -
                 r2.AVMinderungSZ[0] - r2.DNASVSZ;

    if (Gesetzt(m_In.Neugruendung)) {
        r.NeugruendungSVGruppe1 = NeugruendungGruppe();
        r.NeugruendungSVGruppe2 = NeugruendungUVGruppe(m_In.Monat);
        // The relief is kept as negative bases. With pay of 300000 and leave of 50000 the WF case
        // gives -250000 in field 1 and -50000 in field 2, the other case -300000 in field 2,
        // provided field 2 starts at 0.
        if (Gesetzt(m_In.DienstnehmerWF))
            r.NeugruendungBMGLSVLfd1 = r.BMGLUnbUrlaub - r.BMGLSVLfd;
        else
            r.NeugruendungBMGLSVLfd2 = r.BMGLUnbUrlaub - r.BMGLSVLfd;
        r.NeugruendungBMGLSVLfd2 -= r.BMGLUnbUrlaub;
        r.NeugruendungBMGLSVSZ2 = -r.BMGLSVSZ;
        const LONG uv = UVRate(gruppe, m_In.AeltereDNCode);
        // Assigned here and lowered further by the WF add-on in BerechneZusatzbeitraege, which
        // therefore has to run after this method.
        r.NeugruendungSVLfd1 = MulDiv(r.NeugruendungBMGLSVLfd1, uv, 10000);
        r.NeugruendungSVLfd2 = MulDiv(r.NeugruendungBMGLSVLfd2, uv, 10000);
        r.NeugruendungSVSZ2 = MulDiv(r.NeugruendungBMGLSVSZ2, uv, 10000);
    }
}

namespace {

// The add-on contributions as the accounting positions charge them, in the
// order of EZusatz: each on current pay, some also on special payments and
// unpaid leave, where the employee owes SW's whole rate. WF, SW, IE and NB
// are not charged for casual workers (employment kind 140); IE's rates
// follow the older employee's bit 0x10. Each has a position of its own on
// current pay, or on all three bases; LK's position has a rule of its own.
struct TZusatzPosition {
    EZusatz Art;
    LONG TLohnCalcInput::*Flag;
    BOOL Aushilfen;  // also for employment kind 140
    BOOL SZundUU;    // also on special payments and unpaid leave
    BOOL UUVoll;     // the employee's rate on unpaid leave is the total rate
    BOOL MitC16;     // rates by the older employee's bit 0x10
    int Position;    // its own position, 0: none
};
// clang-format off
constexpr TZusatzPosition ZUSATZ_POSITIONEN[] = {
    {KU, &TLohnCalcInput::DienstnehmerKU, TRUE,  FALSE, FALSE, FALSE, 90},
    {WF, &TLohnCalcInput::DienstnehmerWF, FALSE, FALSE, FALSE, FALSE, 91},
    {LK, &TLohnCalcInput::DienstnehmerLK, TRUE,  FALSE, FALSE, FALSE, 0},
    {SW, &TLohnCalcInput::DienstnehmerSW, FALSE, TRUE,  TRUE,  FALSE, 94},
    {IE, &TLohnCalcInput::DienstnehmerIE, FALSE, TRUE,  FALSE, TRUE,  95},
    {NB, &TLohnCalcInput::DienstnehmerNB, FALSE, TRUE,  FALSE, FALSE, 96},
};
// clang-format on

}  // namespace

// The bases, incomes and rates from which one record's accounting positions
// are laid out.
struct CLohnCalc::TMBGM {
    // The record that is read and whose positions are written. MBGMGrundlagen fills r, k140, c and
    // c16 by order in a braced initialiser, so these four must stay first and in this order.
    TLohnCalcResult& r;
    BOOL k140;  // casual workers
    LONG c;     // older-employee code
    LONG c16;   // its bit 0x10
    LONGLONG bLfd = 0, bSZ = 0, bUU = 0, bBV = 0;
    LONGLONG iLfd = 0, iSZ = 0;  // incomes of the unemployment-insurance reduction
    LONG rTotal = 0, rDN = 0;
    // Add-on rates on current pay, special payments and unpaid leave: the
    // totals and the employee's.
    LONG ALfd = 0, ASZ = 0, AUU = 0, aLfd = 0, aSZ = 0, aUU = 0;
    // W7 serves as the length, so it has no element of its own; w7 below stands for it.
    BOOL Zusatz[W7] = {};  // the add-ons charged, by EZusatz
    BOOL w7 = FALSE;       // Vienna's seventh add-on entry
};

// Fills the numbered positions of one record. The first two position steps must stay ahead of the
// reductions, which read the amounts of positions 1, 4, 7 and 53. Steps that do not apply leave
// their positions untouched, so these have to be clear beforehand.
void CLohnCalc::BerechneMBGMPositionen(TLohnCalcResult& r, TLohnCalcResult& r2, BOOL folgemonat)
{
    TMBGM m = MBGMGrundlagen(r, r2, folgemonat);
    SetzeBeitragsPositionen(m);
    SetzeWien7Positionen(m);
    SetzeAVMinderungPositionen(m);
    SetzeNeugruendungPositionen(m);
    SetzeAeltereDNPositionen(m);
    SetzePVKuerzungPositionen(m);
    SetzePauschalePositionen(m);
    SetzeArbeitsUeberlassungPositionen(m);
    SetzeLKPositionen(m);
    SetzeMVPositionen(m);
    if (!folgemonat)
        SetzeGebuehrPositionen(m);
    SetzeZusatzPositionen(m);
}

CLohnCalc::TMBGM CLohnCalc::MBGMGrundlagen(TLohnCalcResult& r, TLohnCalcResult& r2, BOOL folgemonat) const
{
    const BOOL andere = &r2 != &r;
    const LONG c = m_In.AeltereDNCode;
    TMBGM m{r, m_In.Dienstverh == 140, c, c & 0x10};
    m.bLfd = r.BMGLSVLfd - r.BMGLUnbUrlaub;
    m.bSZ = folgemonat ? 0 : r.BMGLSVSZ + (andere ? r2.BMGLSVSZBrutto : 0);
    m.bUU = r.BMGLUnbUrlaub;
    m.bBV = r.BMGLBVLfd + (folgemonat ? 0 : r.BMGLBVSZ + (andere ? r2.BMGLBVSZ : 0));
    // The reduction goes by the income of the month: unpaid leave and other payrolls count here,
    // though not in the basis bLfd.
    m.iLfd = m.bLfd + m.bUU + r.MonatBMGLSVLfd;
    m.iSZ = r.BMGLSVSZBrutto + (andere ? r2.BMGLSVSZBrutto : 0) + r.MonatBMGLSVSZ;
    // Of the older-employee code only bit 0x10 enters these rates. What the other bits take off is
    // reported in positions of its own by SetzeAeltereDNPositionen.
    m.rTotal = RateGesamt(m_In.SVGruppe, m.c16);
    m.rDN = RateDN(m_In.SVGruppe, m_In.Lehrling, m_In.Volljaehrig, m.c16);
    for (const TZusatzPosition& z : ZUSATZ_POSITIONEN) {
        const BOOL gilt = Gesetzt(m_In.*z.Flag) && (z.Aushilfen || !m.k140);
        m.Zusatz[z.Art] = gilt;
        if (!gilt)
            continue;
        const LONG flags = z.MitC16 ? m.c16 : 0;
        const LONG gesamt = ZusatzRate(z.Art, flags);
        const LONG dn = ZusatzRateDN(z.Art, flags);
        m.ALfd += gesamt;
        m.aLfd += dn;
        if (z.SZundUU) {
            m.ASZ += gesamt;
            m.aSZ += dn;
            m.AUU += gesamt;
            // On unpaid leave SW counts with its total rate for the employee, so AUU and aUU gain
            // the same and nothing is left for the employer.
            m.aUU += z.UUVoll ? gesamt : dn;
        }
    }
    // W7 is not in the table, so its rates are missing from ALfd and aLfd; SetzeWien7Positionen
    // charges it apart.
    m.w7 = m.Zusatz[WF] && m_In.Bundesland == 8;
    return m;
}

// Positions 1 to 9: employee, employer and total of current pay, special
// payments and unpaid leave, the add-ons included (not for casual workers).
void CLohnCalc::SetzeBeitragsPositionen(TMBGM& m)
{
    TLohnCalcResult& r = m.r;
    // In each group of three the employee and total positions are set first, since Differenz
    // derives the employer part from their rounded amounts.
    Setze(P(r, 1), m.bLfd, m.k140 ? m.rDN : m.rDN + m.aLfd);
    Setze(P(r, 3), m.bLfd, m.k140 ? m.rTotal : m.rTotal + m.ALfd);
    Differenz(P(r, 2), P(r, 3), P(r, 1));
    Setze(P(r, 4), m.bSZ, m.k140 ? m.rDN : m.rDN + m.aSZ);
    Setze(P(r, 6), m.bSZ, m.k140 ? m.rTotal : m.rTotal + m.ASZ);
    Differenz(P(r, 5), P(r, 6), P(r, 4));
    // The employee's base rate on unpaid leave is the total rate, so position 8 holds just the
    // employer's part of the add-ons.
    Setze(P(r, 7), m.bUU, m.k140 ? m.rTotal : m.rTotal + m.aUU);
    Setze(P(r, 9), m.bUU, m.k140 ? m.rTotal : m.rTotal + m.AUU);
    Differenz(P(r, 8), P(r, 9), P(r, 7));
}

// Vienna's seventh add-on entry. The employee owes the basis times the whole
// employee rate of current pay, this entry included, rounded once; the
// employer the rest of the entry's total. Its employee position also counts
// into the rate that a reduction below lowers.
void CLohnCalc::SetzeWien7Positionen(TMBGM& m)
{
    if (!m.w7)
        return;
    TLohnCalcResult& r = m.r;
    // Beisatz needs the basis and rate set here and replaces the amount, and Differenz works with
    // the replaced amount, so the order of these calls matters.
    Setze(P(r, 53), m.bLfd, ZusatzRateDN(W7));
    Setze(P(r, 55), m.bLfd, ZusatzRate(W7));
    Beisatz(P(r, 53), P(r, 1));
    Differenz(P(r, 54), P(r, 55), P(r, 53));
    // UebernehmeMBGMPositionen adds position 54 to DGASV and subtracts 34, so for a new business
    // the employer part of W7 cancels out there.
    if (Gesetzt(m_In.Neugruendung))
        P(r, 34) = P(r, 54);
}

// The reduction of the unemployment insurance for low incomes as a position.
// Where the reduction lowers employee positions dn on the same basis, the
// employee owes the basis times their rate less the reduction, rounded once,
// and the reduction is what that saves against them; rounded apart, the two
// could leave the employee share a cent off.
LONGLONG CLohnCalc::AVMinderungPosition(TLohnCalcPosition& pos, LONGLONG basis, LONGLONG einkommen,
                                        std::initializer_list<const TLohnCalcPosition*> dn) const
{
    LONGLONG betrag = CalcAVMinderung(basis, einkommen, nullptr, nullptr, &pos);
    if (betrag != 0 && dn.size() != 0) {
        LONG satz = 0;
        LONGLONG voll = 0;
        for (const TLohnCalcPosition* d : dn) {
            satz += d->Satz;
            voll += d->Betrag;
        }
        // With basis 1048, employee rate 1812 and reduction 300, the full amount is 190 and the
        // one at 1512 is 158, so the reduction becomes 32, where 300 alone would round to 31.
        betrag = pos.Betrag = voll - MulDiv(basis, satz - pos.Satz, 10000);
    }
    return betrag;
}

// Positions 10 to 17: the reductions of the unemployment insurance, apart
// for the difference basis of partial retirement and for short-time work.
void CLohnCalc::SetzeAVMinderungPositionen(TMBGM& m)
{
    if (AVPart(m_In.SVGruppe, m.c) <= 0)
        return;
    TLohnCalcResult& r = m.r;
    const LONGLONG bLfd = m.bLfd;
    const LONGLONG iLfd = m.iLfd;
    if (r.BMGLATZLfd != 0 && r.BMGLCOV19KA != 0)
        Refuse(TEXT_ATZ_COV19);
    if (r.BMGLATZLfd != 0) {
        AVMinderungPosition(P(r, 13), bLfd - r.BMGLATZLfd, iLfd);
        // A basis of 0 means that no reduction was written to position 13, so there is nothing to
        // split. Otherwise position 14 takes the rest of the reduction on the full basis.
        if (P(r, 13).Basis != 0) {
            TLohnCalcPosition voll{};
            AVMinderungPosition(voll, bLfd, iLfd);
            Unterschied(P(r, 14), voll, P(r, 13));
        }
    } else if (r.BMGLCOV19KA != 0 && Jahr(m_In.Monat) <= 2020) {
        AVMinderungPosition(P(r, 16), bLfd - r.BMGLCOV19KA, iLfd);
        if (P(r, 16).Basis != 0) {
            TLohnCalcPosition voll{};
            AVMinderungPosition(voll, bLfd, iLfd);
            Unterschied(P(r, 17), voll, P(r, 16));
        }
    } else {
        const TLohnCalcPosition keine{};
        // keine has rate and amount 0, so without W7 it adds nothing and the list can keep two
        // entries.
        AVMinderungPosition(P(r, 10), bLfd, iLfd, {&P(r, 1), m.w7 ? &P(r, 53) : &keine});
        // Reached from 2021 on. Both reductions use the basis without the short-time part; x picks
        // its rate by the income lowered by that part, y by the full income. Position 17 is what x
        // saves beyond y, or all of x if y yields nothing.
        if (r.BMGLCOV19KA != 0) {
            TLohnCalcPosition x{}, y{};
            AVMinderungPosition(x, bLfd - r.BMGLCOV19KA, iLfd - r.BMGLCOV19KA);
            AVMinderungPosition(y, bLfd - r.BMGLCOV19KA, iLfd);
            if (y.Basis != 0)
                Differenz(P(r, 17), x, y);
            else
                P(r, 17) = x;
        }
    }
    if (r.BMGLATZSZ != 0)
        AVMinderungPosition(P(r, 15), m.bSZ - r.BMGLATZSZ, m.iSZ);
    else
        AVMinderungPosition(P(r, 11), m.bSZ, m.iSZ, {&P(r, 4)});
    AVMinderungPosition(P(r, 12), m.bUU, iLfd, {&P(r, 7)});
}

// Positions 18 to 21: the relief of new-business founding.
void CLohnCalc::SetzeNeugruendungPositionen(TMBGM& m)
{
    if (!Gesetzt(m_In.Neugruendung))
        return;
    TLohnCalcResult& r = m.r;
    if (Gesetzt(m_In.DienstnehmerWF)) {
        Setze(P(r, 18), m.bLfd, UVRate(NeugruendungWFGruppe(), 0));
        P(r, 18).Code = "A07";
    }
    const LONG uv = UVRate(NeugruendungUVGruppe(m_In.Monat), m.c);
    Setze(P(r, 19), m.bLfd, uv);
    Setze(P(r, 20), m.bSZ, uv);
    Setze(P(r, 21), m.bUU, uv);
}

// Positions 22 to 33 and 69 to 80: the parts of the total rate that older
// employees no longer pay.
void CLohnCalc::SetzeAeltereDNPositionen(TMBGM& m)
{
    const LONG c = m.c;
    if (c == 0 || c == 0x10)
        return;
    TLohnCalcResult& r = m.r;
    const LONG gruppe = m_In.SVGruppe;
    const LONG lehrling = m_In.Lehrling;
    const LONG volljaehrig = m_In.Volljaehrig;
    if (c & 0x02) {
        // Isolates what bit 0x02 takes off: for c = 0x0A the rates for codes 0x08 and 0x0A are
        // compared. The remaining bits are measured below from code 0 to code i.
        const LONG d2 = RateGesamt(gruppe, c & ~0x12) - RateGesamt(gruppe, c & ~0x10);
        if (d2 > 0) {
            Setze(P(r, 22), m.bLfd, d2);
            Setze(P(r, 23), m.bSZ, d2);
            Setze(P(r, 24), m.bUU, d2);
        }
    }
    const LONG i = c & ~0x12;
    if (i == 0)
        return;
    LONG d = RateGesamt(gruppe, 0) - RateGesamt(gruppe, i);
    LONG e = RateDN(gruppe, lehrling, volljaehrig, 0) - RateDN(gruppe, lehrling, volljaehrig, i);
    if (Gesetzt(m_In.DienstnehmerIE) && (c & 0x08)) {
        d += ZusatzRate(IE, 0);
        e += ZusatzRateDN(IE, 0);
    }
    if (d <= 0)
        return;
    const LONGLONG basen[3] = {m.bLfd, m.bSZ, m.bUU};
    // The total positions of a bit on the three bases and, where the bit has
    // them, the employee positions and the employer parts.
    auto setze = [&](int gesamt, int dn, int dg) {
        for (int k = 0; k < 3; ++k) {
            Setze(P(r, gesamt + k), basen[k], d);
            if (dn) {
                Setze(P(r, dn + k), basen[k], e);
                Differenz(P(r, dg + k), P(r, gesamt + k), P(r, dn + k));
            }
        }
    };
    // The first matching bit wins, so one employee gets a single set: bit 0x01 the totals 28 to 30
    // alone, 0x08 totals from 25 with employee positions from 75 and employer parts from 69, 0x04
    // the same from 31, 78 and 72.
    if (c & 0x01)
        setze(28, 0, 0);
    else if (c & 0x08)
        setze(25, 75, 69);
    else if (c & 0x04)
        setze(31, 78, 72);
}

// Positions 35 to 44: the reduction of the pension insurance.
void CLohnCalc::SetzePVKuerzungPositionen(TMBGM& m)
{
    const LONG gruppe = m_In.SVGruppe;
    if ((!Gesetzt(m_In.PVRueckverrechnung) && !Gesetzt(m_In.PVEntfallDNA)) || PVGesamt(gruppe) <= 0)
        return;
    TLohnCalcResult& r = m.r;
    const LONG lehrling = m_In.Lehrling;
    const LONG volljaehrig = m_In.Volljaehrig;
    const int jahr = Jahr(m_In.Monat);
    if (Gesetzt(m_In.PVRueckverrechnung)) {
        const LONG g = PVKuerzungGruppe();
        if (g == 0)
            return;
        const LONG t = RateGesamt(g, m.c);
        const LONG e = RateDN(g, lehrling, volljaehrig, m.c);
        const LONG k = t < e ? 10 : 1;
        const LONGLONG basen[3] = {m.bLfd, m.bSZ, m.bUU};
        for (int n = 0; n < 3; ++n) {
            // With n = 0, 1, 2 this fills 35 to 37, 38 to 40 and 41 to 43, each as employee,
            // employer, total. Differenz comes last because it reads the other two.
            Setze(P(r, 37 + 3 * n), basen[n], t);
            Setze(P(r, 35 + 3 * n), basen[n], e, k);
            Differenz(P(r, 36 + 3 * n), P(r, 37 + 3 * n), P(r, 35 + 3 * n), k);
        }
    } else if (jahr == 2024 || jahr == 2025) {
        // The basis is at most twice the marginal earnings limit for the insured days. The rate is
        // what code 0x20 takes off the employee rate, so this position relieves the employee
        // alone.
        Setze(P(r, 44), std::min(r.BMGLSVLfd, 2 * GeringfuegigkeitsgrenzeTage(m_In.SVTage)),
              RateDN(gruppe, lehrling, volljaehrig, 0) - RateDN(gruppe, lehrling, volljaehrig, 0x20));
    }
}

// Positions 45 to 49: the flat-rate employer charge of marginal employment.
void CLohnCalc::SetzePauschalePositionen(TMBGM& m)
{
    const LONG dv = m_In.Dienstverh;
    if (!(dv & 0x80) || !Gesetzt(m_In.DienstnehmerPauschalierteDGA))
        return;
    const LONG g = GeringfuegigPauschalGruppe(Gesetzt(m_In.Angestellter));
    if (g == 0)
        return;
    TLohnCalcResult& r = m.r;
    const LONG satz = RateGesamt(g, m.c);
    // Exactly one of the three cases holds, and bit 0x20 wins over a short agreement. Positions of
    // the other cases get basis 0 and thus amount 0.
    const BOOL tage = (dv & 0x20) != 0;
    const BOOL kurz = !tage && (Gesetzt(m_In.GfgKurzVereinbart) || m.k140);
    const BOOL normal = !tage && !kurz;
    Setze(P(r, 45), normal ? m.bLfd : 0, satz);
    Setze(P(r, 46), normal ? m.bSZ : 0, satz);
    // For a short agreement 48 and 49 show the two parts of 47. UebernehmeMBGMPositionen adds 47
    // to DGASV but 48 and 49 to the partial amounts, so no sum counts them twice.
    Setze(P(r, 47), (tage || kurz) ? m.bLfd + m.bSZ : 0, satz);
    Setze(P(r, 48), kurz ? m.bLfd : 0, satz);
    Setze(P(r, 49), kurz ? m.bSZ : 0, satz);
}

// Positions 50 to 52: the group of temporary agency work.
void CLohnCalc::SetzeArbeitsUeberlassungPositionen(TMBGM& m)
{
    if (!Gesetzt(m_In.MitArbeitsUeberlassungGruppe))
        return;
    const LONG g = AUEGruppe(Gesetzt(m_In.Angestellter));
    if (g == 0)
        return;
    const LONG satz = RateGesamt(g, m.c);
    Setze(P(m.r, 50), m.bLfd, satz);
    Setze(P(m.r, 51), m.bSZ, satz);
    Setze(P(m.r, 52), m.bUU, satz);
}

// Positions 56 to 61: the chamber levy on special payments (Carinthia) and
// on unpaid leave (Carinthia and Styria).
void CLohnCalc::SetzeLKPositionen(TMBGM& m)
{
    if (!m.Zusatz[LK])
        return;
    TLohnCalcResult& r = m.r;
    if (m_In.Bundesland == 1) {
        Setze(P(r, 56), m.bSZ, ZusatzRateDN(LK));
        Setze(P(r, 58), m.bSZ, ZusatzRate(LK));
        Differenz(P(r, 57), P(r, 58), P(r, 56));
    }
    if (m_In.Bundesland == 1 || m_In.Bundesland == 5) {
        Setze(P(r, 59), m.bUU, ZusatzRateDN(LK));
        Setze(P(r, 61), m.bUU, ZusatzRate(LK));
        Differenz(P(r, 60), P(r, 61), P(r, 59));
    }
}

// Positions 62 and 63: the provision fund and its charge for marginal
// employment paid each year.
void CLohnCalc::SetzeMVPositionen(TMBGM& m)
{
    if (!Gesetzt(m_In.MVPflichtig))
        return;
    TLohnCalcResult& r = m.r;
    Setze(P(r, 62), m.bBV, BVSatz());
    // The charge is levied on the fund contribution, not on the pay, so position 62 must come
    // first: 1530 at a rate of 250 gives 38.
    if ((m_In.Dienstverh & 0x80) && !Gesetzt(m_In.GeringfMonatlich))
        Setze(P(r, 63), P(r, 62).Betrag, SatzBB());
}

// Positions 67 and 68: the e-card service fee and the levy on ending an
// employment; a following month carries neither.
void CLohnCalc::SetzeGebuehrPositionen(TMBGM& m)
{
    TLohnCalcResult& r = m.r;
    // A rate of 10000 is 100 percent, so the fixed sum passes through Setze unchanged.
    if (m_In.AnzahlECardGebuehr > 0)
        Setze(P(r, 67), ECardGebuehr(), 10000);
    if (Gesetzt(m_In.MitAufloesungsAbgabeGruppe) && AufloesungsabgabeGruppe() > 0)
        Setze(P(r, 68), r.AufloesungsAbgabeBetrag, 10000);
}

// Positions 81 to 102: the add-ons' subtotals and own positions, for casual
// workers group 950 instead; position 93 the chamber levy on its bases.
void CLohnCalc::SetzeZusatzPositionen(TMBGM& m)
{
    TLohnCalcResult& r = m.r;
    const LONGLONG bLfd = m.bLfd, bSZ = m.bSZ, bUU = m.bUU;
    if (!m.k140) {
        // These repeat the add-on shares contained in positions 1 to 9. UebernehmeMBGMPositionen
        // uses 81, 82, 84 and 85 to separate them from the insurance again.
        Setze(P(r, 81), bLfd, m.aLfd);
        Setze(P(r, 83), bLfd, m.ALfd);
        Differenz(P(r, 82), P(r, 83), P(r, 81));
        Setze(P(r, 84), bSZ, m.aSZ);
        Setze(P(r, 86), bSZ, m.ASZ);
        Differenz(P(r, 85), P(r, 86), P(r, 84));
        Setze(P(r, 87), bUU, m.aUU);
        Setze(P(r, 89), bUU, m.AUU);
        Differenz(P(r, 88), P(r, 89), P(r, 87));
        for (const TZusatzPosition& z : ZUSATZ_POSITIONEN) {
            // LK is left out here, as its basis depends on the province; position 93 below takes
            // it.
            if (z.Position == 0)
                continue;
            const LONGLONG basis = z.SZundUU ? bLfd + bSZ + bUU : bLfd;
            Setze(P(r, z.Position), m.Zusatz[z.Art] ? basis : 0, ZusatzRate(z.Art, z.MitC16 ? m.c16 : 0));
        }
        if (m_In.Bundesland == 8)
            Setze(P(r, 92), m.Zusatz[WF] ? bLfd : 0, ZusatzRate(W7));
    } else {
        // Positions 1 to 9 leave the add-ons out for kind 140, so their total rates are charged in
        // 100 to 102, beside group 950.
        const LONG satz950 = RateDN(950, m_In.Lehrling, m_In.Volljaehrig, m.c16);
        Setze(P(r, 97), bLfd, satz950);
        Setze(P(r, 98), bSZ, satz950);
        Setze(P(r, 99), bUU, satz950);
        Setze(P(r, 100), bLfd, m.ALfd);
        Setze(P(r, 101), bSZ, m.ASZ);
        Setze(P(r, 102), bUU, m.AUU);
    }
    if (m.Zusatz[LK]) {
        LONGLONG basis = bLfd;
        if (m_In.Bundesland == 1)
            basis += bSZ;
        if (m_In.Bundesland == 1 || m_In.Bundesland == 5)
            basis += bUU;
        Setze(P(r, 93), basis, ZusatzRate(LK));
    }
}

// Splits one add-on into four shares. The total is rounded once, and the employer part of the
// special payments takes the remainder: 1040 and 1040 at rates 100 and 50 give a total of 21 and
// shares of 5, 5, 5 and 6. That remainder is also the return value.
LONGLONG CalcZusatzbeitrag(LONGLONG lfd, LONGLONG sz, LONG rateTotal, LONG rateDN, LONGLONG* basis, LONGLONG* betrag,
                           LONGLONG* dnLfd, LONGLONG* dgLfd, LONGLONG* dnSZ, LONGLONG* dgSZ)
{
    const LONGLONG tGesamt = MulDiv(lfd + sz, rateTotal, 10000);
    const LONGLONG tLfd = MulDiv(lfd, rateTotal, 10000);
    const LONGLONG eLfd = MulDiv(lfd, rateDN, 10000);
    const LONGLONG eSZ = MulDiv(sz, rateDN, 10000);
    // basis and betrag are overwritten, while the four shares are added to, so several add-ons can
    // collect in the same fields.
    if (basis)
        *basis = lfd + sz;
    if (betrag)
        *betrag = tGesamt;
    if (dnLfd)
        *dnLfd += eLfd;
    if (dgLfd)
        *dgLfd += tLfd - eLfd;
    if (dnSZ)
        *dnSZ += eSZ;
    if (dgSZ)
        *dgSZ += tGesamt - eSZ - tLfd;
    return tGesamt - eSZ - tLfd;
}

// Runs after BerechneSV, as it raises m_SVUnbUrlaub and lowers the founding relief set there.
void CLohnCalc::BerechneZusatzbeitraege()
{
    TLohnCalcResult& r = *m_pRes;
    const LONG c = m_In.AeltereDNCode;
    const BOOL zweiter = m_In.SVTage > 30;

    if (m_In.Dienstverh == 140) {
        for (TLohnCalcResult* p : {&r, &m_Res2}) {
            if (p == &m_Res2 && !zweiter)
                break;
            const LONGLONG bLfd = p->BMGLSVLfd - p->BMGLUnbUrlaub;
            if (Gesetzt(m_In.DienstnehmerKU)) {
                LONGLONG dn = 0, dg = 0;
                CalcZusatzbeitrag(bLfd, 0, ZusatzRate(KU), ZusatzRateDN(KU), nullptr, nullptr, &dn, &dg, nullptr,
                                  nullptr);
                r.Beitrag950 += dn + dg;
            }
            if (Gesetzt(m_In.DienstnehmerLK)) {
                // For casual workers both parts end in one sum, so current pay and special
                // payments can share dn and dg.
                LONGLONG dn = 0, dg = 0;
                CalcZusatzbeitrag(bLfd, m_In.Bundesland == 1 ? p->BMGLSVSZ : 0, ZusatzRate(LK), ZusatzRateDN(LK),
                                  nullptr, nullptr, &dn, &dg, &dn, &dg);
                r.Beitrag950 += dn + dg;
            }
        }
        return;
    }

    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        const BOOL haupt = p == &r;
        const LONGLONG bLfd = p->BMGLSVLfd - p->BMGLUnbUrlaub;
        LONGLONG* s[4] = {&p->DNAUmlLfd, &p->DGAUmlLfd, &p->DNAUmlSZ, &p->DGAUmlSZ};
        if (Gesetzt(m_In.DienstnehmerKU))
            CalcZusatzbeitrag(bLfd, 0, ZusatzRate(KU), ZusatzRateDN(KU), &p->BMGLKU, &p->KU, s[0], s[1], s[2], s[3]);
        if (Gesetzt(m_In.DienstnehmerWF)) {
            // The employer share may already hold KU, so the difference to this mark gives what WF
            // and W7 added, which is the amount relieved for a new business.
            const LONGLONG vorher = p->DGAUmlLfd;
            CalcZusatzbeitrag(bLfd, 0, ZusatzRate(WF), ZusatzRateDN(WF), &p->BMGLWF, &p->WF, s[0], s[1], s[2], s[3]);
            if (m_In.Bundesland == 8)
                CalcZusatzbeitrag(bLfd, 0, ZusatzRate(W7), ZusatzRateDN(W7), &p->BMGLWF, &p->WFW, s[0], s[1], s[2],
                                  s[3]);
            if (Gesetzt(m_In.Neugruendung))
                p->NeugruendungSVLfd1 -= p->DGAUmlLfd - vorher;
        }
        if (Gesetzt(m_In.DienstnehmerLK)) {
            if (Jahr(m_In.Monat) >= 2019) {
                CalcZusatzbeitrag(bLfd, 0, ZusatzRate(LK), ZusatzRateDN(LK), &p->BMGLLK, &p->LK, s[0], s[1], s[2],
                                  s[3]);
                // The leave is passed as the first amount and so lands in the current-pay shares;
                // it is charged for the main record alone. This second charge stays visible in
                // BMGLLKSZ and LKSZ and is then added to the LK totals.
                const LONGLONG uu = haupt && (m_In.Bundesland == 1 || m_In.Bundesland == 5) ? p->BMGLUnbUrlaub : 0;
                const LONGLONG sz = m_In.Bundesland == 1 ? p->BMGLSVSZ : 0;
                CalcZusatzbeitrag(uu, sz, ZusatzRate(LK), ZusatzRateDN(LK), &p->BMGLLKSZ, &p->LKSZ, s[0], s[1], s[2],
                                  s[3]);
                p->BMGLLK += p->BMGLLKSZ;
                p->LK += p->LKSZ;
            } else {
                CalcZusatzbeitrag(bLfd, m_In.Bundesland == 1 ? p->BMGLSVSZ : 0, ZusatzRate(LK), ZusatzRateDN(LK),
                                  &p->BMGLLK, &p->LK, s[0], s[1], s[2], s[3]);
            }
        }
        if (Gesetzt(m_In.DienstnehmerSW))
            CalcZusatzbeitrag(bLfd, p->BMGLSVSZ, ZusatzRate(SW), ZusatzRateDN(SW), &p->BMGLSW, &p->SW, s[0], s[1], s[2],
                              s[3]);
        if (Gesetzt(m_In.DienstnehmerIE)) {
            // Unlike SW, IE and NB are charged on pay with unpaid leave included. For the main
            // record the employee's part on the leave also goes into m_SVUnbUrlaub.
            CalcZusatzbeitrag(p->BMGLSVLfd, p->BMGLSVSZ, ZusatzRate(IE, c), ZusatzRateDN(IE, c), &p->BMGLIE, &p->IE,
                              s[0], s[1], s[2], s[3]);
            if (haupt)
                m_SVUnbUrlaub += MulDiv(p->BMGLUnbUrlaub, ZusatzRateDN(IE, c), 10000);
        }
        if (Gesetzt(m_In.DienstnehmerNB)) {
            CalcZusatzbeitrag(p->BMGLSVLfd, p->BMGLSVSZ, ZusatzRate(NB), ZusatzRateDN(NB), &p->BMGLNB, &p->NB, s[0],
                              s[1], s[2], s[3]);
            if (haupt)
                m_SVUnbUrlaub += MulDiv(p->BMGLUnbUrlaub, ZusatzRateDN(NB), 10000);
        }
    }
}

// Employee part of the flagged add-ons on a given basis, each rounded on its own. Neither the
// employment kind nor the provincial LK rule for other pay is looked at, so the caller must choose
// a fitting basis.
LONGLONG CLohnCalc::ZusatzbeitraegeDNAnteil(LONGLONG basis)
{
    LONGLONG summe = 0;
    auto e = [&](LONG satz) { summe += MulDiv(basis, satz, 10000); };
    if (Gesetzt(m_In.DienstnehmerKU))
        e(ZusatzRateDN(KU));
    if (Gesetzt(m_In.DienstnehmerWF)) {
        e(ZusatzRateDN(WF));
        if (m_In.Bundesland == 8)
            e(ZusatzRateDN(W7));
    }
    if (Gesetzt(m_In.DienstnehmerLK))
        e(ZusatzRateDN(LK));
    if (Gesetzt(m_In.DienstnehmerSW))
        e(ZusatzRateDN(SW));
    if (Gesetzt(m_In.DienstnehmerIE))
        e(ZusatzRateDN(IE, m_In.AeltereDNCode));
    if (Gesetzt(m_In.DienstnehmerNB))
        e(ZusatzRateDN(NB));
    return summe;
}

void CLohnCalc::BerechneSVSummen()
{
    TLohnCalcResult& r = *m_pRes;
    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        p->SVLfd = p->DNASVLfd + p->DNAUmlLfd;
        p->SVSZ = p->DNASVSZ + p->DNAUmlSZ;
        p->BV = MulDiv(p->BMGLBVLfd + p->BMGLBVSZ, BVSatz(), 10000);
    }
    if (Gesetzt(m_In.Neugruendung)) {
        if (r.NeugruendungSVLfd1 == 0 && r.NeugruendungSVSZ1 == 0)
            r.NeugruendungSVGruppe1 = 0;
        if (r.NeugruendungSVLfd2 == 0 && r.NeugruendungSVSZ2 == 0)
            r.NeugruendungSVGruppe2 = 0;
    }
    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        p->ArbeitsUeberlassungGruppe =
            Gesetzt(m_In.MitArbeitsUeberlassungGruppe) ? AUEGruppe(Gesetzt(m_In.Angestellter)) : 0;
        p->ArbeitsUeberlassungBetrag = 0;
        if (p->ArbeitsUeberlassungGruppe != 0) {
            const LONG summe = GruppeSatzSumme(p->ArbeitsUeberlassungGruppe);
            if (summe >= 0)
                p->ArbeitsUeberlassungBetrag = MulDiv(p->BMGLSVLfd + p->BMGLSVSZ, summe, 10000);
        }
    }
    // At most one reversal or flat-rate charge per kind of pay.
    int text = 0;
    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        for (LONGLONG* slot : {p->AVMinderungLfd, p->AVMinderungSZ}) {
            // Slot 3 is not counted: it is the employee's part of the reversal that slot 4 holds
            // in full. The text index runs over current pay and special payments of the main
            // record, then of the second.
            const int n = (slot[0] != 0) + (slot[1] != 0) + (slot[2] != 0) + (slot[4] != 0);
            if (n > 1)
                Refuse(TEXT_UEBERSCHNEIDUNG[text]);
            ++text;
        }
    }
    for (TLohnCalcResult* p : {&r, &m_Res2}) {
        p->DGASV = p->DGASVLfd + p->DGASVSZ + p->DGAUmlLfd + p->DGAUmlSZ + p->BV + p->NeugruendungSVLfd1 +
                   p->NeugruendungSVSZ1 + p->NeugruendungSVLfd2 + p->NeugruendungSVSZ2 + p->ArbeitsUeberlassungBetrag;
    }
    if (Jahr(m_In.Monat) < 2019) {
        r.KSG = KSGGebuehr() * m_In.AnzahlKSG;
        r.KSGBar = KSGGebuehr() * m_In.AnzahlKSGBar;
    }
    r.ECardGebuehr = ECardGebuehr() * m_In.AnzahlECardGebuehr;
    // Added after the loop, so the main record alone carries the levy.
    r.DGASV += r.AufloesungsAbgabeBetrag;
}

// Replaces fields computed by the earlier steps with sums of the positions, so that the payroll
// agrees with the report to the cent. The positions of r, and for kind 140 of r2, must be filled
// before.
void CLohnCalc::UebernehmeMBGMPositionen(TLohnCalcResult& r, TLohnCalcResult& r2, LONGLONG summe20)
{
    const BOOL vor2021 = Jahr(m_In.Monat) < 2021;
    auto b = [&](int n) { return P(r, n).Betrag; };

    r.AVMinderungLfd[0] = b(10) + b(13) + (vor2021 ? b(16) : 0);
    r.AVMinderungSZ[0] = b(11) + b(15);
    r.AVMinderungLfd[3] = b(35) + b(44);
    r.AVMinderungSZ[3] = b(38);
    for (int s : {1, 2, 4})
        r.AVMinderungLfd[s] = r.AVMinderungSZ[s] = 0;
    r.ECardGebuehr = b(67);
    r.AufloesungsAbgabeBetrag = b(68);

    const LONGLONG p16 = vor2021 ? b(16) : 0;
    // Position 1 contains the add-ons, so 81 is subtracted along with the reductions; what remains
    // is the insurance share that the ceiling tests. Position 84 plays the same part for special
    // payments.
    LONGLONG eLfd = b(1) - b(10) - b(13) - b(35) - b(44) - b(75) - b(78) - b(81) - p16;
    LONGLONG eSZ = b(4) - b(11) - b(15) - b(38) - b(76) - b(79) - b(84);
    LONGLONG lLfd = 0, lSZ = 0;
    r.DNASVLfd = eLfd;
    r.DNASVSZ = eSZ;
    const LONGLONG w = MulDiv(summe20, 20, 100);
    // Positions 64 to 66 stand outside the ceiling and are added back afterwards, like the DNAATZ
    // amounts in BerechneSV.
    const BOOL begrenzt = eLfd + eSZ - b(64) - b(65) - b(66) > w;
    if (begrenzt) {
        // Special payments keep their share first. With w = 20000, shares of 18000 and 5000 and 64
        // to 66 at 0, current pay drops to 15000 and lLfd = 3000 moves to the employer.
        const LONGLONG s = std::min(eSZ, w);
        r.DNASVSZ = s + b(65);
        r.DNASVLfd = b(64) + b(66) + (w - s);
        lSZ = eSZ - s;
        lLfd = eLfd - b(66) - (w - s);
    }
    r.BMGLSVLfd = P(r, 3).Basis + P(r, 9).Basis;
    r.BMGLSVSZ = P(r, 6).Basis;
    // The chamber levy on unpaid leave (59, 60) and on special payments (56,
    // 57) lies outside the rates of T03 and T02: the report states it in
    // lines of its own (Z10), and it is owed like the levy on current pay,
    // with the add-ons of unpaid leave and of special payments, the
    // employee's part off the net pay.
    r.SVLfd = b(1) + b(53) - b(10) - b(13) - b(35) - b(44) - b(75) - b(78) - p16 + b(7) - b(12) - b(41) - b(77) -
              b(80) + b(59) - lLfd;
    r.SVSZ = b(4) - b(11) - b(15) - b(38) - b(76) - b(79) + b(56) - lSZ;
    // What the ceiling took from the employee, lLfd and lSZ, is added to the employer amounts and
    // to DGASV, so the sum of both sides is unchanged.
    r.DGASVLfd = b(2) + b(45) + b(48) - b(22) - b(28) - b(30) - b(36) - b(69) - b(71) - b(72) - b(74) - b(82) + lLfd;
    r.DGASVSZ = b(5) + b(46) + b(49) - b(23) - b(29) - b(39) - b(70) - b(73) - b(85) + lSZ;
    r.DNAUmlLfd = b(53) + b(81) + b(59);
    r.DGAUmlLfd = b(54) + b(82) + b(60);
    r.DNAUmlSZ = b(84) + b(56);
    r.DGAUmlSZ = b(85) + b(57);
    r.DGASV = b(2) + b(5) + b(8) + b(45) + b(46) + b(47) + b(50) + b(51) + b(52) + b(54) + b(57) + b(60) + b(62) +
              b(63) + b(68) - b(18) - b(19) - b(20) - b(21) - b(22) - b(23) - b(24) - b(28) - b(29) - b(30) - b(34) -
              b(36) - b(39) - b(42) - b(69) - b(70) - b(71) - b(72) - b(73) - b(74) + lLfd + lSZ;
    // KSG and KSGBar change their meaning here: BerechneSVSummen fills them with fees before 2019,
    // this method with amounts of the positions.
    r.KSG = b(14) + b(17);
    r.KSGBar = b(64) + b(65) + b(66) - b(103) - b(104) + (vor2021 ? 0 : b(17)) + (begrenzt ? b(105) : 0);
    // The single add-on fields are cleared. WF is refilled from positions 91 and 92 and so
    // includes W7, which WFW shows alone.
    r.BMGLKU = r.KU = r.BMGLLK = r.LK = r.BMGLSW = r.SW = r.BMGLIE = r.IE = r.BMGLNB = r.NB = 0;
    r.BMGLWF = P(r, 91).Basis;
    r.WF = b(91) + b(92);
    r.WFW = b(92);
    r.BV = b(62) + b(63);
    r.ArbeitsUeberlassungBetrag = b(50) + b(51) + b(52);
    if (m_In.Dienstverh == 140) {
        r.Beitrag950 = b(97) + b(98) + b(99) + b(100) + b(101) + b(102) + P(r2, 97).Betrag + P(r2, 98).Betrag +
                       P(r2, 100).Betrag + P(r2, 101).Betrag;
    }
    // When the ceiling applies, position 105 also counts as gross pay, and as taxed current pay if
    // LStPflichtig is set.
    if (begrenzt) {
        r.Brutto += b(105);
        r.BruttoOrg += b(105);
        r.BruttoGesamt += b(105);
        if (Gesetzt(m_In.LStPflichtig))
            m_LSt[LST_LAUFEND] += b(105);
    }
}
