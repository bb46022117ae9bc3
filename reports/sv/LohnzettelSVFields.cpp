// The fields of the social-insurance wage slip (contribution bases, up to
// 2018): the running number of the run, the months of the period and of the
// severance-fund period, the codes of the employment and the marks.
#include "reports/sv/Lohnzettel.h"

#include "app/QDLohnApp.h"
#include "reports/MainView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/PersonFields.h"
#include "reports/fields/ReportRow.h"
#include "reports/sv/SVFieldFormats.h"
#include "values/FormatSafe.h"

#include <string_view>

namespace {

std::string MonthLohnzettelSVFields(const CDateTime& date)
{
    return FormatSafe("%02u", static_cast<unsigned>(date.m_nMonth));
}

int MonthIndex(const CDateTime& d)
{
    return d.m_nYear * 12 + d.m_nMonth;
}

// The months of the severance-fund period: from its start (January when it
// began in an earlier year) to its end (December when it is open or ends
// later); without contributions or with an end before its start, the
// fields of the file say "00" and the printed ones nothing.
BOOL AnswerMVMonth(REPORTFIELDREQUEST* pRequest, int nYear)
{
    CDBData* pData = pRequest->pData;
    const std::string_view name = pRequest->pszFieldName;
    const bool bVon = name.starts_with("MVVonMonat");
    const bool bHasVon = !IsColumnEmpty(pData, "MVVon");
    const bool bHasBis = !IsColumnEmpty(pData, "MVBis");
    const CDateTime von = ReadDate(pData, "MVVon");
    const CDateTime bis = ReadDate(pData, "MVBis");
    if (ReadMoney(pData, "SummeMVSV") != 0 && bHasVon && (!bHasBis || MonthIndex(bis) >= MonthIndex(von))) {
        if (bVon)
            return AnswerText(pRequest, von.m_nYear < nYear ? "01" : MonthLohnzettelSVFields(von));
        return AnswerText(pRequest, !bHasBis || bis.m_nYear > nYear ? "12" : MonthLohnzettelSVFields(bis));
    }
    return AnswerText(pRequest, name == "MVVonMonat" || name == "MVBisMonat" ? "" : "00");
}

}  // namespace

BOOL GetLohnzettelSVFieldValue(LONG& nRunningNumber, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest) {
        nRunningNumber = 1;
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? pApp->GetPeriod().m_nYear : 0;
    const std::string_view name = pRequest->pszFieldName;

    if (name == "Nr")
        return AnswerText(pRequest, std::to_string(nRunningNumber++));
    if (name == "GeringfuegigTextKurz")
        return AnswerText(pRequest, ReadFlag(pData, "Geringfuegig") ? "GF. Besch." : "");
    if (name == "StrasseExp")
        return AnswerText(pRequest, FormatStrasseExp(pData));
    // The months of the period: "VonMonat", "BisMonat", and with "00" for none.
    if (name == "VonMonat" || name == "BisMonat" || name == "VonMonat00" || name == "BisMonat00") {
        const char* pszColumn = name.starts_with("Von") ? "Von" : "Bis";
        if (IsColumnEmpty(pData, pszColumn))
            return AnswerText(pRequest, name.size() == 8 ? "" : "00");
        return AnswerText(pRequest, MonthLohnzettelSVFields(ReadDate(pData, pszColumn)));
    }
    if (name.starts_with("MVVonMonat") || name.starts_with("MVBisMonat"))
        return AnswerMVMonth(pRequest, nYear);
    if (name == "Verarbeitung")
        return AnswerText(pRequest, "BG");
    if (name == "GeburtsdatumExp6")
        return AnswerText(pRequest, FormatGeburtsdatumExp6(pData, "SVNr", "Geburtsdatum"));
    if (name == "ArbeiterAngestellter") {
        const bool bAngestellter = ReadFlag(pData, "Angestellter");
        if (ReadFlag(pData, "Geringfuegig"))
            return AnswerText(pRequest, bAngestellter ? "8" : "7");
        return AnswerText(pRequest, bAngestellter ? "5" : "1");
    }
    if (name == "SZKennzeichen")
        return AnswerText(pRequest, ReadFlag(pData, "SZAnspruch") ? "J" : "N");
    if (name == "FallweiseRep" || name == "GeringfuegigKuerzerRep") {
        if (!pApp || !pApp->IsPayrollMonthFrom2017())
            return AnswerText(pRequest, "-");
        return AnswerText(pRequest, ReadFlag(pData, name == "FallweiseRep" ? "Fallweise" : "GeringfuegigKuerzer") ? "J" : "N");
    }
    if (name == "SVNrExp")
        return AnswerText(pRequest, GetSVNrSerial(pRequest, "SVNr"));
    return FALSE;
}
