// The fields of the booking and cost-centre vouchers, printed and exported. A row is a debit row when its "Soll" is set, else a credit
// row; its amount A is "Soll" or else "Haben" (both positive in the data).
// The running debit and credit totals follow every "Soll" and "Haben" asked
// and start again at every reset (a null request).
#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

// The data id for which KoreZeilenInfo can answer "J"; rows of the other voucher ids get "N" even
// when they carry a cost centre.
constexpr WORD kOrlandoCostCentres = 65226;

// The text with "0" appended until it has the width; a longer one stays.
std::string PadZerosRight(std::string text, size_t width)
{
    // The test also protects the subtraction, which is unsigned and would wrap for a text longer
    // than the width. With width 9, "4400" becomes "440000000".
    if (text.size() < width)
        text.append(width - text.size(), '0');
    return text;
}

// Whole units and two cent digits of the absolute amount, "%s,%02u".
std::string UnitsComma(LONGLONG amount)
{
    // The sign is dropped here, so a caller that needs it adds it itself, as BetragMF2 does.
    const unsigned long long value = static_cast<unsigned long long>(amount < 0 ? -amount : amount);
    // The amount counts cents: 123456 gives "1234,56" and -5 gives "0,05".
    return FormatSafe("%llu,%02u", value / 100, static_cast<unsigned>(value % 100));
}

std::string TwoDigits(unsigned value)
{
    return FormatSafe("%02u", value);
}

// What a field of the vouchers needs: the request and its row, the
// payroll month, the application's export settings and the running totals.
// The row's values are read only by the fields that need them.
struct CVoucherField {
    // Built anew for each request and only borrows what it refers to, so it must not outlive the
    // call. AnswerBuchungsbeleg fills it by position, so a change in the order of these members
    // has to be repeated there.
    CReportClock& clock;
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    const CQDLohnApp* pApp;
    CDateTime month;
    // A reference into the report state, not a copy: the sums must outlast this object, which
    // lives for one request only.
    CVoucherState& totals;

    unsigned Month() const { return month.m_nMonth; }
    // The side follows from which column is filled, not from the sign, so a negative "Soll" still
    // makes a debit row.
    bool Debit() const { return !IsColumnEmpty(pData, "Soll"); }
    LONGLONG Amount() const { return ReadMoney(pData, Debit() ? "Soll" : "Haben"); }
    std::string Nr() const { return ReadText(pData, "Nr"); }
    std::string Contra() const { return ReadText(pData, "MFKontoNr"); }
    // Falls back to the contra account when the row has no account number of its own.
    std::string Account() const { return Nr().empty() ? Contra() : Nr(); }
    // Not every voucher query has the column; without it the row counts as one without a cost
    // centre.
    std::string CostCentre() const { return HasColumn(pData, "KoStNr") ? ReadText(pData, "KoStNr") : std::string(); }
    std::string BelegText() const
    {
        // For March 2024 and the name "Lohn" this gives "Lohn 03/2024".
        return FormatSafe("%s %02u/%u", ReadText(pData, "Bezeichnung").c_str(), Month(),
                          static_cast<unsigned>(month.m_nYear));
    }
    // The leading colons are needed: without them the name would find this one-argument member
    // instead of the free function.
    BOOL Answer(CType* pValue) const { return ::Answer(pRequest, pValue); }
    BOOL Text(const std::string& value) const { return Answer(new CText(value)); }
};

// "Soll" and "Haben" are printed by the layout itself; asking for them adds
// the row's amount to its side's total.
BOOL AddToTotal(const CVoucherField& f)
{
    // The field name doubles as the column name, so one function serves both sides.
    const char* pszName = f.pRequest->pszFieldName;
    // An empty side adds nothing. The amount is added per request, so a layout that asks twice for
    // the same row counts it twice.
    const LONGLONG value = IsColumnEmpty(f.pData, pszName) ? 0 : ReadMoney(f.pData, pszName);
    (std::strcmp(pszName, "Soll") == 0 ? f.totals.nSoll : f.totals.nHaben) += value;
    // FALSE reports the field as not answered here, although the total has already changed.
    return FALSE;
}

BOOL BelegDatum(const CVoucherField& f)
{
    // The day of the run, not the payroll month; BelegDatumSelectLine is the one that takes the
    // period.
    const CDateTime today = f.clock.Now();
    return f.Text(FormatSafe("%02u.%02u.%04u", static_cast<unsigned>(today.m_nDay),
                             static_cast<unsigned>(today.m_nMonth), static_cast<unsigned>(today.m_nYear)));
}

BOOL BetragRSFiBu(const CVoucherField& f)
{
    std::string value = UnitsComma(f.Amount());
    // Filled with zeros on the left to 12 characters, the comma included: 123456 becomes
    // "000001234,56". The sign is not part of it and is asked for separately through Vorzeichen.
    if (value.size() < 12)
        value.insert(0, 12 - value.size(), '0');
    return f.Text(value);
}

// Plain cents without a separator, with a minus in front when negative: -1250 stays "-1250".
BOOL BetragQDFibu(const CVoucherField& f)
{
    const LONGLONG value = f.Amount();
    return f.Text(FormatSafe("%s%llu", value < 0 ? "-" : "",
                             static_cast<unsigned long long>(value < 0 ? -value : value)));
}

BOOL ErfassungDatumSelectLine(const CVoucherField& f)
{
    const CDateTime today = f.clock.Now();
    return f.Text(FormatSafe("%04u%02u%02u", static_cast<unsigned>(today.m_nYear),
                             static_cast<unsigned>(today.m_nMonth), static_cast<unsigned>(today.m_nDay)));
}

BOOL Bilanzstichtag(const CVoucherField& f)
{
    if (!f.pApp)
        return FALSE;
    // Gives the day after the previous year's balance sheet date: 31.12.2024 becomes 01.01.2025,
    // then 01.01.2024. The order matters around leap days: 28.02.2025 gives 01.03.2024, while
    // taking off the year first would end at 29.02.2024.
    CDateTime day = f.pApp->GetBalanceSheetDateInPeriodYear();
    day.AddDays(1);
    day.SubtractYears(1);
    return f.Text(FormatSafe("%02u.%02u.%04u", static_cast<unsigned>(day.m_nDay), static_cast<unsigned>(day.m_nMonth),
                             static_cast<unsigned>(day.m_nYear)));
}

// The amount of the row and of the rows of the same account that follow it;
// the row stays the current one.
BOOL BetragSummePerKonto(const CVoucherField& f)
{
    CDBData* pData = f.pData;
    const std::string own = f.Nr();
    // The side of the starting row is fixed for the whole sum; following rows of the account that
    // are filled only on the other side add nothing.
    const char* pszSide = f.Debit() ? "Soll" : "Haben";
    LONGLONG sum = f.Amount();
    int steps = 0;
    BOOL bMoved = TRUE;
    // Only neighbouring rows are summed, so the rows must come ordered by account. With 4400 Soll
    // 100, 4400 Haben 50, 4400 Soll 20 and then 5000, the first row gets 120 after three steps.
    for (;;) {
        // A failed move is not counted as a step, and the field then stays unanswered.
        if (!pData->MoveNext()) {
            bMoved = FALSE;
            break;
        }
        // Counted before the test, because the move onto the end or onto the next account has to
        // be undone as well.
        ++steps;
        if (pData->IsEOF() || ReadText(pData, "Nr") != own)
            break;
        if (!IsColumnEmpty(pData, pszSide))
            sum += ReadMoney(pData, pszSide);
    }
    // Goes back exactly as many rows as it went forward, since the caller's run continues from the
    // current row.
    for (; steps > 0; --steps)
        if (!pData->MovePrev())
            return FALSE;
    return bMoved ? f.Answer(new CMoney(sum)) : FALSE;
}

// Lambdas without captures convert to this plain function pointer, so everything a field needs
// must come in through CVoucherField. A function may return TRUE without setting a value, as
// KoStText does for a row without a cost centre.
struct CVoucherFieldRow {
    const char* pszName;
    BOOL (*pfn)(const CVoucherField&);
};

// clang-format off
const CVoucherFieldRow kVoucherFields[] = {
    {"Soll",                     AddToTotal},
    {"Haben",                    AddToTotal},
    {"SummeSoll",                [](const CVoucherField& f) { return f.Answer(new CMoney(f.totals.nSoll)); }},
    {"SummeHaben",               [](const CVoucherField& f) { return f.Answer(new CMoney(f.totals.nHaben)); }},
    {"BelegDatum",               BelegDatum},
    {"BelegNr",                  [](const CVoucherField& f) { return f.Text("PV" + TwoDigits(f.Month())); }},
    {"BelegMonat",               [](const CVoucherField& f) { return f.Text(TwoDigits(f.Month())); }},
    {"UVAPeriode",               [](const CVoucherField& f) { return f.Text(TwoDigits(f.Month())); }},
    {"BelegText",                [](const CVoucherField& f) { return f.Text(f.BelegText()); }},
    {"KoStText",                 [](const CVoucherField& f) { return f.CostCentre().empty() ? TRUE : f.Text(f.BelegText()); }},
    {"SollKonto",                [](const CVoucherField& f) { return f.Text(f.Debit() && !f.Nr().empty() ? f.Nr() : f.Contra()); }},
    {"HabenKonto",               [](const CVoucherField& f) { return f.Text(!f.Debit() && !f.Nr().empty() ? f.Nr() : f.Contra()); }},
    {"BetragMF2",                [](const CVoucherField& f) { return f.Text((f.Amount() < 0 ? "-" : "") + UnitsComma(f.Amount())); }},
    {"SollKoSt",                 [](const CVoucherField& f) { return f.Text(f.Debit() ? f.CostCentre() : std::string()); }},
    {"HabenKoSt",                [](const CVoucherField& f) { return f.Text(f.Debit() ? std::string() : f.CostCentre()); }},
    {"Belegart",                 [](const CVoucherField& f) {
        // Without an application or a configured document type, "PV" is used.
        const std::string kind = f.pApp ? f.pApp->GetExportBelegart() : std::string();
        return f.Text(kind.empty() ? "PV" : kind); }},
    {"KontoRSFiBu",              [](const CVoucherField& f) { return f.Text(PadZerosRight(f.Account(), 9)); }},
    {"GegenKontoRSFiBu",         [](const CVoucherField& f) { return f.Text(PadZerosRight(f.Contra(), 9)); }},
    {"KoStRSFiBu",               [](const CVoucherField& f) { return f.Text(f.CostCentre()); }},
    {"KoStOrlando",              [](const CVoucherField& f) { return f.Text(f.CostCentre()); }},
    {"KoStQDFibu",               [](const CVoucherField& f) { return f.Text(f.CostCentre()); }},
    {"SollHaben",                [](const CVoucherField& f) { return f.Text(f.Debit() ? "S" : "H"); }},
    {"Vorzeichen",               [](const CVoucherField& f) { return f.Text(f.Amount() < 0 ? "-" : "+"); }},
    {"BetragRSFiBu",             BetragRSFiBu},
    {"KontoQDFibu",              [](const CVoucherField& f) { return f.Text(f.Account()); }},
    {"GegenKontoQDFibu",         [](const CVoucherField& f) { return f.Text(f.Contra()); }},
    {"BetragQDFibu",             BetragQDFibu},
    {"BetragSelectLine",         [](const CVoucherField& f) { return f.Answer(new CMoney(f.Amount())); }},
    {"BetragOrlando",            [](const CVoucherField& f) { return f.Answer(new CMoney(f.Amount())); }},
    {"BelegDatumSelectLine",     [](const CVoucherField& f) {
        // Year, month and day of the payroll period as eight digits, such as 20240301.
        return f.Text(FormatSafe("%04u%02u%02u", static_cast<unsigned>(f.month.m_nYear), f.Month(),
                                 static_cast<unsigned>(f.month.m_nDay))); }},
    {"ErfassungDatumSelectLine", ErfassungDatumSelectLine},
    {"BelegNrSelectLine",        [](const CVoucherField& f) { return f.Text("LB" + TwoDigits(f.Month())); }},
    {"Klientennummer",           [](const CVoucherField& f) { return f.Answer(new CLong(f.pApp ? f.pApp->GetExportKlientennummer() : 0)); }},
    {"Geschaeftsjahr",           [](const CVoucherField& f) { return f.Text(f.pApp ? f.pApp->GetExportGeschaeftsjahr() : std::string()); }},
    {"Bilanzstichtag",           Bilanzstichtag},
    {"SollKontoDVO",             [](const CVoucherField& f) { return f.Text(PadZerosRight(f.Contra(), 6)); }},
    {"HabenKontoDVO",            [](const CVoucherField& f) { return f.Text(PadZerosRight(f.Account(), 6)); }},
    {"VorzeichenDVO",            [](const CVoucherField& f) { return f.Text(f.Debit() ? "-" : "+"); }},
    {"KoreZeilenInfo",           [](const CVoucherField& f) {
        // Both conditions must hold: the data id of the cost-centre export and a cost centre in
        // the row.
        return f.Text(f.pData->GetTableId() == kOrlandoCostCentres && !f.CostCentre().empty() ? "J" : "N"); }},
    {"BetragSummePerKonto",      BetragSummePerKonto},
};
// clang-format on

}  // namespace

// Serves as pass provider and as field provider alike: a null request clears the totals, any other
// is looked up in the table by name. An unknown name returns FALSE.
BOOL AnswerBuchungsbeleg(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CVoucherState& totals = ctx.state.voucher;
    if (!pRequest) {
        totals = {};
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    if (!pData || !pRequest->pszFieldName)
        return FALSE;
    const auto* pRow = FindFieldName(kVoucherFields, pRequest->pszFieldName);
    if (!pRow)
        return FALSE;
    return pRow->pfn(CVoucherField{ctx.clock, pRequest, pData, ctx.pApp, ctx.Period(), totals});
}

void RegisterBuchungsbelegFields(CReportRegistry& registry)
{
    // Both lists name the same data ids and must be kept in step: the pass entry brings the reset
    // and the field entry the answers, and the totals depend on both.
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65226, 65408, 65409, 65490, 65491, 65509, 65510}, nullptr, AnswerBuchungsbeleg, "AnswerBuchungsbeleg"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65226, 65408, 65409, 65490, 65491, 65509, 65510}, AnswerBuchungsbeleg, nullptr, "AnswerBuchungsbeleg"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
