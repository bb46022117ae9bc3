// The municipal-tax settlement: per municipality of the workplaces the
// base of the month's records and of the retro-calculations made in it, the
// tax of the month after the allowance of the company's base, the change
// the retro-calculations cause in the earlier months of the year, and the
// texts of the payment to the municipality; every other name goes to the
// frame of the payment files. The detailed list shows each employee's base
// with the municipality's rate and no allowance.
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"
#include "util/MessageBox.h"
#include "values/CalcError.h"
#include "values/FormatSafe.h"

#include <string>

namespace {

// The federal state whose municipal account numbers carry the month.
constexpr LONG kWien = 8;
// The settlement, its detailed list, and the payment slips and transfer
// files of the municipal tax.
constexpr WORD kGemeindeIds[] = {65280, 65342, 65440, 65499};
constexpr WORD kZahlschein = 65440;
constexpr WORD kZahlscheinSEPA = 65280;

// The municipality's account, and the one its settings pay it from.
const CPaymentAccounts kMunicipalityAccounts = {
    "Gemeinde", "GemeindeSEPAIBAN", "GemeindeSEPAIBAN", "GemeindeSEPABIC", "GemeindeSEPABIC", "SEPAIBAN", "SEPABIC"};

// One field of the settlement: the group's municipality, the row and the
// payroll month.
struct CGemeindeCall {
    const CGemeindeState& state;
    CDBData* pData;
    CDateTime month;
    LONG nGemeindeNr;
};

BOOL AnswerGemeindeTotal(REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c)
{
    return AnswerMoney(pRequest, c.state.nSteuer + c.state.nAufrSteuer);
}

BOOL AnswerGemeindeTotalLine(REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c)
{
    return AnswerText(pRequest, FormatAmountLine(c.state.nSteuer + c.state.nAufrSteuer));
}

// The base of a row of the municipality's records; the settlement's own
// rows have none.
LONGLONG RowBase(CDBData* pData)
{
    return ReadMoney(pData, "BMGLKommSt") + ReadMoney(pData, "AufrBMGLKommSt");
}

BOOL AnswerOtherRateNote(REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c)
{
    const CDateTime first(c.month.m_nYear, c.month.m_nMonth, 1);
    const LONG nRate = GetKommStRateAt(c.nGemeindeNr, first, FALSE);
    if (nRate == GetKommStRateAt(EMPTY_LONG, first, FALSE))
        return AnswerText(pRequest, "");
    return AnswerText(pRequest, "Berechnung der KommSt erfolgte mittels dem individuellen Satz idHv " +
                                    FormatKommStSatz(nRate) + "%.");
}

BOOL AnswerEmptyGemeindeText(REPORTFIELDREQUEST* pRequest, const CGemeindeCall&)
{
    return AnswerText(pRequest, "");
}

BOOL AnswerGemeindeKundendaten(REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c)
{
    std::string text = ReadText(c.pData, "GemeindeNummer");
    if (ReadLong(c.pData, "Bundesland") == kWien)
        text += FormatSafe("%02u%04u", static_cast<unsigned>(c.month.m_nMonth), static_cast<unsigned>(c.month.m_nYear));
    return AnswerText(pRequest, text);
}

// clang-format off
const CFieldFunction<const CGemeindeCall&> kGemeindeFields[] = {
    {"GesamtBMGLKommSt",  [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) { return AnswerMoney(pRequest, c.state.nBasis); }},
    {"SummeKommSt",       [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) { return AnswerMoney(pRequest, c.state.nSteuer); }},
    {"AufrSummeKommSt",   [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) { return AnswerMoney(pRequest, c.state.nAufrSteuer); }},
    {"GesamtKommSt",       AnswerGemeindeTotal},
    {"GesamtKommStDetail", AnswerGemeindeTotal},
    {"Betrag",             AnswerGemeindeTotal},
    {"SummeBetrag",        AnswerGemeindeTotal},
    {"GesamtKommSt00",     AnswerGemeindeTotalLine},
    {"Betrag00",           AnswerGemeindeTotalLine},
    {"KommSt",            [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) {
         return AnswerMoney(pRequest, CalcKommSt(RowBase(c.pData), c.nGemeindeNr, c.month, FALSE)); }},
    {"BMGLKommSt",        [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) { return AnswerMoney(pRequest, RowBase(c.pData)); }},
    {"AufrollungText",    [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) {
         return AnswerText(pRequest, ReadMoney(c.pData, "AufrBMGLKommSt") != 0 ? " (Aufr.)" : ""); }},
    {"KommStAndererProzentsatzMeldung", AnswerOtherRateNote},
    {"Text1",             [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) {
         return AnswerText(pRequest, FormatSafe("KommSt %02u/%04u", static_cast<unsigned>(c.month.m_nMonth),
                                                static_cast<unsigned>(c.month.m_nYear))); }},
    {"DelimiterText1",    [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall&) { return AnswerText(pRequest, ":"); }},
    {"Text2",             [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) {
         return AnswerText(pRequest, "KontoNr: " + ReadText(c.pData, "GemeindeNummer")); }},
    {"DelimiterText2",     AnswerEmptyGemeindeText},
    {"Text3",              AnswerEmptyGemeindeText},
    {"DelimiterText3",     AnswerEmptyGemeindeText},
    {"Text4",              AnswerEmptyGemeindeText},
    {"DelimiterText4",     AnswerEmptyGemeindeText},
    {"Text5",              AnswerEmptyGemeindeText},
    {"Beguenstigter",     [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall& c) {
         return AnswerText(pRequest, ReadText(c.pData, "GemeindeBezeichnung")); }},
    {"KundenReferenz",    [](REPORTFIELDREQUEST* pRequest, const CGemeindeCall&) { return AnswerText(pRequest, "GEMEINDE"); }},
    {"Kundendaten",        AnswerGemeindeKundendaten},
};
// clang-format on

// The group start: the first group of a run sums the payments to all
// municipalities for the transfer file's header; then the group's
// municipality.
BOOL StartGemeindeGroup(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, const CDateTime& month)
{
    CDBData* pData = pRequest->pData;
    const auto Tax = [&](CGemeindeState& row) -> BOOL {
        const LONG nNr = ReadKey(pData, "GemeindeNr");
        row.nBasis = ReadMoney(pData, "SummeBMGLKommSt") + ReadMoney(pData, "AufrSummeBMGLKommSt");
        row.nSteuer = CalcKommStMitFreibetrag(ReadMoney(pData, "SummeBMGLKommSt"), ReadMoney(pData, "GesamtBMGLKommSt"),
                                              nNr, month, FALSE);
        return ctx.pDatabase &&
               CalcRetroLevyDifference(*ctx.pDatabase, FALSE, -1, nNr, month, -1, row.nAufrSteuer, nullptr);
    };
    LONGLONG nSum = 0;
    DWORD nCount = 0;
    const WORD nId = pData->GetTableId();
    const BOOL bPayments = pRequest->bPass && (nId == kZahlschein || nId == kZahlscheinSEPA);
    try {
        if (bPayments) {
            for (BOOL ok = TRUE; !pData->IsEOF(); ok = pData->MoveNext()) {
                CGemeindeState row;
                if (!ok || !Tax(row))
                    return FALSE;
                nSum += row.nSteuer + row.nAufrSteuer;
                ++nCount;
            }
            if (!pData->MoveFirst())
                return FALSE;
        }
        ctx.state.gemeinde = CGemeindeState();
        if (!Tax(ctx.state.gemeinde))
            return FALSE;
    } catch (const CCalcError& error) {
        MessageBoxF(MB_ICONERROR, "%s", error.what());
        return FALSE;
    }
    return CountPaymentFile(ctx, pRequest, nullptr, bPayments ? &nSum : nullptr, bPayments ? &nCount : nullptr);
}

BOOL AnswerGemeinde(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CDateTime month = ctx.Period();
    const LONG nGemeindeNr = ReadKey(pData, "GemeindeNr");
    if (bMode)
        return StartGemeindeGroup(ctx, pRequest, month);
    if (const auto* pField = FindFieldName(kGemeindeFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, {ctx.state.gemeinde, pData, month, nGemeindeNr});
    return AnswerPaymentAccount(ctx, pRequest, kMunicipalityAccounts);
}

}  // namespace

void RegisterGemeindeFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{std::begin(kGemeindeIds), std::end(kGemeindeIds)}, AnswerGemeinde, nullptr, "AnswerGemeinde"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{std::begin(kGemeindeIds), std::end(kGemeindeIds)}, nullptr, AnswerGemeinde, "AnswerGemeinde"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
