// The U-Bahn tax settlement: per establishment and number of weeks the
// records of workplaces in Vienna, the liable weeks and their tax at the
// weekly amount of the payroll month, and the texts of the payment to the
// municipality; every other name goes to the frame of the payment files.
// The detailed list marks the records that a retro-calculation of the
// month replaced.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

namespace {

// The settlement and its payments (a group start each), and the detailed
// lists.
constexpr WORD kUBahnStPaymentIds[] = {65275, 65427};
constexpr WORD kUBahnStIds[] = {65275, 65427, 65458, 65466};

// The municipality's account, and the one its settings pay it from.
const CPaymentAccounts kUBahnMunicipalityAccounts = {
    "Gemeinde", "GemeindeSEPAIBAN", "GemeindeSEPAIBAN", "GemeindeSEPABIC", "GemeindeSEPABIC", "SEPAIBAN", "SEPABIC"};

// The tax of the row's liable weeks in the payroll month.
LONGLONG UBahnStOfRow(CDBData* pData, const CDateTime& month)
{
    return CalcUBahnSt(ReadLong(pData, "SummeWochenPflichtig"), month, FALSE);
}

BOOL AnswerEmptyUBahnText(REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime&)
{
    return AnswerText(pRequest, "");
}

BOOL AnswerUBahnStAmount(REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month)
{
    return AnswerMoney(pRequest, UBahnStOfRow(pData, month));
}

// clang-format off
const CFieldFunction<CDBData*, const CDateTime&> kUBahnStFields[] = {
    {"WochenText",     [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime&) {
         const LONG weeks = ReadLong(pData, "WochenUBahnSt");
         return AnswerText(pRequest, FormatSafe("%u Woche%s", static_cast<unsigned>(weeks), weeks == 1 ? "" : "n")); }},
    {"AufrollungText", [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime&) {
         return AnswerText(pRequest, ReadFlag(pData, "Aufrollung") ? " (Aufr.)" : ""); }},
    {"Satz",           [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime& month) {
         return AnswerMoney(pRequest, GetUBahnStWeeklyAt(month, FALSE)); }},
    {"WochenBetrag",   [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         return AnswerMoney(pRequest, CalcUBahnSt(ReadLong(pData, "WochenPflichtig"), month, FALSE)); }},
    {"Text1",          [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime& month) {
         return AnswerText(pRequest, FormatSafe("U-Bahnsteuer %02u/%04u", static_cast<unsigned>(month.m_nMonth),
                                                static_cast<unsigned>(month.m_nYear))); }},
    {"DelimiterText1", [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime&) { return AnswerText(pRequest, ":"); }},
    {"Text2",          [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime&) {
         return AnswerText(pRequest, "KontoNr: " + ReadText(pData, "GemeindeNummer")); }},
    {"DelimiterText2", AnswerEmptyUBahnText},
    {"Text3",          AnswerEmptyUBahnText},
    {"DelimiterText3", AnswerEmptyUBahnText},
    {"Text4",          AnswerEmptyUBahnText},
    {"DelimiterText4", AnswerEmptyUBahnText},
    {"Text5",          AnswerEmptyUBahnText},
    {"Beguenstigter",  [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime&) {
         return AnswerText(pRequest, ReadText(pData, "GemeindeBezeichnung")); }},
    {"Betrag",         AnswerUBahnStAmount},
    {"SummeBetrag",    AnswerUBahnStAmount},
    {"Betrag00",       [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         return AnswerText(pRequest, FormatAmountLine(UBahnStOfRow(pData, month))); }},
    {"KundenReferenz", [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime&) { return AnswerText(pRequest, "GEMEINDE-U"); }},
    {"Kundendaten",    [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         const std::string date = month.FormatDate();
         return AnswerText(pRequest, ReadText(pData, "GemeindeNummer") + date.substr(3, 2) + date.substr(date.size() - 4)); }},
};
// clang-format on

BOOL AnswerUBahnSt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CDateTime month = ctx.Period();
    if (bMode) {
        // The first group of a run states every municipality's payment in
        // the transfer file's header: one transfer each.
        LONGLONG nSum = UBahnStOfRow(pData, month);
        DWORD nCount = 1;
        if (pRequest->bPass) {
            nSum = 0;
            nCount = 0;
            for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
                if (!ok)
                    return FALSE;
                nSum += UBahnStOfRow(pData, month);
                ++nCount;
            }
            if (!pData->MoveFirst())
                return FALSE;
        }
        return CountPaymentFile(ctx, pRequest, nullptr, &nSum, &nCount);
    }
    if (const auto* pField = FindFieldName(kUBahnStFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, pData, month);
    return AnswerPaymentAccount(ctx, pRequest, kUBahnMunicipalityAccounts);
}

}  // namespace

void RegisterUBahnStFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{std::begin(kUBahnStPaymentIds), std::end(kUBahnStPaymentIds)}, AnswerUBahnSt, nullptr, "AnswerUBahnSt"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{std::begin(kUBahnStIds), std::end(kUBahnStIds)}, nullptr, AnswerUBahnSt, "AnswerUBahnSt"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
