// CMainView: the fields of the annual municipal-tax declarations. The list
// per municipality and month (65492) prints each month's base after the DB
// allowance and its tax with running sums; the declaration form KommSt 1
// with its continuation sheets KommSt 1a (65369) reads each municipality's
// year from the run's municipality list, and the carry-over sums per sheet.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "forms/ComboLists.h"
#include "reports/DBReport.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"
#include "values/TypeText.h"

#include <cstring>

namespace {

constexpr WORD kKommSt1Id = 65369;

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

}  // namespace

std::string CMainView::FormatKommStPercent(LONG nRate)
{
    // Hundredths of a per cent as "3" or "2,5": two decimals, trailing zeros
    // and then a trailing comma dropped.
    std::string text = FormatSafe("%ld,%02ld", static_cast<long>(nRate / 100), static_cast<long>(nRate % 100));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == ',')
        text.pop_back();
    return text;
}

std::string CMainView::FormatKommStRate(LONG nRate)
{
    return "x " + FormatKommStPercent(nRate) + "%";
}

BOOL CMainView::GetKommStErklaerungFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CKommStState& state = m_fieldState.kommSt;
    if (!pRequest) {
        state = {};
        return TRUE;
    }
    CDBData* pData = pRequest->pData;
    const CQDLohnApp* pApp = GetQDLohnApp();
    const CDateTime period = pApp ? pApp->GetPeriod() : CDateTime();
    const auto Base = [pData] { return ReadMoney(pData, "SummeBMGLKommSt"); };
    const auto Total = [pData] { return ReadMoney(pData, "GesamtBMGLKommSt"); };

    if (Is(pRequest, "Bundesland")) {
        const char* pszText = CBundesland().GetTextByKey(ReadKey(pData, "Bundesland"));
        return AnswerText(pRequest, pszText ? pszText : "");
    }
    if (Is(pRequest, "MonatText"))
        return AnswerText(pRequest, ReadDate(pData, "Monat").FormatMonthName(TRUE));
    if (Is(pRequest, "SummeBMGLKommStKorr")) {
        const LONGLONG base = ApplyDBFreibetrag(Base(), Total(), ReadDate(pData, "Monat"), FALSE);
        state.nBasis += base;
        return AnswerMoney(pRequest, base);
    }
    if (Is(pRequest, "KommSt")) {
        const LONGLONG tax = CalcKommStMitFreibetrag(Base(), Total(), ReadKey(pData, "GemeindeNr"),
                                                     ReadDate(pData, "Monat"), FALSE);
        state.nSteuer += tax;
        return AnswerMoney(pRequest, tax);
    }
    if (Is(pRequest, "GesamtBMGLKommStKorr"))
        return AnswerMoney(pRequest, state.nBasis);
    if (Is(pRequest, "GesamtKommSt"))
        return AnswerMoney(pRequest, state.nSteuer);
    if (Is(pRequest, "JahrText"))
        return AnswerText(pRequest, FormatSafe("%d", static_cast<int>(period.m_nYear)));

    // The declaration form's own fields.
    CReportRunContext* pContext = GetRunContext(pRequest);
    CReportRowList* pList = pContext ? pContext->pRows.get() : nullptr;
    if (!pData || pData->GetTableId() != kKommSt1Id || !pList)
        return FALSE;
    const CDateTime december(period.m_nYear, 12, 1);
    if (Is(pRequest, "AnzahlBeilagen")) {
        pRequest->SetValue(new CLong(pList->nFolgeblaetter));
        return TRUE;
    }
    if (Is(pRequest, "GemeindeKennziffer")) {
        // The column prints; the request fits the row to its sheet while the
        // form is formatted, and moves the list to the row's municipality.
        ++state.nKennziffer;
        const std::shared_ptr<CDBReport>& pReport = GetCurrentReport();
        if (pReport && pReport->GetRequest() == pRequest) {
            if (state.nKennziffer == kErstesBlattAnfrage) {
                pReport->SetPageBreakPosition(kErstesBlattEnde);
            } else if (state.nKennziffer == kTabelleAnfrage) {
                CRect rect = pReport->GetCurrentRect();
                rect.OffsetRect(0, kTabelleOben - rect.top);
                pReport->SetCurrentRect(rect);
            } else if (state.nKennziffer == kFolgeblattAnfrage) {
                pReport->SetPageBreakPosition(kFolgeblattEnde);
            }
        }
        pList->FindKey(ReadKey(pData, "GemeindeNr"));
        return FALSE;
    }
    const CKommStGemeinde* pNode = pList->Cursor();
    if (Is(pRequest, "BMGLJahr"))
        return AnswerMoney(pRequest, pNode ? pNode->nBasis : 0);
    if (Is(pRequest, "KommStJahr"))
        return AnswerMoney(pRequest, pNode ? pNode->nSteuer : 0);
    if (Is(pRequest, "Steuersatz"))
        return AnswerText(pRequest,
                          FormatKommStRate(pNode ? pNode->nSatz : GetKommStRateAt(EMPTY_LONG, december, FALSE)));
    if (Is(pRequest, "SteuersatzGesamt"))
        return AnswerText(pRequest, pList->bAlleStandardSatz
                                        ? FormatKommStRate(GetKommStRateAt(EMPTY_LONG, december, FALSE))
                                        : std::string());
    if (Is(pRequest, "LfdSummeBMGL"))
        ++state.nLfdSumme;
    // The sheet's carried or running sum: entry c - 1 while c counts no
    // more sheets than there are.
    const auto PageSum = [&state, pList](const std::vector<LONGLONG>& sums) -> LONGLONG {
        const LONG c = state.nLfdSumme;
        if (c < 1 || c > pList->nFolgeblaetter + 1 || static_cast<size_t>(c) > sums.size())
            return 0;
        return sums[static_cast<size_t>(c - 1)];
    };
    if (Is(pRequest, "Uebertrag") || Is(pRequest, "LfdSummeBMGL"))
        return AnswerMoney(pRequest, PageSum(pList->uebertragBasis));
    if (Is(pRequest, "LfdSummeKommSt"))
        return AnswerMoney(pRequest, PageSum(pList->uebertragSteuer));
    if (Is(pRequest, "GesamtBMGL"))
        return AnswerMoney(pRequest, pList->uebertragBasis.empty() ? 0 : pList->uebertragBasis.back());
    if (Is(pRequest, "GesamtKommStExport"))
        return AnswerMoney(pRequest, pList->uebertragSteuer.empty() ? 0 : pList->uebertragSteuer.back());
    return FALSE;
}
