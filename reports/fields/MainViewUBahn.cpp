// The U-Bahn tax settlement: per establishment and number of weeks the
// records of workplaces in Vienna, the liable weeks and their tax at the
// weekly amount of the payroll month; the detailed list marks the records
// that a retro-calculation of the month replaced.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

// The municipality's account, and the one its settings pay it from.
const CMainView::CPaymentAccounts kMainViewUBahnMunicipalityAccounts = {
    "Gemeinde", "GemeindeSEPAIBAN", "GemeindeSEPAIBAN", "GemeindeSEPABIC", "GemeindeSEPABIC", "SEPAIBAN", "SEPABIC"};

}  // namespace

BOOL CMainView::GetUBahnStFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime month = pApp ? pApp->GetPeriod() : CDateTime();
    const auto Tax = [pData, &month] { return CalcUBahnSt(ReadLong(pData, "SummeWochenPflichtig"), month, FALSE); };
    if (bMode) {
        // The first group of a run states every municipality's payment in
        // the transfer file's header: one transfer each.
        LONGLONG nSum = Tax();
        DWORD nCount = 1;
        if (pRequest->bPass) {
            nSum = 0;
            nCount = 0;
            for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
                if (!ok)
                    return FALSE;
                nSum += Tax();
                ++nCount;
            }
            if (!pData->MoveFirst())
                return FALSE;
        }
        return GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, &nSum, &nCount);
    }
    const char* pszName = pRequest->pszFieldName;
    const auto is = [pszName](const char* pszField) { return std::strcmp(pszName, pszField) == 0; };
    const auto answer = [pRequest](CType* pValue) {
        pRequest->SetValue(pValue);
        return TRUE;
    };

    if (is("WochenText")) {
        const LONG weeks = ReadLong(pData, "WochenUBahnSt");
        return answer(new CText(FormatSafe("%u Woche%s", static_cast<unsigned>(weeks), weeks == 1 ? "" : "n")));
    }
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;
    if (is("AufrollungText"))
        return answer(new CText(ReadFlag(pData, "Aufrollung") ? " (Aufr.)" : ""));
    if (is("Satz"))
        return answer(new CMoney(GetUBahnStWeeklyAt(month, FALSE)));
    if (is("WochenBetrag"))
        return answer(new CMoney(CalcUBahnSt(ReadLong(pData, "WochenPflichtig"), month, FALSE)));
    if (is("Text1"))
        return answer(new CText(FormatSafe("U-Bahnsteuer %02u/%04u", static_cast<unsigned>(month.m_nMonth),
                                           static_cast<unsigned>(month.m_nYear))));
    if (is("DelimiterText1"))
        return answer(new CText(":"));
    if (is("Text2"))
        return answer(new CText("KontoNr: " + ReadText(pData, "GemeindeNummer")));
    if (is("DelimiterText2") || is("Text3") || is("DelimiterText3") || is("Text4") || is("DelimiterText4") ||
        is("Text5"))
        return answer(new CText(""));
    if (is("Beguenstigter"))
        return answer(new CText(ReadText(pData, "GemeindeBezeichnung")));
    if (is("Betrag") || is("SummeBetrag"))
        return answer(new CMoney(Tax()));
    if (is("Betrag00"))
        return answer(new CText(FormatAmountLine(Tax())));
    if (is("KundenReferenz"))
        return answer(new CText("GEMEINDE-U"));
    if (is("Kundendaten")) {
        const std::string date = month.FormatDate();
        return answer(new CText(ReadText(pData, "GemeindeNummer") + date.substr(3, 2) +
                                date.substr(date.size() - 4)));
    }
    return GetPaymentAccountFieldValue(pRequest, kMainViewUBahnMunicipalityAccounts);
}
