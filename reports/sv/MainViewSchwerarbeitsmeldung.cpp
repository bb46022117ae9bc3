// CMainView: the fields of the heavy-labour report (export 65334, record
// "65") and its cancellation (65333, "66"): one record per employee with the
// heavy-labour periods of the payroll year, up to 26 a record. The periods
// come as rows of one employee after the other; the field "Taetigkeiten"
// reads ahead over the employee's rows and leaves the cursor on the last
// one it used, so that the export's next move reaches the first period not
// yet sent, which then starts a further record of the same employee.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

#include <string_view>

namespace {

// The periods of a record.
constexpr int kTaetigkeitenJeSatz = 26;

unsigned UMainViewSchwerarbeitsmeldung(int nValue)
{
    return static_cast<unsigned>(nValue);
}

}  // namespace

BOOL CMainView::GetSchwerarbeitsmeldungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    CDBData* pData = pRequest->pData;
    const std::string_view name = pRequest->pszFieldName;
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "SM");
    if (name == "SVNrExp")
        return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr"));
    if (name == "GeburtsdatumExp14")
        return AnswerText(pRequest, FormatSVNrGeburtsdatum14(pData, "SVNr", "Geburtsdatum"));
    if (name == "Taetigkeitsjahr") {
        const CQDLohnApp* pApp = GetQDLohnApp();
        return AnswerText(pRequest, pApp ? FormatSafe("%d", pApp->GetPeriod().m_nYear) : std::string());
    }
    if (name == "Taetigkeiten") {
        std::string taetigkeiten;
        if (!MergeSchwerarbeitszeiten(pData, taetigkeiten))
            return FALSE;
        return AnswerText(pRequest, taetigkeiten);
    }
    return FALSE;
}

BOOL CMainView::MergeSchwerarbeitszeiten(CDBData* pData, std::string& taetigkeiten)
{
    taetigkeiten.clear();
    const LONG nDienstnehmer = ReadKey(pData, "DienstnehmerNr");
    for (int nCount = 1; !pData->IsEOF() && ReadKey(pData, "DienstnehmerNr") == nDienstnehmer &&
                         nCount <= kTaetigkeitenJeSatz;
         ++nCount) {
        const CDateTime von = ReadDate(pData, "TaetigkeitVon");
        const CDateTime bis = ReadDate(pData, "TaetigkeitBis");
        taetigkeiten += FormatSafe("%02u%02u%02u%02u%02u", UMainViewSchwerarbeitsmeldung(ReadLong(pData, "TaetigkeitArt")), UMainViewSchwerarbeitsmeldung(von.m_nDay),
                                   UMainViewSchwerarbeitsmeldung(von.m_nMonth), UMainViewSchwerarbeitsmeldung(bis.m_nDay), UMainViewSchwerarbeitsmeldung(bis.m_nMonth));
        if (!pData->MoveNext())
            return FALSE;
    }
    // Back onto the last period used.
    return pData->IsEOF() ? pData->MoveLast() : pData->MovePrev();
}
