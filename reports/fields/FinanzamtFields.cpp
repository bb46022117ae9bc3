// The tax-office settlement: the wage tax of the month's records and of
// the retro-calculations made in it, DB and DZ per establishment with the
// allowance of the company's bases and the differences the retro-
// calculations cause in the earlier months of the year, and the texts of
// the payment to the tax office; every other name goes to the frame of the
// payment files. The annual DB/DZ list of an establishment.
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/FinanzamtTexts.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"
#include "util/MessageBox.h"
#include "values/CalcError.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeText.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The settlement, its slip and its transfer file.
constexpr WORD kFinanzamtIds[] = {65278, 65438, 65500};
constexpr WORD kSettlement = 65500;

// The tax office's account, and the one the company pays it from.
const CPaymentAccounts kTaxOfficeAccounts = {"FA",        "FASEPAIBAN", "FASEPAIBAN", "FASEPABIC",
                                             "FASEPABIC", "SEPAIBAN",   "SEPABIC"};

std::string Digits(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

unsigned long long DigitsValue(const std::string& text)
{
    const std::string digits = Digits(text);
    // Only the last 18 digits fit; a longer number is no tax number anyway.
    return digits.empty() ? 0ULL : std::stoull(digits.size() > 18 ? digits.substr(digits.size() - 18) : digits);
}

std::string MoneyText(LONGLONG amount)
{
    CMoney value(amount);
    return value.GetDisplayText();
}

}  // namespace

std::string FormatFAOrdnungsbegriff(const std::string& faNr, const std::string& steuerNr)
{
    const unsigned long long office = DigitsValue(faNr);
    const unsigned long long number = DigitsValue(steuerNr);
    return FormatSafe("%02llu-%06llu-%01llu", office, number / 10, number % 10);
}

std::string FormatFAVerwendungszweck(const CDateTime& month, LONGLONG db, LONGLONG dz, LONGLONG lst)
{
    const std::string year = FormatSafe("%02u", static_cast<unsigned>(month.m_nYear));
    std::string text = year.substr(year.size() - 2) + FormatSafe("%02u", static_cast<unsigned>(month.m_nMonth));
    const auto Part = [&text](LONGLONG cents, const char* suffix) {
        if (cents != 0)
            text += FormatSafe("%+02lld", static_cast<long long>(cents)) + suffix;
    };
    Part(db, "DB");
    Part(dz, "DZ");
    Part(lst, "L");
    return text;
}

namespace {

// One field of the settlement: the establishment's amounts and the run
// sums, the row and the payroll month.
struct CFinanzamtCall {
    const CFinanzamtState& state;
    CDBData* pData;
    CDateTime month;
};

// A wage-tax column: the month's records and the retro-calculations.
BOOL AnswerWageTaxSum(REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c)
{
    const std::string column = pRequest->pszFieldName;
    return AnswerMoney(pRequest, ReadMoney(c.pData, ("Summe" + column).c_str()) +
                                     ReadMoney(c.pData, ("AufrSumme" + column).c_str()));
}

BOOL AnswerFinanzamtDelimiter(REPORTFIELDREQUEST* pRequest, const CFinanzamtCall&)
{
    return AnswerText(pRequest, ":");
}

BOOL AnswerFinanzamtBetrag(REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c)
{
    return AnswerMoney(pRequest, c.state.nSummeBetrag);
}

// clang-format off
const CFieldFunction<const CFinanzamtCall&> kFinanzamtFields[] = {
    {"BMGLLStLfd",         AnswerWageTaxSum},
    {"LStLfd",             AnswerWageTaxSum},
    {"BMGLLStSZ",          AnswerWageTaxSum},
    {"LStSZ",              AnswerWageTaxSum},
    {"BMGLLStFest",        AnswerWageTaxSum},
    {"LStFest",            AnswerWageTaxSum},
    {"BMGLDB",             AnswerWageTaxSum},
    {"BMGLDZ",             AnswerWageTaxSum},
    {"SummeDB",            [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nDB); }},
    {"AufrSummeDB",        [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nAufrDB); }},
    {"DB",                 [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nDB + c.state.nAufrDB); }},
    {"SummeDZ",            [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nDZ); }},
    {"AufrSummeDZ",        [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nAufrDZ); }},
    {"DZ",                 [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nDZ + c.state.nAufrDZ); }},
    {"Gesamtsumme",        [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerMoney(pRequest, c.state.nGesamt); }},
    {"FAVerwendungszweck", [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, FormatFAVerwendungszweck(c.month, c.state.nSummeDB, c.state.nSummeDZ, c.state.nSummeLSt)); }},
    {"Text1",              [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, FormatSafe("Lohnsteuer, DB, DZ %02u/%04u", static_cast<unsigned>(c.month.m_nMonth),
                                                static_cast<unsigned>(c.month.m_nYear))); }},
    {"DelimiterText1",     AnswerFinanzamtDelimiter},
    {"DelimiterText2",     AnswerFinanzamtDelimiter},
    {"DelimiterText3",     AnswerFinanzamtDelimiter},
    {"DelimiterText4",     AnswerFinanzamtDelimiter},
    {"Text2",              [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, FormatSafe("FANr: %s, SteuerNr: %s", ReadText(c.pData, "FANr").c_str(),
                                                ReadText(c.pData, "FASteuerNr").c_str())); }},
    {"Text3",              [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerText(pRequest, "DB: " + MoneyText(c.state.nSummeDB)); }},
    {"Text4",              [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerText(pRequest, "DZ: " + MoneyText(c.state.nSummeDZ)); }},
    {"Text5",              [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerText(pRequest, "L: " + MoneyText(c.state.nSummeLSt)); }},
    {"Beguenstigter",      [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) { return AnswerText(pRequest, ReadText(c.pData, "FABezeichnung")); }},
    {"Betrag",             AnswerFinanzamtBetrag},
    {"SummeBetrag",        AnswerFinanzamtBetrag},
    {"KundenReferenz",     [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall&) { return AnswerText(pRequest, "FINANZAMT"); }},
    {"Kundendaten",        [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, Digits(ReadText(c.pData, "FANr")) + Digits(ReadText(c.pData, "FASteuerNr"))); }},
    {"Ordnungsbegriff",    [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, FormatFAOrdnungsbegriff(ReadText(c.pData, "FANr"), ReadText(c.pData, "FASteuerNr"))); }},
    {"Betrag00",           [](REPORTFIELDREQUEST* pRequest, const CFinanzamtCall& c) {
         return AnswerText(pRequest, FormatAmountLine(c.state.nSummeBetrag)); }},
};
// clang-format on

// Mode TRUE prepares the group of one establishment (for the slip and the
// transfer, of the whole company); every name the settlement does not
// answer goes to the frame of the payment files.
BOOL AnswerFinanzamt(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CFinanzamtState& state = ctx.state.finanzamt;
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CDateTime month = ctx.Period();
    const auto money = [pData](const char* column) { return ReadMoney(pData, column); };

    if (bMode) {
        state = CFinanzamtState();
        // One row's DB, DZ and their retro differences, added to the run sums.
        const auto AddRow = [&]() -> BOOL {
            CDBDZ levy, retro;
            try {
                if (!ctx.pDatabase ||
                    !CalcBetriebDBDZ(*ctx.pDatabase, pData, ReadKey(pData, "ListeNr"), month, levy, retro))
                    return FALSE;
            } catch (const CCalcError& error) {
                MessageBoxF(MB_ICONERROR, "%s", error.what());
                return FALSE;
            }
            state.nDB = levy.nDB;
            state.nDZ = levy.nDZ;
            const LONGLONG aufrDB = retro.nDB, aufrDZ = retro.nDZ;
            state.nAufrDB = aufrDB;
            state.nAufrDZ = aufrDZ;
            state.nGesamt = money("GesamtLSt") + state.nDB + aufrDB + state.nDZ + aufrDZ;
            state.nSummeLSt += money("GesamtLSt");
            state.nSummeDB += state.nDB + aufrDB;
            state.nSummeDZ += state.nDZ + aufrDZ;
            state.nSummeBetrag += state.nGesamt;
            return TRUE;
        };
        if (!AddRow())
            return FALSE;
        // The slip and the transfer pay for the whole company at once: the
        // first group sums every establishment and stays on the last row,
        // so that the run has this one group and one payment.
        if (pData->GetTableId() != kSettlement && pRequest->bPass) {
            const CFinanzamtState first = state;
            for (;;) {
                if (!pData->MoveNext())
                    return FALSE;
                if (pData->IsEOF())
                    break;
                if (!AddRow())
                    return FALSE;
            }
            const CFinanzamtState sums = state;
            state = first;
            state.nSummeLSt = sums.nSummeLSt;
            state.nSummeDB = sums.nSummeDB;
            state.nSummeDZ = sums.nSummeDZ;
            state.nSummeBetrag = sums.nSummeBetrag;
            if (!pData->MoveLast())
                return FALSE;
        }
        const DWORD nOne = 1;
        return CountPaymentFile(ctx, pRequest, nullptr, &state.nSummeBetrag, &nOne);
    }
    if (const auto* pField = FindFieldName(kFinanzamtFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, {state, pData, month});
    return AnswerPaymentAccount(ctx, pRequest, kTaxOfficeAccounts);
}

}  // namespace

void RegisterFinanzamtFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{std::begin(kFinanzamtIds), std::end(kFinanzamtIds)}, AnswerFinanzamt, nullptr, "AnswerFinanzamt"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{std::begin(kFinanzamtIds), std::end(kFinanzamtIds)}, nullptr, AnswerFinanzamt, "AnswerFinanzamt"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}

// ---- the annual DB/DZ list ------------------------------------------------------------------------

namespace {

// Each month with the allowance and the rates of that month.
// clang-format off
constexpr CFieldFunction<CDBData*, const CDateTime&> kJahreslisteFields[] = {
    {"MonatText", [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime& month) {
         return AnswerText(pRequest, month.FormatMonthName(TRUE)); }},
    {"DB",        [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         return AnswerMoney(pRequest, CalcDBOfSums(pData, month)); }},
    {"DZ",        [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         return AnswerMoney(pRequest, CalcDZOfSums(pData, month)); }},
};
// clang-format on

BOOL AnswerDBDZJahresliste(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const auto* pField = FindFieldName(kJahreslisteFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, pData, ReadDate(pData, "Monat"));
}

}  // namespace

void RegisterDBDZJahreslisteFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65390}, AnswerDBDZJahresliste, nullptr, "AnswerDBDZJahresliste"}};
    registry.AddFieldProviders(kFields);
}
