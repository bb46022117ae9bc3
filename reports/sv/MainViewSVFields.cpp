// CMainView: the shared services of the social-insurance outputs, as the
// view's members: the message-reference store on the open file, the new
// reference of a message stored as it is sent, the blanks an export removes,
// and the employee's street line of the payment rows.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "document/MainDoc.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/MeldungReferenz.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

BOOL CMainView::SaveMeldungReferenz(REPORTFIELDREQUEST* pRequest, const CDateTime& when, const std::string& typ,
                                    const std::string& referenz)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    // The messages of no entry or exit come from rows without one.
    const LONG nEinAustrittNr = IsMeldungTypOhneEinAustritt(typ) ? EMPTY_LONG : ReadKey(pData, "EinAustrittNr");
    return ::SaveMeldungReferenz(pData->GetDatabase(), ReadKey(pData, "DienstnehmerNr"), nEinAustrittNr, when, typ,
                                 referenz);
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

BOOL CMainView::AnswerNewMeldungReferenz(REPORTFIELDREQUEST* pRequest, const char* pszPrefix, const std::string& typ)
{
    const CDateTime now = ReportClock().Now();
    const long nDienstnehmer = ReadKey(pRequest->pData, "DienstnehmerNr");
    const std::string referenz =
        FormatSafe("%s_%04u-%02u-%02uT%02u:%02u:%02u_%ld", pszPrefix, static_cast<unsigned>(now.m_nYear),
                   static_cast<unsigned>(now.m_nMonth), static_cast<unsigned>(now.m_nDay),
                   static_cast<unsigned>(now.m_nHour), static_cast<unsigned>(now.m_nMinute),
                   static_cast<unsigned>(now.m_nSecond), nDienstnehmer);
    return SaveMeldungReferenz(pRequest, now, typ, referenz) && AnswerText(pRequest, referenz);
}
