// CMainView: the fields of the message of an insured person's address
// (export 65192, record "AV"): the insurance number's serial, the birth date
// it carries and a new reference of the message.
#include "reports/MainView.h"

#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/sv/SVFieldFormats.h"

#include <string_view>

BOOL CMainView::GetAdresseVersicherterFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    const std::string_view name = pRequest->pszFieldName;
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "AV");
    if (name == "Referenz")
        return AnswerNewMeldungReferenz(pRequest, "AdrVers", "AV");
    if (name == "SVNrExp")
        return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr"));
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, FormatGeburtsdatumExp6(pRequest->pData, "SVNr", "Geburtsdatum"));
    return FALSE;
}
