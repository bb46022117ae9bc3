// The tax-office settlement: the wage tax of the month's records and of
// the retro-calculations made in it, DB and DZ per establishment with the
// allowance of the company's bases and the differences the retro-
// calculations cause in the earlier months of the year, and the texts of
// the payment to the tax office.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "db/TableIds.h"
#include "document/MainDoc.h"
#include "payroll/BetriebsAbgaben.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/FinanzamtTexts.h"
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

// Calculates in one call and answers in the later ones. A call with bMode clears the state, works
// out the row's DB and DZ with their retro differences, sums them up and hands the total to the
// SEPA header. Calls without bMode read that state and the current row, so the bMode call has to
// come first. The annual list at the end shares none of this: it calculates each value from its
// row when asked.
constexpr WORD kSettlement = 65500;

// The tax office's account, and the one the company pays it from.
const CMainView::CPaymentAccounts kTaxOfficeAccounts = {"FA",      "FASEPAIBAN", "FASEPAIBAN", "FASEPABIC",
                                                        "FASEPABIC", "SEPAIBAN", "SEPABIC"};

std::string Digits(const std::string& text)
{
    std::string digits;
    // Separators, blanks and letters are dropped and the order is kept: "12 345/6789" gives
    // "123456789".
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
    // The last digit of the tax number stands alone as the third part: office "09" and number
    // "123/4567" give "09-123456-7". Leading zeros lost in the conversion come back through the
    // field widths.
    return FormatSafe("%02llu-%06llu-%01llu", office, number / 10, number % 10);
}

std::string FormatFAVerwendungszweck(const CDateTime& month, LONGLONG db, LONGLONG dz, LONGLONG lst)
{
    // At least two digits are printed, so the substr below can take the last two for any year:
    // 2024 gives "24".
    const std::string year = FormatSafe("%02u", static_cast<unsigned>(month.m_nYear));
    std::string text = year.substr(year.size() - 2) + FormatSafe("%02u", static_cast<unsigned>(month.m_nMonth));
    const auto Part = [&text](LONGLONG cents, const char* suffix) {
        // A part of zero is left out with its suffix, and the sign always stands in front. March
        // 2024 with DB 12345, DZ 0 and wage tax 50000 cents gives "2403+12345DB+50000L".
        if (cents != 0)
            text += FormatSafe("%+02lld", static_cast<long long>(cents)) + suffix;
    };
    Part(db, "DB");
    Part(dz, "DZ");
    Part(lst, "L");
    return text;
}

BOOL CMainView::GetFinanzamtFieldValue(REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CFinanzamtState& state = m_fieldState.finanzamt;
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime month = pApp ? pApp->GetPeriod() : CDateTime();
    const auto money = [pData](const char* column) { return ReadMoney(pData, column); };

    if (bMode) {
        // Cleared for each group, so the sums cover only the rows added in this call.
        state = CFinanzamtState();
        // One row's DB, DZ and their retro differences, added to the run sums.
        const auto AddRow = [&]() -> BOOL {
            CDBDatabase* pDatabase = m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr;
            CDBDZ levy, retro;
            try {
                // A missing database and a failed calculation both end the pass before the state
                // is touched.
                if (!pDatabase || !CalcBetriebDBDZ(*pDatabase, pData, ReadKey(pData, "ListeNr"), month, levy, retro))
                    return FALSE;
            } catch (const CCalcError& error) {
                // A calculation error is shown to the user here and goes no further as an
                // exception; the pass then fails like any other.
                MessageBoxF(MB_ICONERROR, "%s", error.what());
                return FALSE;
            }
            // The values of the row are overwritten by each AddRow, while the nSumme fields below
            // grow.
            state.nDB = levy.nDB;
            state.nDZ = levy.nDZ;
            const LONGLONG aufrDB = retro.nDB, aufrDZ = retro.nDZ;
            state.nAufrDB = aufrDB;
            state.nAufrDZ = aufrDZ;
            // Wage tax, DB and DZ with their retro differences, which may be negative: 1000 + 300
            // - 20 + 30 + 0 gives 1310.
            state.nGesamt = money("GesamtLSt") + state.nDB + aufrDB + state.nDZ + aufrDZ;
            state.nSummeLSt += money("GesamtLSt");
            // The sums take the retro differences in, so the payment texts show DB and DZ as they
            // are paid.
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
            // Kept because the walk overwrites the row values. Afterwards they are put back and
            // only the sums are taken over: two establishments with 1310 and 500 leave nGesamt at
            // 1310 and nSummeBetrag at 1810.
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
            // The loop ended behind the last row; going back onto it gives the later calls a row
            // to read their columns from.
            if (!pData->MoveLast())
                return FALSE;
        }
        const DWORD nOne = 1;
        // Called after the walk, so that the header gets the finished sum and not that of the
        // first establishment.
        return GetSEPAHeaderFieldValue(pRequest, TRUE, 1, nullptr, nullptr, &state.nSummeBetrag, &nOne);
    }
    // The message id is tried first; a TRUE means that the field is answered already.
    if (GetSEPAMsgIdFieldValue(pRequest))
        return TRUE;

    const char* pszName = pRequest->pszFieldName;
    const auto is = [pszName](const char* pszField) { return std::strcmp(pszName, pszField) == 0; };
    // Each name stands for two columns, the month's sum and the retro sum: "LStLfd" is SummeLStLfd
    // plus AufrSummeLStLfd. A new name here needs both columns in the query.
    static const char* const kWageTax[] = {"BMGLLStLfd", "LStLfd", "BMGLLStSZ", "LStSZ",
                                           "BMGLLStFest", "LStFest", "BMGLDB", "BMGLDZ"};
    for (const char* column : kWageTax)
        if (is(column))
            return AnswerMoney(pRequest, money((std::string("Summe") + column).c_str()) +
                                             money((std::string("AufrSumme") + column).c_str()));
    // DB and DZ come in three forms each: the month alone, the retro difference alone, and under
    // the short name both together.
    if (is("SummeDB"))
        return AnswerMoney(pRequest, state.nDB);
    if (is("AufrSummeDB"))
        return AnswerMoney(pRequest, state.nAufrDB);
    if (is("DB"))
        return AnswerMoney(pRequest, state.nDB + state.nAufrDB);
    if (is("SummeDZ"))
        return AnswerMoney(pRequest, state.nDZ);
    if (is("AufrSummeDZ"))
        return AnswerMoney(pRequest, state.nAufrDZ);
    if (is("DZ"))
        return AnswerMoney(pRequest, state.nDZ + state.nAufrDZ);
    if (is("Gesamtsumme"))
        return AnswerMoney(pRequest, state.nGesamt);
    // The text is made from the run sums, not from the row's DB and DZ, so it matches the amount
    // paid.
    if (is("FAVerwendungszweck"))
        return AnswerText(pRequest, FormatFAVerwendungszweck(month, state.nSummeDB, state.nSummeDZ, state.nSummeLSt));
    if (is("Text1"))
        return AnswerText(pRequest, FormatSafe("Lohnsteuer, DB, DZ %02u/%04u", static_cast<unsigned>(month.m_nMonth),
                                               static_cast<unsigned>(month.m_nYear)));
    if (is("DelimiterText1") || is("DelimiterText2") || is("DelimiterText3") || is("DelimiterText4"))
        return AnswerText(pRequest, ":");
    if (is("Text2"))
        return AnswerText(pRequest, FormatSafe("FANr: %s, SteuerNr: %s", ReadText(pData, "FANr").c_str(),
                                               ReadText(pData, "FASteuerNr").c_str()));
    if (is("Text3"))
        return AnswerText(pRequest, "DB: " + MoneyText(state.nSummeDB));
    if (is("Text4"))
        return AnswerText(pRequest, "DZ: " + MoneyText(state.nSummeDZ));
    if (is("Text5"))
        return AnswerText(pRequest, "L: " + MoneyText(state.nSummeLSt));
    if (is("Beguenstigter"))
        return AnswerText(pRequest, ReadText(pData, "FABezeichnung"));
    // Both names give the sum of the run; the amount of a single establishment is "Gesamtsumme".
    if (is("Betrag") || is("SummeBetrag"))
        return AnswerMoney(pRequest, state.nSummeBetrag);
    if (is("KundenReferenz"))
        return AnswerText(pRequest, "FINANZAMT");
    // The two numbers are joined without a separator or padding, unlike "Ordnungsbegriff".
    if (is("Kundendaten"))
        return AnswerText(pRequest, Digits(ReadText(pData, "FANr")) + Digits(ReadText(pData, "FASteuerNr")));
    if (is("Ordnungsbegriff"))
        return AnswerText(pRequest,
                          FormatFAOrdnungsbegriff(ReadText(pData, "FANr"), ReadText(pData, "FASteuerNr")));
    if (is("Betrag00"))
        return AnswerText(pRequest, FormatAmountLine(state.nSummeBetrag));
    // Names not matched above are tried as account fields, with the column names of the tax office
    // and the company.
    return GetPaymentAccountFieldValue(pRequest, kTaxOfficeAccounts);
}

// ---- the annual DB/DZ list ------------------------------------------------------------------------

namespace {

// Each month with the allowance and the rates of that month.
// clang-format off
constexpr CFieldFunction<CDBData*, const CDateTime&> kJahreslisteFields[] = {
    {"MonatText", [](REPORTFIELDREQUEST* pRequest, CDBData*, const CDateTime& month) {
         return AnswerText(pRequest, month.FormatMonthName(TRUE)); }},
    {"DB",        [](REPORTFIELDREQUEST* pRequest, CDBData* pData, const CDateTime& month) {
         // The row's own month goes into the calculation, not the application's period, as the
         // list runs over several months.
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
    // An unknown name gives FALSE before "Monat" is read.
    return pField && pField->pfnAnswer(pRequest, pData, ReadDate(pData, "Monat"));
}

}  // namespace

void RegisterDBDZJahreslisteFields(CReportRegistry& registry)
{
    // Static, so the table is built once and stays valid after this function returns.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65390}, AnswerDBDZJahresliste, nullptr, "AnswerDBDZJahresliste"}};
    registry.AddFieldProviders(kFields);
}
