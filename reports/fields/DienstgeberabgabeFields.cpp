// The fields of the annual declaration of the Vienna employer
// levy (65465), printed per establishment and Vienna tax account and
// written as "Dienstgeberabgabe.xml". A month's levy is its liable weeks
// at that month's weekly amount; the file's one element per group carries
// the group's whole levy, whose walk leaves the data on the group's last
// row.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"

namespace {

// The levy of the row's month: its liable weeks at the month's weekly amount.
LONGLONG LevyOfRow(CDBData* pData)
{
    return CalcUBahnSt(ReadLong(pData, "WochenPflichtig"), ReadDate(pData, "Monat"), FALSE);
}

// Whether the establishment closed in the period's year; an empty closing
// date reads as the year 99.
bool IsClosedInYear(const CFieldContext& ctx, CDBData* pData)
{
    const int nYear = ctx.pApp ? static_cast<int>(ctx.Period().m_nYear) : 0;
    return ReadDate(pData, "BetriebsEinstellung").m_nYear == nYear;
}

// The months of the group from this row on; then one row back, so that the
// data stands on the group's last row.
BOOL AnswerGroupSum(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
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

BOOL AnswerMonthNumber(REPORTFIELDREQUEST* pRequest, const CFieldContext&)
{
    return AnswerText(pRequest,
                      FormatSafe("%u", static_cast<unsigned>(ReadLong(pRequest->pData, pRequest->pszFieldName))));
}

// clang-format off
constexpr CFieldFunction<const CFieldContext&> kDienstgeberabgabeFields[] = {
    {"MonatText", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerText(pRequest, ReadDate(pRequest->pData, "Monat").FormatMonthName(TRUE)); }},
    {"MinMonat", AnswerMonthNumber},
    {"MaxMonat", AnswerMonthNumber},
    {"FirmaUID", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         std::string uid = ReadText(pRequest->pData, "FirmaUID");
         for (size_t at = uid.find("ATU"); at != std::string::npos; at = uid.find("ATU", at))
             uid.erase(at, 3);
         return AnswerText(pRequest, uid); }},
    {"BetriebsEndeMonat", [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) {
         const CDateTime closed = ReadDate(pRequest->pData, "BetriebsEinstellung");
         return AnswerText(pRequest, IsClosedInYear(ctx, pRequest->pData)
                                         ? FormatSafe("%04u%02u", static_cast<unsigned>(closed.m_nYear),
                                                      static_cast<unsigned>(closed.m_nMonth))
                                         : std::string()); }},
    {"BetriebOrFirma_Telefon", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         CDBData* pData = pRequest->pData;
         return AnswerText(pRequest, ReadText(pData, IsColumnEmpty(pData, "BetriebTelefon") ? "FirmaTelefon"
                                                                                              : "BetriebTelefon")); }},
    {"BetrEinstellung", [](REPORTFIELDREQUEST* pRequest, const CFieldContext& ctx) {
         return AnswerText(pRequest, IsClosedInYear(ctx, pRequest->pData) ? "J" : "N"); }},
    {"BetragMonat", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerMoney(pRequest, LevyOfRow(pRequest->pData)); }},
    {"SummeBetrag", [](REPORTFIELDREQUEST* pRequest, const CFieldContext&) {
         return AnswerGroupSum(pRequest); }},
};
// clang-format on

BOOL AnswerDienstgeberabgabe(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    const auto* pField = FindFieldName(kDienstgeberabgabeFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, ctx);
}

}  // namespace

void RegisterDienstgeberabgabeFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65465}, AnswerDienstgeberabgabe, nullptr, "AnswerDienstgeberabgabe"}};
    registry.AddFieldProviders(kFields);
}
