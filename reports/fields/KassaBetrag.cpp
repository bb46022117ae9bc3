/*
 * Splits what a list owes into an amount per group row (KassaGruppenBetrag) and amounts due once
 * (KassaListeZusatz); nBetrag leaves the surcharge out, which takes KassaZuschlagSatz on
 * nZuschlagBasis.
 */
#include "reports/fields/KassaBetrag.h"

#include "calc/BerDaten.h"
#include "reports/fields/ContributionRates.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "values/MulDiv.h"

LONG KassaZuschlagSatz(const CDateTime& period)
{
    return CBerDaten(period, FALSE).GetSVGrenzen().Rate8;
}

LONGLONG KassaGruppenBetrag(CDBData* pData, const CDateTime& period, BOOL bBefore2019)
{
    if (!bBefore2019)
        return ReadMoney(pData, "SummeSVComplete");
    return Percent64(ReadMoney(pData, "SummeBMGLSV"), GruppenSatz(ReadKey(pData, "SVGruppe"), period));
}

CKassaListeZusatz KassaListeZusatz(CDBData* pData, const CReportPairNode* pNode, bool bMarginal,
                                   const CDateTime& period, BOOL bBefore2019)
{
    CKassaListeZusatz z;
    // Set before the 2019 return because both regimes need the base; without a node it stays 0.
    z.nZuschlagBasis = bMarginal ? ReadMoney(pData, "SummeMV") : pNode ? pNode->nSum4 : 0;
    if (!bBefore2019)
        return z;
    for (const CUmlage& u : kUmlagen)
        z.nBetrag += Percent64(ReadMoney(pData, u.pszBasis), u.pRate(period));
    z.nBetrag += ReadMoney(pData, "SummeECardGebuehr") + ReadMoney(pData, "SummeAufloesungsAbgabeBetrag");
    // The marginal year's SummeMV is thus both amount and surcharge base, while a node's base,
    // nSum4, is not added here.
    if (bMarginal)
        z.nBetrag += ReadMoney(pData, "SummeMV");
    else if (pNode)
        z.nBetrag += pNode->nSum1 + pNode->nSum2 + pNode->nTotal;
    return z;
}
