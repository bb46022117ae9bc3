// The two social-insurance bases that the employer bears alone: the
// difference basis of partial retirement (from 2019) and the increase basis
// of COVID-19 short-time work (from 2020). The employee's contributions on
// them are charged to the employee with the rest of the month and taken over
// by the employer, which makes them pay: gross, taxable current pay and, for
// partial retirement, the bases of DB, DZ and municipal tax rise by what is
// taken over.
//
// What is taken over is laid out on accounting positions of side
// calculations: a scratch record that carries only the special basis (the
// rest of the month's income standing as its month basis, so that the
// unemployment-insurance reduction falls in the month's band) runs through
// the accounting positions like a payroll record.
// - The first kind of position (64 current pay, 65 special payments, 66
//   short-time work) is the scratch record's employee position (1, 4),
//   lowered by the reduction position on the same basis (10, 11) of a second
//   side calculation where that has a basis.
// - The second kind (103, 104) is the unemployment-insurance reduction that
//   the difference basis brings in the month's band. The payroll record
//   grants the employee no reduction on the difference basis (it carries
//   that share apart, with the reductions charged back), so the employer
//   takes over the employee position less it.
// - Position 105 is the reduction part of short-time work: before 2021 the
//   reduction on the increase, from 2021 what the employee's lower income
//   without the increase adds to the reduction of the pay actually earned.
// The amount of a position lowered by another is the difference of the two
// amounts, each rounded on its own.
#include "calc/LohnCalc.h"

#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"

using namespace LohnCalcPeriode;
using namespace LohnCalcIntern;

namespace {

TLohnCalcPosition& Pos(TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

const TLohnCalcPosition& Pos(const TLohnCalcResult& r, int nr)
{
    return r.Positionen[nr - 1];
}

// A position of a side calculation, lowered by another position of the
// basis where that has a basis: the scaled difference with factor 1.
TLohnCalcPosition Vermindert(const TLohnCalcPosition& a, const TLohnCalcPosition& b)
{
    TLohnCalcPosition p = a;
    if (b.Basis != 0) {
        p.Satz = a.Satz - b.Satz;
        p.Betrag = a.Betrag - b.Betrag;
        p.Teiler = 1;
    }
    return p;
}

}  // namespace

TLohnCalcResult CLohnCalc::Nebenrechnung(const TLohnCalcInput& in, LONGLONG lfd, LONGLONG sz, LONGLONG monatLfd,
                                         LONGLONG monatSZ)
{
    TLohnCalcResult s{};
    s.BMGLSVLfd = lfd;
    s.BMGLSVSZ = sz;
    s.MonatBMGLSVLfd = monatLfd;
    s.MonatBMGLSVSZ = monatSZ;
    std::string meldung;
    CLohnCalc neben(in, &s, &meldung);
    neben.BerechneMBGMPositionen(s, s, FALSE);
    return s;
}

void CLohnCalc::ErhoeheUmUebernommenes(LONGLONG betrag, LONGLONG laufend)
{
    TLohnCalcResult& r = *m_pRes;
    r.Brutto += betrag;
    r.BruttoOrg += betrag;
    r.BruttoGesamt += betrag;
    if (Gesetzt(m_In.LStPflichtig))
        m_LSt[LST_LAUFEND] += laufend;
}

void CLohnCalc::BerechneATZDifferenz()
{
    TLohnCalcResult& r = *m_pRes;
    if (Jahr(m_In.Monat) < 2019 || m_In.Dienstverh == 140 || (r.BMGLATZLfd <= 0 && r.BMGLATZSZ <= 0))
        return;
    const TLohnCalcResult mit = Nebenrechnung(m_In, r.BMGLATZLfd, r.BMGLATZSZ,
                                              r.BMGLSVLfd + r.MonatBMGLSVLfd - r.BMGLATZLfd,
                                              r.BMGLSVSZ + r.MonatBMGLSVSZ - r.BMGLATZSZ);
    // The second calculation, without KU and WF, runs on a scratch record
    // without bases: its reduction positions stay empty and lower nothing.
    TLohnCalcInput ohneKUWF = m_In;
    ohneKUWF.DienstnehmerKU = ohneKUWF.DienstnehmerWF = 0;
    const TLohnCalcResult leer = Nebenrechnung(ohneKUWF, 0, 0, 0, 0);

    Pos(r, 64) = Vermindert(Pos(mit, 1), Pos(leer, 10));
    Pos(r, 65) = Vermindert(Pos(mit, 4), Pos(leer, 11));
    Pos(r, 103) = Vermindert(Pos(mit, 10), Pos(leer, 10));
    Pos(r, 104) = Vermindert(Pos(mit, 11), Pos(leer, 11));

    const LONGLONG ersteArt = Pos(r, 64).Betrag + Pos(r, 65).Betrag;
    const LONGLONG zweiteArt = Pos(r, 103).Betrag + Pos(r, 104).Betrag;
    ErhoeheUmUebernommenes(ersteArt - zweiteArt, Pos(r, 64).Betrag - Pos(r, 103).Betrag);

    const LONGLONG v = Jahr(m_In.Monat) < 2024 ? ersteArt : zweiteArt;
    if (Gesetzt(m_In.DB))
        r.BMGLDB += v;
    if (m_In.DZ == 1)
        r.BMGLDZ += v;
    else if (m_In.DZ == 2)
        r.BMGLDZ += MulDiv(v, 20, 100);
    if (Gesetzt(m_In.KommSt))
        r.BMGLKommSt += v;
}

void CLohnCalc::BerechneCOV19KAErhoehung()
{
    TLohnCalcResult& r = *m_pRes;
    const int jahr = Jahr(m_In.Monat);
    if (jahr < 2020 || m_In.Dienstverh == 140 || r.BMGLCOV19KA == 0)
        return;
    const LONGLONG erhoehung = r.BMGLCOV19KA;
    const LONGLONG rest = r.MonatBMGLSVLfd + r.BMGLSVLfd - erhoehung;
    const TLohnCalcResult mit = Nebenrechnung(m_In, erhoehung, 0, rest, 0);
    if (jahr < 2021) {
        TLohnCalcInput ohneKUWF = m_In;
        ohneKUWF.DienstnehmerKU = ohneKUWF.DienstnehmerWF = 0;
        const TLohnCalcResult ohne = Nebenrechnung(ohneKUWF, erhoehung, 0, rest, 0);
        Pos(r, 66) = Vermindert(Pos(mit, 1), Pos(ohne, 10));
        Pos(r, 105) = Pos(ohne, 10);
        ErhoeheUmUebernommenes(Pos(r, 66).Betrag, Pos(r, 66).Betrag);
        return;
    }
    // From 2021 the employee's reduction follows the income actually earned:
    // the pay without the increase in the band of that income and in the
    // band of the income with the increase.
    const LONGLONG verdient = r.BMGLSVLfd - erhoehung;
    const TLohnCalcResult eigenes = Nebenrechnung(m_In, verdient, 0, r.MonatBMGLSVLfd, 0);
    const TLohnCalcResult mitErhoehung = Nebenrechnung(m_In, verdient, 0, r.MonatBMGLSVLfd + erhoehung, 0);
    Pos(r, 66) = Vermindert(Pos(mit, 1), Pos(mit, 10));
    Pos(r, 105) = Vermindert(Pos(eigenes, 10), Pos(mitErhoehung, 10));
    const LONGLONG d = Pos(r, 66).Betrag + Pos(r, 105).Betrag;
    ErhoeheUmUebernommenes(d, d);
}
