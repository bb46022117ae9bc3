// CMainView: the fields of the request for an insurance number (export
// 65174, record "VS") for an employee who has none: the gender and country
// codes, the stored birth date, and a new reference that the employee's
// later messages quote once the insurer has answered.
#include "reports/MainView.h"

#include "db/DBData.h"
#include "forms/Staat.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"

#include <string_view>

BOOL CMainView::GetVSNrAnforderungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    if (AnswerGeschlecht(pRequest))
        return TRUE;
    CDBData* pData = pRequest->pData;
    const std::string_view name = pRequest->pszFieldName;
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "VS");
    if (name == "StaatExp") {
        const LONG nStaat = ReadKey(pData, "Staat");
        const char* pszIso3 = nStaat == EMPTY_LONG ? nullptr : CStaat().FindIso3(nStaat);
        return AnswerText(pRequest, pszIso3 ? pszIso3 : "");
    }
    if (name == "Referenz")
        return AnswerNewMeldungReferenz(pRequest, "VSNrAnf", "VS");
    if (name == "GeburtsdatumExp8")
        return AnswerText(pRequest, FormatGeburtsdatumExp8(pData, "SVNr", "Geburtsdatum", TRUE));
    return FALSE;
}
