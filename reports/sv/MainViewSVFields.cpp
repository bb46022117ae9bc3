// CMainView: the shared services of the social-insurance outputs, as the
// view's members: the message-reference store on the open file, the blanks
// an export removes, and the employee's street line of the payment rows.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "document/MainDoc.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"

BOOL CMainView::SaveMeldungReferenz(REPORTFIELDREQUEST* pRequest, const CDateTime& when, const std::string& typ,
                                    const std::string& referenz)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    return pData && ::SaveMeldungReferenz(pData->GetDatabase(), ReadKey(pData, "DienstnehmerNr"),
                                          ReadKey(pData, "EinAustrittNr"), when, typ, referenz);
}

BOOL CMainView::FindMeldungReferenz(const std::string& typ, std::string& referenz, LONG nDienstnehmerNr,
                                    LONG nEinAustrittNr)
{
    return ::FindMeldungReferenz(m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr, typ, referenz, nDienstnehmerNr,
                                 nEinAustrittNr);
}

std::string CMainView::RemoveBlanksIfExport(const std::string& text) const
{
    return GetCurrentExport() ? RemoveBlanks(text) : text;
}

std::string CMainView::GetDienstnehmerStrasseFieldValue(CDBData* pData)
{
    return FormatStreetLine(pData, "DienstnehmerStrasse", "DienstnehmerHausnummer", "DienstnehmerStockTuer");
}
