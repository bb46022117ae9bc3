// CMainView: the fields of the annual declaration of the Vienna employer
// levy (65465), printed per establishment and Vienna tax account and
// written as "Dienstgeberabgabe.xml". A month's levy is its liable weeks
// at that month's weekly amount; the file's one element per group carries
// the group's whole levy, whose walk leaves the data on the group's last
// row.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

namespace {

// The levy of the row's month: its liable weeks at the month's weekly amount.
LONGLONG LevyOfRow(CDBData* pData)
{
    return CalcUBahnSt(ReadLong(pData, "WochenPflichtig"), ReadDate(pData, "Monat"), FALSE);
}

}  // namespace

BOOL CMainView::GetDienstgeberabgabeFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int nYear = pApp ? static_cast<int>(pApp->GetPeriod().m_nYear) : 0;
    const CDateTime closed = ReadDate(pData, "BetriebsEinstellung");
    // An empty closing date reads as the year 99.
    const bool bClosedInYear = closed.m_nYear == nYear;

    if (Is(pRequest, "MonatText"))
        return AnswerText(pRequest, ReadDate(pData, "Monat").FormatMonthName(TRUE));
    if (Is(pRequest, "MinMonat") || Is(pRequest, "MaxMonat"))
        return AnswerText(pRequest,
                          FormatSafe("%u", static_cast<unsigned>(ReadLong(pData, pRequest->pszFieldName))));
    if (Is(pRequest, "FirmaUID")) {
        std::string uid = ReadText(pData, "FirmaUID");
        for (size_t at = uid.find("ATU"); at != std::string::npos; at = uid.find("ATU", at))
            uid.erase(at, 3);
        return AnswerText(pRequest, uid);
    }
    if (Is(pRequest, "BetriebsEndeMonat"))
        return AnswerText(pRequest, bClosedInYear ? FormatSafe("%04u%02u", static_cast<unsigned>(closed.m_nYear),
                                                               static_cast<unsigned>(closed.m_nMonth))
                                                  : std::string());
    if (Is(pRequest, "BetriebOrFirma_Telefon"))
        return AnswerText(pRequest, ReadText(pData, IsColumnEmpty(pData, "BetriebTelefon") ? "FirmaTelefon"
                                                                                                 : "BetriebTelefon"));
    if (Is(pRequest, "BetrEinstellung"))
        return AnswerText(pRequest, bClosedInYear ? "J" : "N");
    if (Is(pRequest, "BetragMonat"))
        return AnswerMoney(pRequest, LevyOfRow(pData));
    if (Is(pRequest, "SummeBetrag")) {
        // The months of the group from this row on; then one row back, so
        // that the data stands on the group's last row.
        const LONG nGroup = ReadKey(pData, "ListeNr");
        LONGLONG nSum = 0;
        do {
            nSum += LevyOfRow(pData);
            if (!pData->MoveNext())
                return FALSE;
        } while (!pData->IsEOF() && ReadKey(pData, "ListeNr") == nGroup);
        if (!pData->MovePrev())
            return FALSE;
        return AnswerMoney(pRequest, nSum);
    }
    return FALSE;
}
