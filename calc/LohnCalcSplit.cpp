// Split months: the social insurance of holiday and notice compensation runs
// on beyond the month. The second result record holds the values of those
// lines; the days beyond the 30th are cut into following months of at most
// 30 days, and the shares move between the month and its following months.
#include "calc/LohnCalc.h"

#include "calc/LohnCalcIntern.h"
#include "calc/LohnCalcPeriode.h"
#include "calc/LohnCalcSplit.h"

#include <algorithm>
#include <cstring>

using namespace LohnCalcIntern;
using namespace LohnCalcPeriode;

namespace {

struct TGeteiltesFeld {
    LONGLONG TLohnCalcResult::*Feld;
    BOOL BruttoBasis;  // the bases before the maximum base stay with the month
};

// The fields a following month takes its share of, in the order of the
// result record.
// clang-format off
const TGeteiltesFeld g_GeteilteFelder[] = {
    {&TLohnCalcResult::AKU,                       FALSE},
    {&TLohnCalcResult::WFF,                       FALSE},
    {&TLohnCalcResult::BMGLAKU,                   FALSE},
    {&TLohnCalcResult::BMGLSVLfd,                 FALSE},
    {&TLohnCalcResult::SVLfd,                     FALSE},
    {&TLohnCalcResult::BMGLSVSZ,                  FALSE},
    {&TLohnCalcResult::SVSZ,                      FALSE},
    {&TLohnCalcResult::SVGesamt,                  FALSE},
    {&TLohnCalcResult::BMGLSVLfdBrutto,           TRUE},
    {&TLohnCalcResult::BMGLSVSZBrutto,            TRUE},
    {&TLohnCalcResult::DGASVLfd,                  FALSE},
    {&TLohnCalcResult::DNASVLfd,                  FALSE},
    {&TLohnCalcResult::DGASVSZ,                   FALSE},
    {&TLohnCalcResult::DNASVSZ,                   FALSE},
    {&TLohnCalcResult::DGAUmlLfd,                 FALSE},
    {&TLohnCalcResult::DNAUmlLfd,                 FALSE},
    {&TLohnCalcResult::DGAUmlSZ,                  FALSE},
    {&TLohnCalcResult::DNAUmlSZ,                  FALSE},
    {&TLohnCalcResult::DGASV,                     FALSE},
    {&TLohnCalcResult::BMGLKU,                    FALSE},
    {&TLohnCalcResult::BMGLWF,                    FALSE},
    {&TLohnCalcResult::BMGLLK,                    FALSE},
    {&TLohnCalcResult::BMGLSW,                    FALSE},
    {&TLohnCalcResult::BMGLIE,                    FALSE},
    {&TLohnCalcResult::BMGLNB,                    FALSE},
    {&TLohnCalcResult::KU,                        FALSE},
    {&TLohnCalcResult::WF,                        FALSE},
    {&TLohnCalcResult::LK,                        FALSE},
    {&TLohnCalcResult::SW,                        FALSE},
    {&TLohnCalcResult::IE,                        FALSE},
    {&TLohnCalcResult::NB,                        FALSE},
    {&TLohnCalcResult::BMGLBVLfd,                 FALSE},
    {&TLohnCalcResult::BMGLBVSZ,                  FALSE},
    {&TLohnCalcResult::BV,                        FALSE},
    {&TLohnCalcResult::NeugruendungBMGLSVLfd1,    FALSE},
    {&TLohnCalcResult::NeugruendungBMGLSVSZ1,     FALSE},
    {&TLohnCalcResult::NeugruendungSVLfd1,        FALSE},
    {&TLohnCalcResult::NeugruendungSVSZ1,         FALSE},
    {&TLohnCalcResult::NeugruendungBMGLSVLfd2,    FALSE},
    {&TLohnCalcResult::NeugruendungBMGLSVSZ2,     FALSE},
    {&TLohnCalcResult::NeugruendungSVLfd2,        FALSE},
    {&TLohnCalcResult::NeugruendungSVSZ2,         FALSE},
    {&TLohnCalcResult::ArbeitsUeberlassungBetrag, FALSE},
};
// clang-format on

constexpr int SLOTS = 5;

// A following month is not limited by the 20 % cap of the month's own gross
// lines: a sum whose fifth no share can reach.
constexpr LONGLONG OHNE_20_PROZENT_GRENZE = 100000000000000000;

constexpr const char* TEXT_BESCHAEFTIGUNGSGRUPPE =
    "Zur Berechnung der Folgeabrechnung muss die Beschäftigungsgruppe für diesen Dienstnehmer gesetzt sein (z.B. "
    "mit Extras - mBGM-Umstellung)!";

// Slots 0 and 3 of the reductions: unemployment and pension insurance.
LONGLONG MinderungAVPV(const TLohnCalcResult& r)
{
    return r.AVMinderungLfd[0] + r.AVMinderungSZ[0] + r.AVMinderungLfd[3] + r.AVMinderungSZ[3];
}

// Every field of the list and every slot: ziel -= faktor x wert(quelle).
template <class Wert>
void Verschiebe(TLohnCalcResult& ziel, const TLohnCalcResult& quelle, LONG faktor, BOOL mitBrutto, Wert wert)
{
    for (const TGeteiltesFeld& f : g_GeteilteFelder)
        if (mitBrutto || !f.BruttoBasis)
            ziel.*f.Feld -= faktor * wert(quelle.*f.Feld);
    for (int s = 0; s < SLOTS; ++s) {
        ziel.AVMinderungLfd[s] -= faktor * wert(quelle.AVMinderungLfd[s]);
        ziel.AVMinderungSZ[s] -= faktor * wert(quelle.AVMinderungSZ[s]);
    }
}

}  // namespace

BOOL CLohnCalc::IstGeteilterMonat() const
{
    return (m_Res2.BMGLSVLfd != 0 || m_Res2.BMGLSVSZ != 0) && m_In.SVTage > 30;
}

void CLohnCalc::TeileFolgemonat(TLohnCalcResult& ziel, LONG tage, LONG faktor, BOOL final)
{
    const TLohnCalcResult& zweit = m_Res2;
    const LONG teiler = m_In.EntgeltanspruchTage;
    if (!final) {
        Verschiebe(ziel, zweit, faktor, TRUE, [&](LONGLONG wert) { return MulDiv(wert, tage, teiler); });
        ziel.NeugruendungSVGruppe1 = zweit.NeugruendungSVGruppe1;
        ziel.NeugruendungSVGruppe2 = zweit.NeugruendungSVGruppe2;
        ziel.ArbeitsUeberlassungGruppe = zweit.ArbeitsUeberlassungGruppe;
        return;
    }
    const LONGLONG v = MulDiv(zweit.SVGesamt - MinderungAVPV(zweit), tage, teiler);
    const LONGLONG f = faktor == 1 ? MinderungAVPV(zweit) - MinderungAVPV(ziel) : MinderungAVPV(ziel);
    ziel.EinbehalteneSV -= faktor * (f + v);
}

void CLohnCalc::BerechneFolgemonate(int teil)
{
    TLohnCalcResult& r = *m_pRes;
    const LONG tageDanach = static_cast<LONG>(m_In.SVTage) - 30;
    const int anzahl = (tageDanach + 29) / 30;
    if (m_In.EntgeltanspruchTage + m_In.LStTage != m_In.SVTage)
        m_In.EntgeltanspruchTage = static_cast<WORD>(m_In.SVTage - m_In.LStTage);
    if (m_pCarry && m_pCarry->Folgemonate.empty()) {
        m_pCarry->Anzahl = static_cast<WORD>(anzahl);
        m_pCarry->Folgemonate.resize(static_cast<size_t>(anzahl) + 1);
    }
    // The month keeps the shares of its own 30 days; the contributions of
    // the second record were never its own.
    if (teil == 0)
        TeileFolgemonat(r, tageDanach, 1, FALSE);

    const BOOL vor2019 = Jahr(m_In.Monat) < 2019;
    const LONG gruppe = m_In.SVGruppe;
    const WORD svTage = m_In.SVTage;
    LONGLONG einbehalten = 0;
    for (int k = 1; k <= anzahl; ++k) {
        const LONG tage = std::min<LONG>(30, tageDanach - 30 * (k - 1));
        CDateTime monat = m_In.Monat;
        monat.AddMonths(static_cast<WORD>(k));
        Setzen(monat);
        const BOOL ab2019 = Jahr(monat) >= 2019;
        if (ab2019 && vor2019) {
            if (m_In.Beschaeftigungsgruppe == 0)
                Refuse(TEXT_BESCHAEFTIGUNGSGRUPPE);
            m_In.SVGruppe = m_In.Beschaeftigungsgruppe;
        }
        if (m_pCarry && static_cast<size_t>(k) < m_pCarry->Folgemonate.size()) {
            TLohnCalcResult& folge = m_pCarry->Folgemonate[static_cast<size_t>(k)];
            std::memset(static_cast<void*>(&folge), 0, sizeof(folge));
            TeileFolgemonat(folge, tage, -1, FALSE);
            if (ab2019) {
                // The maximum base and the positions of a month of `tage`
                // days; the month's own SV days are put back below.
                m_In.SVTage = static_cast<WORD>(tage);
                BegrenzeHBGL(folge, folge);
                BerechneMBGMPositionen(folge, folge, TRUE);
                UebernehmeMBGMPositionen(folge, folge, OHNE_20_PROZENT_GRENZE);
                m_In.SVTage = svTage;
                einbehalten += folge.SVLfd;
            }
            TeileFolgemonat(folge, tage, -1, TRUE);
        }
        m_In.SVGruppe = gruppe;
    }
    Setzen(m_In.Monat);
    if (teil == 1 && !vor2019)
        r.EinbehalteneSV = einbehalten;
}

void CLohnCalc::AddiereFolgemonate(LONG faktor)
{
    TLohnCalcResult& r = *m_pRes;
    if (Jahr(m_In.Monat) < 2019) {
        const LONG tage = static_cast<LONG>(m_In.SVTage) - 30;
        const LONG teiler = static_cast<LONG>(m_In.SVTage) - m_In.LStTage;
        Verschiebe(r, m_Res2, faktor, FALSE, [&](LONGLONG wert) { return MulDiv(wert, tage, teiler); });
        return;
    }
    if (!m_pCarry)
        return;
    for (size_t k = 1; k < m_pCarry->Folgemonate.size(); ++k)
        Verschiebe(r, m_pCarry->Folgemonate[k], faktor, FALSE, [](LONGLONG wert) { return wert; });
}
