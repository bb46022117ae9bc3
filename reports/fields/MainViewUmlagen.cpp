// The union fees and the works-council levy the employer deducts and passes
// on: the works-council settlements per establishment and employee kind
// with their heading, and the texts of the payments to a union or a works
// council. Both providers answer the same fields from their own columns and
// literals, listed once in a family table.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

#include <string>

namespace {

// What tells the union's payments from the works council's.
struct CLevyFamily {
    const char* pszAmount;         // the row's amount column
    const char* pszAmountLine;     // the slip's amount line
    const char* pszBeguenstigter;  // the payee's name column
    const char* pszReferenz;       // the payee's payment reference column
    const char* pszKundenReferenz;
    CMainView::CPaymentAccounts accounts;
};

const CLevyFamily kGewerkschaft = {"SummeGWB", "SummeGWB00", "GewerkschaftBezeichnung",
                                   "GewerkschaftZahlungsreferenz", "GEWERKSCHAFT",
                                   {"Gewerkschaft", "GewerkschaftSEPAIBAN", "GewerkschaftSEPAIBAN",
                                    "GewerkschaftSEPABIC", "GewerkschaftSEPABIC", "SEPAIBAN", "SEPABIC"}};
const CLevyFamily kBetriebsrat = {"SummeBRU", "SummeBRU00", "BetriebsratBezeichnung",
                                  "BetriebsratZahlungsreferenz", "BETRIEBSRAT",
                                  {"Betrieb", "BetriebsratSEPAIBAN", "BetriebsratSEPAIBAN", "BetriebsratSEPABIC",
                                   "BetriebsratSEPABIC", "SEPAIBAN", "SEPABIC"}};

// The printed works-council settlements, whose blocks carry a heading.
constexpr WORD kBetriebsratAbrechnung = 65512;
constexpr WORD kBetriebsratAbrListe = 65314;

CDateTime PayrollMonth()
{
    const CQDLohnApp* pApp = GetQDLohnApp();
    return pApp ? pApp->GetPeriod() : CDateTime();
}

unsigned MonthUmlagen(const CDateTime& month)
{
    return static_cast<unsigned>(month.m_nMonth);
}

unsigned Year(const CDateTime& month)
{
    return static_cast<unsigned>(month.m_nYear);
}

// The fields both families answer alike; `text1` and `kundendaten` are the
// family's texts of the payroll month. FALSE: not a field of the family.
BOOL AnswerLevyField(CMainView& view, REPORTFIELDREQUEST* pRequest, const CLevyFamily& family,
                     const std::string& text1, const std::string& kundendaten)
{
    CDBData* pData = pRequest->pData;
    const LONGLONG amount = ReadMoney(pData, family.pszAmount);
    if (Is(pRequest, family.pszAmountLine))
        return AnswerText(pRequest, CMainView::FormatAmountLine(amount));
    if (Is(pRequest, "Text") || Is(pRequest, "Text3") || Is(pRequest, "Text4") || Is(pRequest, "Text5"))
        return AnswerText(pRequest, "");
    if (Is(pRequest, "Text1"))
        return AnswerText(pRequest, text1);
    if (Is(pRequest, "DelimiterText1"))
        return AnswerText(pRequest, ":");
    if (Is(pRequest, "Text2"))
        return AnswerText(pRequest, "Referenz: " + ReadText(pData, family.pszReferenz));
    if (Is(pRequest, "Beguenstigter"))
        return AnswerText(pRequest, ReadText(pData, family.pszBeguenstigter));
    if (Is(pRequest, "Betrag") || Is(pRequest, "SummeBetrag"))
        return AnswerMoney(pRequest, amount);
    if (Is(pRequest, "KundenReferenz"))
        return AnswerText(pRequest, family.pszKundenReferenz);
    if (Is(pRequest, "Kundendaten")) {
        const std::string reference = ReadText(pData, family.pszReferenz);
        return AnswerText(pRequest, reference.empty() ? kundendaten : reference);
    }
    return view.GetPaymentAccountFieldValue(pRequest, family.accounts);
}

// The group start: the first group of a run states the sum and the number
// of all payments in the transfer file's header.
BOOL StartLevyGroup(CMainView& view, REPORTFIELDREQUEST* pRequest, const CLevyFamily& family)
{
    CDBData* pData = pRequest->pData;
    LONGLONG nSum = 0;
    DWORD nCount = 0;
    if (pRequest->bPass) {
        for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
            if (!ok)
                return FALSE;
            nSum += ReadMoney(pData, family.pszAmount);
            ++nCount;
        }
        if (!pData->MoveFirst())
            return FALSE;
    }
    return view.GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, &nSum, &nCount);
}

}  // namespace

BOOL CMainView::GetGewerkschaftFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (bMode)
        return StartLevyGroup(*this, pRequest, kGewerkschaft);
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;
    const CDateTime month = PayrollMonth();
    const std::string text = FormatSafe("Gewerkschaftsbeitrag %02u/%04u", MonthUmlagen(month), Year(month));
    return AnswerLevyField(*this, pRequest, kGewerkschaft, text, text);
}

BOOL CMainView::GetBetriebsratFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (bMode)
        return StartLevyGroup(*this, pRequest, kBetriebsrat);
    CDBData* pData = pRequest->pData;
    const CDateTime month = PayrollMonth();
    const std::string art = ReadText(pData, "Art");
    if (Is(pRequest, "Ueberschrift")) {
        const WORD nId = pData->GetTableId();
        if (nId != kBetriebsratAbrechnung && nId != kBetriebsratAbrListe)
            return AnswerText(pRequest, "");
        return AnswerText(pRequest, "Betriebsratsabrechnung " + art + " für " + month.FormatMonthName(TRUE));
    }
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;
    return AnswerLevyField(*this, pRequest, kBetriebsrat,
                           FormatSafe("Betriebsratsumlage %s %02u/%04u", art.c_str(), MonthUmlagen(month), Year(month)),
                           FormatSafe("Betriebsratsumlage %04u-%02u", Year(month), MonthUmlagen(month)));
}
