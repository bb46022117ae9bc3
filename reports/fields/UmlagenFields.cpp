// The union fees and the works-council levy the employer deducts and passes
// on: the works-council settlements per establishment and employee kind
// with their heading, and the texts of the payments to a union or a works
// council. Both families answer the same fields from their own columns and
// literals, listed once in a family table; every other name goes to the
// frame of the payment files.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/PaymentFile.h"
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
    CPaymentAccounts accounts;
};

const CLevyFamily kGewerkschaft = {"SummeGWB",
                                   "SummeGWB00",
                                   "GewerkschaftBezeichnung",
                                   "GewerkschaftZahlungsreferenz",
                                   "GEWERKSCHAFT",
                                   {"Gewerkschaft", "GewerkschaftSEPAIBAN", "GewerkschaftSEPAIBAN",
                                    "GewerkschaftSEPABIC", "GewerkschaftSEPABIC", "SEPAIBAN", "SEPABIC"}};
const CLevyFamily kBetriebsrat = {"SummeBRU",
                                  "SummeBRU00",
                                  "BetriebsratBezeichnung",
                                  "BetriebsratZahlungsreferenz",
                                  "BETRIEBSRAT",
                                  {"Betrieb", "BetriebsratSEPAIBAN", "BetriebsratSEPAIBAN", "BetriebsratSEPABIC",
                                   "BetriebsratSEPABIC", "SEPAIBAN", "SEPABIC"}};

// The union's payments, and the works council's settlements and payments;
// the printed settlements' blocks carry a heading.
constexpr WORD kGewerkschaftIds[] = {65230};
constexpr WORD kBetriebsratIds[] = {65239, 65314, 65512};
constexpr WORD kBetriebsratAbrechnung = 65512;
constexpr WORD kBetriebsratAbrListe = 65314;

// One field of a payment: the family, its row's amount, and the texts of
// the payroll month (`text1` the remittance line, `kundendaten` the
// customer data when the payee has no reference).
struct CLevyCall {
    const CLevyFamily& family;
    CDBData* pData;
    LONGLONG amount;
    std::string text1;
    std::string kundendaten;
};

BOOL AnswerEmptyLevyText(REPORTFIELDREQUEST* pRequest, const CLevyCall&)
{
    return AnswerText(pRequest, "");
}

BOOL AnswerLevyAmount(REPORTFIELDREQUEST* pRequest, const CLevyCall& c)
{
    return AnswerMoney(pRequest, c.amount);
}

// The fields both families answer alike.
// clang-format off
const CFieldFunction<const CLevyCall&> kLevyFields[] = {
    {"Text",           AnswerEmptyLevyText},
    {"Text3",          AnswerEmptyLevyText},
    {"Text4",          AnswerEmptyLevyText},
    {"Text5",          AnswerEmptyLevyText},
    {"Text1",          [](REPORTFIELDREQUEST* pRequest, const CLevyCall& c) { return AnswerText(pRequest, c.text1); }},
    {"DelimiterText1", [](REPORTFIELDREQUEST* pRequest, const CLevyCall&) { return AnswerText(pRequest, ":"); }},
    {"Text2",          [](REPORTFIELDREQUEST* pRequest, const CLevyCall& c) {
         return AnswerText(pRequest, "Referenz: " + ReadText(c.pData, c.family.pszReferenz)); }},
    {"Beguenstigter",  [](REPORTFIELDREQUEST* pRequest, const CLevyCall& c) {
         return AnswerText(pRequest, ReadText(c.pData, c.family.pszBeguenstigter)); }},
    {"Betrag",         AnswerLevyAmount},
    {"SummeBetrag",    AnswerLevyAmount},
    {"KundenReferenz", [](REPORTFIELDREQUEST* pRequest, const CLevyCall& c) { return AnswerText(pRequest, c.family.pszKundenReferenz); }},
    {"Kundendaten",    [](REPORTFIELDREQUEST* pRequest, const CLevyCall& c) {
         const std::string reference = ReadText(c.pData, c.family.pszReferenz);
         return AnswerText(pRequest, reference.empty() ? c.kundendaten : reference); }},
};
// clang-format on

// A field of a payment; every name the families do not answer goes to the
// frame of the payment files.
BOOL AnswerLevyField(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CLevyCall& call)
{
    if (Is(pRequest, call.family.pszAmountLine))
        return AnswerText(pRequest, FormatAmountLine(call.amount));
    if (const auto* pField = FindFieldName(kLevyFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, call);
    return AnswerPaymentAccount(ctx, pRequest, call.family.accounts);
}

// The group start: the first group of a run states the sum and the number
// of all payments in the transfer file's header.
BOOL StartLevyGroup(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CLevyFamily& family)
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
    return CountPaymentFile(ctx, pRequest, nullptr, &nSum, &nCount);
}

unsigned MonthOfUmlage(const CDateTime& month)
{
    return static_cast<unsigned>(month.m_nMonth);
}

unsigned YearOfUmlage(const CDateTime& month)
{
    return static_cast<unsigned>(month.m_nYear);
}

BOOL AnswerGewerkschaft(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (bMode)
        return StartLevyGroup(ctx, pRequest, kGewerkschaft);
    const CDateTime month = ctx.Period();
    const std::string text = FormatSafe("Gewerkschaftsbeitrag %02u/%04u", MonthOfUmlage(month), YearOfUmlage(month));
    return AnswerLevyField(ctx, pRequest,
                           {kGewerkschaft, pRequest->pData, ReadMoney(pRequest->pData, kGewerkschaft.pszAmount), text,
                            text});
}

BOOL AnswerBetriebsrat(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (bMode)
        return StartLevyGroup(ctx, pRequest, kBetriebsrat);
    CDBData* pData = pRequest->pData;
    const CDateTime month = ctx.Period();
    const std::string art = ReadText(pData, "Art");
    if (Is(pRequest, "Ueberschrift")) {
        const WORD nId = pData->GetTableId();
        if (nId != kBetriebsratAbrechnung && nId != kBetriebsratAbrListe)
            return AnswerText(pRequest, "");
        return AnswerText(pRequest, "Betriebsratsabrechnung " + art + " für " + month.FormatMonthName(TRUE));
    }
    return AnswerLevyField(ctx, pRequest,
                           {kBetriebsrat, pData, ReadMoney(pData, kBetriebsrat.pszAmount),
                            FormatSafe("Betriebsratsumlage %s %02u/%04u", art.c_str(), MonthOfUmlage(month),
                                       YearOfUmlage(month)),
                            FormatSafe("Betriebsratsumlage %04u-%02u", YearOfUmlage(month), MonthOfUmlage(month))});
}

}  // namespace

void RegisterUmlagenFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{std::begin(kGewerkschaftIds), std::end(kGewerkschaftIds)}, AnswerGewerkschaft, nullptr, "AnswerGewerkschaft"},
        {{std::begin(kBetriebsratIds), std::end(kBetriebsratIds)}, AnswerBetriebsrat, nullptr, "AnswerBetriebsrat"},
    };
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{std::begin(kGewerkschaftIds), std::end(kGewerkschaftIds)}, nullptr, AnswerGewerkschaft, "AnswerGewerkschaft"},
        {{std::begin(kBetriebsratIds), std::end(kBetriebsratIds)}, nullptr, AnswerBetriebsrat, "AnswerBetriebsrat"},
    };
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
