// The health insurers' contributions of the payroll month. The
// printed contribution statements and their data-carrier records, the
// payment slips and the transfer files (PAYMUL and pain.001) read the
// statement rows of the month, one row per contribution group of an
// employer's contribution account, for all employees or for the marginal
// employees' year; this provider answers their computed fields.
//
// What one list of rows owes is the rule of KassaBetrag.h, which the
// employer's transfer list shares. A statement group is one list; a payment
// group is one contribution account (one transfer), so a file's control sum
// is the sum of its transfers.
#include "reports/payments/PaymentFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "dialogs/master/accounts/KassaDlg.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/ContributionRates.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/KassaBetrag.h"
#include "reports/fields/PaymentFile.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "util/MessageBox.h"
#include "values/FormatSafe.h"
#include "values/MulDiv.h"
#include "values/TypeNum.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr WORD kBerichtigt = 65517;
constexpr WORD kMarginalIds[] = {65516, 65345, 65435, 65274};
constexpr WORD kPaymentIds[] = {65436, 65277, 65435, 65274};
constexpr WORD kMarginalPaymentIds[] = {65435, 65274};
constexpr int kStatementSlots = 12;
// The mark of the correction box: a cross in the form's symbol font.
const std::string kKreuz(1, static_cast<char>(0xFB));

template <size_t N>
bool ListsKassaUeberweisung(const WORD (&ids)[N], WORD nId)
{
    return std::find(std::begin(ids), std::end(ids), nId) != std::end(ids);
}

// The output being written, by the running report or export (outside a
// run, by the data).
struct COutput {
    WORD nId = 0;
    bool bMarginal = false;
    bool bPayment = false;
};

// The run's sum-list entry of the row's statement list; null for the
// marginal employees' data, which has none.
const CReportPairNode* FindListNode(REPORTFIELDREQUEST* pRequest, bool bMarginal)
{
    CReportRunContext* pContext = GetRunContext(pRequest);
    if (bMarginal || !pContext || !pContext->pSums)
        return nullptr;
    CDBData* pData = pRequest->pData;
    if (!pContext->pSums->FindPair(ReadKey(pData, "ExListeNr"), ReadKey(pData, "ExKassaDGKontoNr")))
        return nullptr;
    return pContext->pSums->GetPair();
}

// The code of an additional contribution ("KU" of "SummeKU").
const char* UmlageCode(const CUmlage& u)
{
    return u.pszBetrag + std::strlen("Summe");
}

// ---- the sums of the statement lists ---------------------------------------------------------------

// Adds to *pTotal what the statement rows owe from the current row: in mode
// 0 the rows of its group (key ListeNr with bUseListeNr, else
// ExKassaDGKontoNr), in mode 1 all rows to the end, raising *pCount once per
// group; *pMVZuschlag gets the surcharge of the last list. The data stands
// on the last row summed afterwards. FALSE when a move fails.
BOOL SumBeitragsgruppen(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, int nMode, BOOL bUseListeNr,
                        LONGLONG* pTotal, LONG* pCount, LONGLONG* pMVZuschlag)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    const CQDLohnApp* pApp = ctx.pApp;
    if (!pData || !pApp || !pTotal)
        return FALSE;
    const CDateTime period = pApp->GetPeriod();
    const BOOL bBefore2019 = pApp->IsPeriodBefore2019();
    const LONG satz = KassaZuschlagSatz(period);
    const char* pszKey = bUseListeNr ? "ListeNr" : "ExKassaDGKontoNr";
    const char* pszListe = bUseListeNr ? "ListeNr" : "ExListeNr";
    CReportRunContext* pContext = GetRunContext(pRequest);
    CReportSumList* pSums = bUseListeNr || !pContext ? nullptr : pContext->pSums.get();

    const LONG nFirstKey = ReadKey(pData, pszKey);
    bool bGroup = false;
    LONG nKey = 0, nListe = 0;
    while (!pData->IsEOF()) {
        const LONG k = ReadKey(pData, pszKey);
        if (nMode == 0 && k != nFirstKey)
            break;
        if (!bGroup || k != nKey) {
            if (pCount && nMode == 1)
                ++*pCount;
            nKey = k;
            bGroup = true;
            nListe = EMPTY_LONG;
        }
        *pTotal += KassaGruppenBetrag(pData, period, bBefore2019);
        const LONG l = ReadKey(pData, pszListe);
        if (l != nListe) {
            nListe = l;
            const CReportPairNode* pNode =
                pSums && pSums->FindPair(ReadKey(pData, "ExListeNr"), ReadKey(pData, "ExKassaDGKontoNr"))
                    ? pSums->GetPair()
                    : nullptr;
            const CKassaListeZusatz zusatz = KassaListeZusatz(pData, pNode, bUseListeNr, period, bBefore2019);
            const LONGLONG zuschlag = MulDivRound64(zusatz.nZuschlagBasis, satz, 10000);
            *pTotal += zusatz.nBetrag + zuschlag;
            if (pMVZuschlag)
                *pMVZuschlag = zuschlag;
        }
        if (!pData->MoveNext())
            return FALSE;
    }
    return pData->IsEOF() ? pData->MoveLast() : pData->MovePrev();
}

// ---- the group start ---------------------------------------------------------------------------------

// A payment group's amount (and the file's on the first group), a statement
// list's amount with the data back on the list's first row.
BOOL StartKassaGroup(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bPayment, BOOL bMarginal)
{
    CKassaState& state = ctx.state.kassa;
    CDBData* pData = pRequest->pData;
    state = CKassaState();
    state.pNode = FindListNode(pRequest, bMarginal);
    if (bPayment) {
        // The first group counts the file: every group's amount and one
        // transfer each; then its own.
        LONGLONG fileSum = 0;
        LONG fileCount = 0;
        if (pRequest->bPass) {
            if (!SumBeitragsgruppen(ctx, pRequest, 1, bMarginal, &fileSum, &fileCount, nullptr) || !pData->MoveFirst())
                return FALSE;
        }
        if (!SumBeitragsgruppen(ctx, pRequest, 0, bMarginal, &state.nSum, nullptr, &state.nZuschlag))
            return FALSE;
        const DWORD count = static_cast<DWORD>(fileCount);
        return CountPaymentFile(ctx, pRequest, nullptr, pRequest->bPass ? &fileSum : nullptr,
                                pRequest->bPass ? &count : nullptr);
    }
    // A statement list: what it owes, its rows summed ahead; the data goes
    // back to the list's first row for its records.
    const LONG nListe = ReadKey(pData, "ListeNr");
    const CQDLohnApp* pApp = ctx.pApp;
    const CDateTime period = pApp ? pApp->GetPeriod() : CDateTime();
    const BOOL bBefore2019 = pApp ? pApp->IsPeriodBefore2019() : TRUE;
    const CKassaListeZusatz zusatz = KassaListeZusatz(pData, state.pNode, bMarginal, period, bBefore2019);
    state.nZuschlag = MulDivRound64(zusatz.nZuschlagBasis, KassaZuschlagSatz(period), 10000);
    state.nSum = zusatz.nBetrag + state.nZuschlag;
    int nRows = 0;
    while (!pData->IsEOF() && ReadKey(pData, "ListeNr") == nListe) {
        state.nSum += KassaGruppenBetrag(pData, period, bBefore2019);
        ++nRows;
        if (!pData->MoveNext())
            return FALSE;
    }
    for (int i = 0; i < nRows; ++i)
        if (!(i == 0 && pData->IsEOF() ? pData->MoveLast() : pData->MovePrev()))
            return FALSE;
    return TRUE;
}

// ---- the fields ---------------------------------------------------------------------------------------

// What a field of the table needs.
struct CKassaField {
    REPORTFIELDREQUEST* pRequest;
    CDBData* pData;
    CKassaState& state;
    COutput output;
    CDateTime period;
};

BOOL TextKassaUeberweisung(const CKassaField& f, const std::string& text)
{
    return AnswerText(f.pRequest, text);
}

BOOL MoneyKassaUeberweisung(const CKassaField& f, LONGLONG amount)
{
    return AnswerMoney(f.pRequest, amount);
}

BOOL Rate(const CKassaField& f, LONG rate)
{
    return Answer(f.pRequest, new CDec(rate));
}

// The text of the row's contribution group at the period; the rate sum of
// the group is kept for the fields that follow.
std::string GruppeText(const CKassaField& f)
{
    std::int32_t rate = 0;
    const char* pszText = GetBeitragsgruppeText(ReadKey(f.pData, "SVGruppe"), f.period, &rate);
    f.state.nRate = rate;
    return pszText ? pszText : "";
}

bool HasGruppeText(const CKassaField& f)
{
    return GetBeitragsgruppeTextLatest(ReadKey(f.pData, "SVGruppe")) != nullptr;
}

LONGLONG SignedColumn(const CKassaField& f, const char* pszColumn)
{
    const LONGLONG value = ReadMoney(f.pData, pszColumn);
    return f.state.nRate < 0 ? -value : value;
}

LONG AbsRate(const CKassaField& f)
{
    return f.state.nRate < 0 ? -f.state.nRate : f.state.nRate;
}

BOOL Umlage(const CKassaField& f, const char* pszName, bool bRate)
{
    for (const CUmlage& u : kUmlagen) {
        if (std::strcmp(UmlageCode(u), pszName) != 0)
            continue;
        const LONG rate = u.pRate(f.period);
        return bRate ? Rate(f, rate) : MoneyKassaUeberweisung(f, Percent64(ReadMoney(f.pData, u.pszBasis), rate));
    }
    return FALSE;
}

// The next additional contribution with a base of the record's list.
BOOL NextUmlage(const CKassaField& f)
{
    CKassaState& s = f.state;
    while (s.bLevy && s.nLevy < static_cast<int>(std::size(kUmlagen))) {
        const CUmlage& u = kUmlagen[s.nLevy++];
        const LONGLONG base = ReadMoney(f.pData, u.pszBasis);
        if (base == 0)
            continue;
        s.nLevyBase = base;
        s.nLevyRate = u.pRate(f.period);
        return TextKassaUeberweisung(f, UmlageCode(u));
    }
    s.bLevy = FALSE;
    return TextKassaUeberweisung(f, "");
}

// The current group row of a data-carrier record is written: the next row
// of the same list follows; at the end of the list (or the data) no row
// remains and the data stays on the list's last row.
BOOL ConsumeRow(const CKassaField& f)
{
    CDBData* pData = f.pData;
    const LONG nListe = ReadKey(pData, "ListeNr");
    if (!pData->MoveNext())
        return FALSE;
    if (pData->IsEOF()) {
        f.state.bRowsRemain = FALSE;
        return pData->MoveLast();
    }
    if (ReadKey(pData, "ListeNr") != nListe) {
        f.state.bRowsRemain = FALSE;
        return pData->MovePrev();
    }
    return TRUE;
}

BOOL SummeSVExp(const CKassaField& f)
{
    if (!f.state.bBlockActive && !f.state.bRowsRemain)
        return MoneyKassaUeberweisung(f, 0);
    const LONGLONG beitrag = Percent64(ReadMoney(f.pData, "SummeBMGLSV"), f.state.nRate);
    if (!ConsumeRow(f))
        return FALSE;
    return MoneyKassaUeberweisung(f, beitrag);
}

bool Marginal(const CKassaField& f)
{
    return f.output.bMarginal;
}

bool MarginalPayment(const CKassaField& f)
{
    return ListsKassaUeberweisung(kMarginalPaymentIds, f.output.nId);
}

LONG NodeCount(const CKassaField& f, bool bSalaried)
{
    return f.state.pNode ? (bSalaried ? f.state.pNode->nCount2 : f.state.pNode->nCount1) : 0;
}

LONGLONG NodeSum(const CKassaField& f, int nSum)
{
    const CReportPairNode* p = f.state.pNode;
    if (!p)
        return 0;
    return nSum == 1 ? p->nSum1 : nSum == 2 ? p->nSum2 : p->nTotal;
}

using KassaFieldFunction = BOOL (*)(const CKassaField&);

struct CKassaFieldRow {
    const char* pszName;
    KassaFieldFunction pfn;
};

// In the order the names are compared; "SummeMV" of the marginal
// employees' outputs is their column.
// clang-format off
const CKassaFieldRow kKassaFields[] = {
    {"SummeMV",              [](const CKassaField& f) { return MoneyKassaUeberweisung(f, Marginal(f) ? ReadMoney(f.pData, "SummeMV") : NodeSum(f, 3)); }},
    {"GeringfuegigText",     [](const CKassaField& f) { return TextKassaUeberweisung(f, Marginal(f) ? "Geringfügig Beschäftigte" : ""); }},
    {"Text4",                [](const CKassaField& f) { return TextKassaUeberweisung(f, Marginal(f) ? "Geringfügig Beschäftigte" : ""); }},
    {"GeringfuegigTextKurz", [](const CKassaField& f) { return TextKassaUeberweisung(f, Marginal(f) ? "GF Besch." : ""); }},
    {"Berichtigung",         [](const CKassaField& f) { return TextKassaUeberweisung(f, f.output.nId == kBerichtigt ? kKreuz : ""); }},
    {"Zeitraum",             [](const CKassaField& f) { return Marginal(f) ? AnswerNumber(f.pRequest, f.period.m_nYear) : TextKassaUeberweisung(f, f.period.FormatMonthName(TRUE)); }},
    {"Text3",                [](const CKassaField& f) { return Marginal(f) ? AnswerNumber(f.pRequest, f.period.m_nYear) : TextKassaUeberweisung(f, f.period.FormatMonthName(TRUE)); }},
    {"ZeitraumKurz",         [](const CKassaField& f) { return Marginal(f) ? AnswerNumber(f.pRequest, f.period.m_nYear) : TextKassaUeberweisung(f, f.period.FormatMonthYearDot()); }},
    {"SVGruppe",             [](const CKassaField& f) { return TextKassaUeberweisung(f, GruppeText(f)); }},
    {"SummeBMGLSVLfd",       [](const CKassaField& f) { return MoneyKassaUeberweisung(f, SignedColumn(f, "SummeBMGLSVLfd")); }},
    {"SummeBMGLSVSZ",        [](const CKassaField& f) { return MoneyKassaUeberweisung(f, SignedColumn(f, "SummeBMGLSVSZ")); }},
    {"SummeBMGLSV",          [](const CKassaField& f) { return MoneyKassaUeberweisung(f, SignedColumn(f, "SummeBMGLSV")); }},
    {"SVGruppeText",         [](const CKassaField& f) {
        if (!HasGruppeText(f) || IsColumnEmpty(f.pData, "Angestellter"))
            return TextKassaUeberweisung(f, "");
        const std::string text = ReadLong(f.pData, "Angestellter") != 0 ? "Ang." : "Arb.";
        return TextKassaUeberweisung(f, ReadLong(f.pData, "Lehrling") != 0 ? text + " Lg." : text); }},
    {"SVProzent",            [](const CKassaField& f) { return HasGruppeText(f) ? Rate(f, AbsRate(f)) : TextKassaUeberweisung(f, ""); }},
    {"SummeSV",              [](const CKassaField& f) { return HasGruppeText(f) ? MoneyKassaUeberweisung(f, Percent64(ReadMoney(f.pData, "SummeBMGLSV"), f.state.nRate)) : TextKassaUeberweisung(f, ""); }},
    {"MalusArbAnzahl",       [](const CKassaField& f) { return AnswerNumber(f.pRequest, NodeCount(f, false)); }},
    {"MalusAngAnzahl",       [](const CKassaField& f) { return AnswerNumber(f.pRequest, NodeCount(f, true)); }},
    {"MalusArb",             [](const CKassaField& f) { return MoneyKassaUeberweisung(f, NodeSum(f, 1)); }},
    {"MalusAng",             [](const CKassaField& f) { return MoneyKassaUeberweisung(f, NodeSum(f, 2)); }},
    {"SummeMVZuschlag",      [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.nZuschlag); }},
    {"Betrag",               [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.nSum); }},
    {"SummeBetrag",          [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.nSum); }},
    {"Betrag00",             [](const CKassaField& f) { return TextKassaUeberweisung(f, FormatAmountLine(f.state.nSum)); }},
    {"Gesamtsumme",          [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.nSum); }},
    {"Verarbeitung",         [](const CKassaField& f) { return TextKassaUeberweisung(f, "BN"); }},
    {"MonatKurzMMYYYY",      [](const CKassaField& f) {
        f.state.bRowsRemain = TRUE;
        f.state.bLevy = TRUE;
        f.state.nLevy = 0;
        const unsigned year = static_cast<unsigned>(f.period.m_nYear);
        return TextKassaUeberweisung(f, Marginal(f) ? FormatSafe("12%04u", year) : FormatSafe("%02u%04u", static_cast<unsigned>(f.period.m_nMonth), year)); }},
    {"SVGruppeExp",          [](const CKassaField& f) {
        f.state.bBlockActive = f.state.bRowsRemain && (ReadMoney(f.pData, "SummeBMGLSVLfd") != 0 || ReadMoney(f.pData, "SummeBMGLSVSZ") != 0);
        return TextKassaUeberweisung(f, f.state.bBlockActive ? GruppeText(f) : std::string()); }},
    {"SummeBMGLSVLfdExp",    [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.bBlockActive ? SignedColumn(f, "SummeBMGLSVLfd") : 0); }},
    {"SummeBMGLSVSZExp",     [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.bBlockActive ? SignedColumn(f, "SummeBMGLSVSZ") : 0); }},
    {"SVProzentExp",         [](const CKassaField& f) { return Rate(f, f.state.bBlockActive ? AbsRate(f) : 0); }},
    {"SummeSVExp",           &SummeSVExp},
    {"UmlTextExp",           &NextUmlage},
    {"SummeBMGLUmlExp",      [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.bLevy ? f.state.nLevyBase : 0); }},
    {"UmlProzentExp",        [](const CKassaField& f) { return Rate(f, f.state.bLevy ? f.state.nLevyRate : 0); }},
    {"SummeUmlExp",          [](const CKassaField& f) { return MoneyKassaUeberweisung(f, f.state.bLevy ? Percent64(f.state.nLevyBase, f.state.nLevyRate) : 0); }},
    {"AnzahlArbeiter",       [](const CKassaField& f) {
        if (f.state.bRowsRemain)
            MessageBoxF(MB_ICONINFORMATION, "%s", "Es können nur 12 Beitragsgruppen pro Beitragsnachweis exportiert werden, es sind jedoch mehr vorhanden!\nDie restlichen Beitragsgruppen werden nicht exportiert ...");
        return FALSE; }},
    {"Text1",                [](const CKassaField& f) { return TextKassaUeberweisung(f, MarginalPayment(f) ? "SV-Beiträge GF" : "SV-Beiträge"); }},
    {"Text1Kurz",            [](const CKassaField& f) { return TextKassaUeberweisung(f, MarginalPayment(f) ? "SV-Beitr. GF" : "SV-Beiträge"); }},
    {"DelimiterText1",       [](const CKassaField& f) { return TextKassaUeberweisung(f, ":"); }},
    {"DelimiterText2",       [](const CKassaField& f) { return TextKassaUeberweisung(f, ":"); }},
    {"Text2",                [](const CKassaField& f) { return TextKassaUeberweisung(f, "Beitragskonto-Nr: " + ReadText(f.pData, "DGKontoNr")); }},
    {"Text2_1",              [](const CKassaField& f) { return TextKassaUeberweisung(f, "BeitragsKto."); }},
    {"Text2_2",              [](const CKassaField& f) { return TextKassaUeberweisung(f, ReadText(f.pData, "DGKontoNr")); }},
    {"DelimiterText3",       [](const CKassaField& f) { return TextKassaUeberweisung(f, f.output.nId == 65435 ? ":" : ""); }},
    {"DelimiterText4",       [](const CKassaField& f) { return TextKassaUeberweisung(f, ""); }},
    {"Text5",                [](const CKassaField& f) { return TextKassaUeberweisung(f, ""); }},
    {"Beguenstigter",        [](const CKassaField& f) { return TextKassaUeberweisung(f, ReadText(f.pData, "KassaBezeichnung")); }},
    {"KundenReferenz",       [](const CKassaField& f) { return TextKassaUeberweisung(f, "KRANKENKASSA"); }},
    {"Kundendaten",          [](const CKassaField& f) { return TextKassaUeberweisung(f, FormatKassaZahlungsreferenz(ReadText(f.pData, "KassaNrExp"), ReadText(f.pData, "DGKontoNr"))); }},
    {"AutoBankDGKontoNr",    [](const CKassaField& f) { return TextKassaUeberweisung(f, ""); }},
};
// clang-format on

// The insurer's accounts for the fields every payee family shares.
const CPaymentAccounts kKassaAccounts = {"Kassa",    "KassaIBAN", "KassaIBAN", "KassaBIC",
                                         "KassaBIC", "SEPAIBAN",  "SEPABIC"};

// With bGroupStart what the group (a statement list, or a contribution
// account of a payment) owes, for a payment's first group also the file's;
// otherwise one field. FALSE: a failed move, or a name it leaves to the
// data.
BOOL AnswerKassaUeberweisung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bGroupStart)
{
    CDBData* pData = pRequest ? pRequest->pData : nullptr;
    if (!pData)
        return FALSE;
    COutput output;
    output.nId = ctx.RunningReportOrExportId();
    if (output.nId == 0)
        output.nId = pData->GetTableId();
    output.bMarginal = ListsKassaUeberweisung(kMarginalIds, output.nId);
    output.bPayment = ListsKassaUeberweisung(kPaymentIds, output.nId);
    if (bGroupStart)
        return StartKassaGroup(ctx, pRequest, output.bPayment, output.bMarginal);
    if (AnswerSEPAMsgId(ctx, pRequest))
        return TRUE;
    const CKassaField field{pRequest, pData, ctx.state.kassa, output, ctx.Period()};
    if (const CKassaFieldRow* row = FindFieldName(kKassaFields, pRequest->pszFieldName))
        return row->pfn(field);
    const std::string name = pRequest->pszFieldName;
    for (const CUmlage& u : kUmlagen) {
        if (name == std::string(UmlageCode(u)) + "Prozent")
            return Umlage(field, UmlageCode(u), true);
        if (name == u.pszBetrag)
            return Umlage(field, UmlageCode(u), false);
    }
    return AnswerPaymentAccount(ctx, pRequest, kKassaAccounts);
}

}  // namespace

void RegisterKassaUeberweisungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyPassProvider> kPass = {{{65274, 65277, 65435, 65436, 65516, 65517, 65518},
                                                            AnswerKassaUeberweisung,
                                                            nullptr,
                                                            "AnswerKassaUeberweisung"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65274, 65277, 65345, 65426, 65435, 65436, 65516, 65517, 65518},
         nullptr,
         AnswerKassaUeberweisung,
         "AnswerKassaUeberweisung"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
