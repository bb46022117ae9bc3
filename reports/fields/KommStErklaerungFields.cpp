// The fields of the annual municipal-tax declarations. The list per
// municipality and month (65492) prints each month's base after the DB
// allowance and its tax with running sums; the declaration form KommSt 1
// with its continuation sheets KommSt 1a (65369) reads each municipality's
// year from the run's municipality list, and the carry-over sums per sheet.
#include "reports/fields/KommStErklaerung.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/accounts/GemeindeDlg.h"
#include "forms/ComboLists.h"
#include "reports/DBReport.h"
#include "reports/DBView.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeDate.h"

#include <algorithm>

namespace {

constexpr WORD kKommSt1Id = 65369;
constexpr WORD kKommStListeId = 65492;
constexpr WORD DBID_VKOMMST1TMP = 65368;

// The first sheet of the declaration lists 8 municipalities, every
// continuation sheet 21.
constexpr int kErstesBlatt = 8;
constexpr int kFolgeblatt = 21;

// Where the declaration form's municipality rows go: the first sheet ends
// its list above its sums at 2151, its second row starts the ruled table at
// 1520 (the first, the seat municipality, stands above it), and the
// continuation sheets end their lists above their sums at 2471. The layout
// gives the first sheet eight rows and every continuation sheet 21, as the
// run's sheet sums count them.
constexpr LONG kErstesBlattEnde = 2151;
constexpr LONG kTabelleOben = 1520;
constexpr LONG kFolgeblattEnde = 2471;
// The municipality-code request (counted from 1) at which each applies: the
// 10th is the ninth row's second attempt, on the first continuation sheet.
constexpr LONG kErstesBlattAnfrage = 1;
constexpr LONG kTabelleAnfrage = 2;
constexpr LONG kFolgeblattAnfrage = 10;

// What a field of the declarations reads: the run, the family's running
// sums, the row, the payroll period and, on the form, the municipality list.
struct CKommStCall {
    const CFieldContext& ctx;
    CKommStState& state;
    CDBData* pData;
    CDateTime period;
    CReportRowList* pList;
};

LONGLONG KommStBase(CDBData* pData)
{
    return ReadMoney(pData, "SummeBMGLKommSt");
}

LONGLONG KommStTotal(CDBData* pData)
{
    return ReadMoney(pData, "GesamtBMGLKommSt");
}

LONG StandardRateOfYear(const CDateTime& period)
{
    return GetKommStRateAt(EMPTY_LONG, CDateTime(period.m_nYear, 12, 1), FALSE);
}

// The sheet's carried or running sum: entry c - 1 while c counts no more
// sheets than there are.
LONGLONG PageSum(const CKommStCall& c, const std::vector<LONGLONG>& sums)
{
    const LONG n = c.state.nLfdSumme;
    if (n < 1 || n > c.pList->nFolgeblaetter + 1 || static_cast<size_t>(n) > sums.size())
        return 0;
    return sums[static_cast<size_t>(n - 1)];
}

// The municipality-code column prints; its request fits the row to its
// sheet while the form is formatted, and moves the list to the row's
// municipality.
BOOL PlaceMunicipalityRow(REPORTFIELDREQUEST* pRequest, CKommStCall& c)
{
    ++c.state.nKennziffer;
    const std::shared_ptr<CDBReport>& pReport = c.ctx.view.GetCurrentReport();
    if (pReport && pReport->GetRequest() == pRequest) {
        if (c.state.nKennziffer == kErstesBlattAnfrage) {
            pReport->SetPageBreakPosition(kErstesBlattEnde);
        } else if (c.state.nKennziffer == kTabelleAnfrage) {
            CRect rect = pReport->GetCurrentRect();
            rect.OffsetRect(0, kTabelleOben - rect.top);
            pReport->SetCurrentRect(rect);
        } else if (c.state.nKennziffer == kFolgeblattAnfrage) {
            pReport->SetPageBreakPosition(kFolgeblattEnde);
        }
    }
    c.pList->FindKey(ReadKey(c.pData, "GemeindeNr"));
    return FALSE;
}

// The fields of every declaration run.
// clang-format off
const CFieldFunction<CKommStCall&> kListFields[] = {
    {"Bundesland",           [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const char* pszText = CBundesland().GetTextByKey(ReadKey(c.pData, "Bundesland"));
         return AnswerText(pRequest, pszText ? pszText : ""); }},
    {"MonatText",            [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         return AnswerText(pRequest, ReadDate(c.pData, "Monat").FormatMonthName(TRUE)); }},
    {"SummeBMGLKommStKorr",  [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const LONGLONG base = ApplyDBFreibetrag(KommStBase(c.pData), KommStTotal(c.pData), ReadDate(c.pData, "Monat"), FALSE);
         c.state.nBasis += base;
         return AnswerMoney(pRequest, base); }},
    {"KommSt",               [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const LONGLONG tax = CalcKommStMitFreibetrag(KommStBase(c.pData), KommStTotal(c.pData),
                                                      ReadKey(c.pData, "GemeindeNr"), ReadDate(c.pData, "Monat"), FALSE);
         c.state.nSteuer += tax;
         return AnswerMoney(pRequest, tax); }},
    {"GesamtBMGLKommStKorr", [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) { return AnswerMoney(pRequest, c.state.nBasis); }},
    {"GesamtKommSt",         [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) { return AnswerMoney(pRequest, c.state.nSteuer); }},
    {"JahrText",             [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         return AnswerText(pRequest, FormatSafe("%d", static_cast<int>(c.period.m_nYear))); }},
};

// The declaration form's own fields, with the run's municipality list.
const CFieldFunction<CKommStCall&> kFormFields[] = {
    {"AnzahlBeilagen",     [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) { return AnswerNumber(pRequest, c.pList->nFolgeblaetter); }},
    {"GemeindeKennziffer", PlaceMunicipalityRow},
    {"BMGLJahr",           [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const CKommStGemeinde* pNode = c.pList->Cursor();
         return AnswerMoney(pRequest, pNode ? pNode->nBasis : 0); }},
    {"KommStJahr",         [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const CKommStGemeinde* pNode = c.pList->Cursor();
         return AnswerMoney(pRequest, pNode ? pNode->nSteuer : 0); }},
    {"Steuersatz",         [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         const CKommStGemeinde* pNode = c.pList->Cursor();
         return AnswerText(pRequest, FormatKommStRate(pNode ? pNode->nSatz : StandardRateOfYear(c.period))); }},
    {"SteuersatzGesamt",   [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         return AnswerText(pRequest, c.pList->bAlleStandardSatz ? FormatKommStRate(StandardRateOfYear(c.period)) : std::string()); }},
    {"LfdSummeBMGL",       [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         ++c.state.nLfdSumme;
         return AnswerMoney(pRequest, PageSum(c, c.pList->uebertragBasis)); }},
    {"Uebertrag",          [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) { return AnswerMoney(pRequest, PageSum(c, c.pList->uebertragBasis)); }},
    {"LfdSummeKommSt",     [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) { return AnswerMoney(pRequest, PageSum(c, c.pList->uebertragSteuer)); }},
    {"GesamtBMGL",         [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         return AnswerMoney(pRequest, c.pList->uebertragBasis.empty() ? 0 : c.pList->uebertragBasis.back()); }},
    {"GesamtKommStExport", [](REPORTFIELDREQUEST* pRequest, CKommStCall& c) {
         return AnswerMoney(pRequest, c.pList->uebertragSteuer.empty() ? 0 : c.pList->uebertragSteuer.back()); }},
};
// clang-format on

// A null request resets the running sums.
BOOL AnswerKommStErklaerung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    CKommStState& state = ctx.state.kommSt;
    if (!pRequest) {
        state = {};
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    CKommStCall call{ctx, state, pData, ctx.Period(), nullptr};
    if (const auto* pField = FindFieldName(kListFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, call);
    CReportRunContext* pContext = GetRunContext(pRequest);
    call.pList = pContext ? pContext->pRows.get() : nullptr;
    if (!pData || pData->GetTableId() != kKommSt1Id || !call.pList)
        return FALSE;
    const auto* pField = FindFieldName(kFormFields, pRequest->pszFieldName);
    return pField && pField->pfnAnswer(pRequest, call);
}

}  // namespace

std::string FormatKommStRate(LONG nRate)
{
    return "x " + FormatKommStSatz(nRate) + "%";
}

BOOL PrepareKommStDeclaration(const CFieldContext& ctx, CReportRowList& list)
{
    if (!ctx.pApp || !ctx.pDatabase)
        return FALSE;
    const CDateTime period = ctx.Period();
    CDBData rows(DBID_VKOMMST1TMP, ctx.pDatabase);
    CTypePtr<CSDate>(&rows, 0) = period;
    if (!rows.Open() || !rows.MoveFirst())
        return FALSE;

    const LONG count = rows.IsEOF() ? 0 : ReadLong(&rows, "AnzahlGemeinden");
    if (count > kErstesBlatt)
        list.nFolgeblaetter = std::max<LONG>(1, (count - kErstesBlatt + kFolgeblatt - 1) / kFolgeblatt);
    list.uebertragBasis.assign(static_cast<size_t>(list.nFolgeblaetter + 1), 0);
    list.uebertragSteuer.assign(static_cast<size_t>(list.nFolgeblaetter + 1), 0);
    size_t nextCarry = 0;
    LONGLONG runningBase = 0;
    LONGLONG runningTax = 0;
    const LONG standardRate = StandardRateOfYear(period);

    while (!rows.IsEOF()) {
        const LONG gemeinde = ReadKey(&rows, "GemeindeNr");
        if (!list.FindKey(gemeinde)) {
            const int listed = list.GetCount();
            if (listed >= kErstesBlatt && (listed - kErstesBlatt) % kFolgeblatt == 0 &&
                nextCarry + 1 < list.uebertragBasis.size()) {
                list.uebertragBasis[nextCarry] = runningBase;
                list.uebertragSteuer[nextCarry] = runningTax;
                ++nextCarry;
            }
            CKommStGemeinde* node = list.Append();
            node->nGemeindeNr = gemeinde;
        }
        CKommStGemeinde& node = *list.Cursor();
        node.strKennziffer = ReadText(&rows, "GemeindeKennziffer");
        node.strPLZ = ReadText(&rows, "GemeindePLZ");
        node.strBezeichnung = ReadText(&rows, "GemeindeBezeichnung");

        const CDateTime day = ReadDate(&rows, "Monat");
        const LONGLONG base = ReadMoney(&rows, "SummeBMGLKommSt");
        const LONGLONG total = ReadMoney(&rows, "GesamtBMGLKommSt");
        const LONGLONG after = ApplyDBFreibetrag(base, total, day, FALSE);
        const LONGLONG tax = CalcKommStMitFreibetrag(base, total, gemeinde, day, FALSE);
        node.nBasis += after;
        node.nSteuer += tax;
        runningBase += after;
        runningTax += tax;
        node.nSatz = GetKommStRateAt(gemeinde, day, FALSE);
        node.bStandardSatz = node.nSatz == standardRate;
        if (!node.bStandardSatz)
            list.bAlleStandardSatz = FALSE;
        if (!rows.MoveNext())
            return FALSE;
    }
    list.uebertragBasis.back() = runningBase;
    list.uebertragSteuer.back() = runningTax;
    return TRUE;
}

void RegisterKommStErklaerungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {
        {{kKommSt1Id, kKommStListeId}, nullptr, AnswerKommStErklaerung, "AnswerKommStErklaerung"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{kKommSt1Id, kKommStListeId}, AnswerKommStErklaerung, nullptr, "AnswerKommStErklaerung"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
