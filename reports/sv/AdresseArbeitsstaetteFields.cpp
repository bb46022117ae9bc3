// The fields of the workplace addresses: the reports of the workplaces to
// the social insurance and the workplace part of the combined wage slip.
#include "reports/sv/Lohnzettel.h"

#include "app/QDLohnApp.h"
#include "reports/MainView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

#include <string_view>

namespace {

std::string MonthAdresseArbeitsstaetteFields(const CDateTime& date)
{
    return FormatSafe("%02u", static_cast<unsigned>(date.m_nMonth));
}

// The month of the date when it lies in the year, else the fallback.
std::string MonthInYear(CDBData* pData, const char* pszColumn, int nYear, const char* pszFallback)
{
    const CDateTime date = ReadDate(pData, pszColumn);
    return !IsColumnEmpty(pData, pszColumn) && date.m_nYear == nYear ? MonthAdresseArbeitsstaetteFields(date) : std::string(pszFallback);
}

}  // namespace

BOOL GetAdresseArbeitsstaetteFieldValue(CMainView& view, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : 0;
    const std::string_view name = pRequest->pszFieldName;

    if (name == "SVNrExp")
        return AnswerText(pRequest, ReadText(pData, "SVNr").substr(0, 4));
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, FormatGeburtsdatumExp6(pData, "SVNr", "Geburtsdatum"));
    if (name == "MonatVon")
        return AnswerText(pRequest, MonthInYear(pData, "Eintritt", nYear, "01"));
    if (name == "MonatBis")
        return AnswerText(pRequest, MonthInYear(pData, "Austritt", nYear, "12"));
    if (name == "Beitragsjahr")
        return AnswerText(pRequest, std::to_string(nYear));
    if (name == "Austellungsdatum") {
        const CDateTime today = view.GetReportTime();
        return AnswerText(pRequest, FormatSafe("%02u%02u%04u", static_cast<unsigned>(today.m_nDay),
                                               static_cast<unsigned>(today.m_nMonth),
                                               static_cast<unsigned>(today.m_nYear)));
    }
    return FALSE;
}
