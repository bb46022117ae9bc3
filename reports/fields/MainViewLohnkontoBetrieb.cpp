// The derived fields of the establishment payroll account: the average
// number of employees and the year sums of the establishment, read from the
// run's sum list (a node per establishment, entry 1 to 12 the months,
// entry 0 the year). The field "Betrieb" opens every account page and moves
// the list's cursor to the page's establishment; every sum field of the page
// reads that node. Every other field prints from the row of the query.
//
// The U-Bahn tax is computed from the liable weeks of each month; its row's
// months add up into a running total (CLohnkontoState) that the year fields
// of the U-Bahn tax and of the employer's cost print.
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportFieldState.h"
#include "reports/fields/ReportRow.h"
#include "reports/fields/ReportSumList.h"
#include "values/MulDiv.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

#include <cstring>
#include <stdexcept>

namespace {

// The sums a field name may begin with, in the order they are tested: a
// longer name comes before a shorter one it begins with.
enum class SumMainViewLohnkontoBetrieb {
    Brutto, SVLfd, SVSZ, LStLfd, LStSZ, LStFest, NettoRichtig, SonstAbzuege, Centausgleich, Netto, Ueberstunden,
    SVDGA, MV, DB, DZ, KommSt, UBahnSt, Kosten, BMGLSVLfd, BMGLSVSZ, BMGLLStLfd, BMGLLStSZ, BMGLLStFest, BMGLDB,
    BMGLDZ, BMGLKommSt, BMGLMV, WochenUBahnSt, WF, Pendlerpauschale, MaxAnzDN,
};

// The sums kept per month as money, and where the node keeps them.
struct CSumNameMainViewLohnkontoBetrieb {
    const char* pszName;
    SumMainViewLohnkontoBetrieb sum;
    CLohnkontoSums::Money CLohnkontoSums::*pMoney;  // null: derived or not money
};

// clang-format off
constexpr CSumNameMainViewLohnkontoBetrieb kMainViewLohnkontoBetriebSumNames[] = {
    {"SummeBrutto",        SumMainViewLohnkontoBetrieb::Brutto,           &CLohnkontoSums::SummeBrutto},
    {"SummeSVLfd",         SumMainViewLohnkontoBetrieb::SVLfd,            &CLohnkontoSums::SummeSVLfd},
    {"SummeSVSZ",          SumMainViewLohnkontoBetrieb::SVSZ,             &CLohnkontoSums::SummeSVSZ},
    {"SummeLStLfd",        SumMainViewLohnkontoBetrieb::LStLfd,           &CLohnkontoSums::SummeLStLfd},
    {"SummeLStSZ",         SumMainViewLohnkontoBetrieb::LStSZ,            &CLohnkontoSums::SummeLStSZ},
    {"SummeLStFest",       SumMainViewLohnkontoBetrieb::LStFest,          &CLohnkontoSums::SummeLStFest},
    {"SummeNettoRichtig",  SumMainViewLohnkontoBetrieb::NettoRichtig,     &CLohnkontoSums::Kombiniert},
    {"SummeSonstAbzuege",  SumMainViewLohnkontoBetrieb::SonstAbzuege,     &CLohnkontoSums::SummeSonstAbzuege},
    {"SummeCentausgleich", SumMainViewLohnkontoBetrieb::Centausgleich,    &CLohnkontoSums::SummeCentausgleich},
    {"SummeNetto",         SumMainViewLohnkontoBetrieb::Netto,            &CLohnkontoSums::SummeNetto},
    {"SummeUeberstunden",  SumMainViewLohnkontoBetrieb::Ueberstunden,     nullptr},
    {"SummeSVDGA",         SumMainViewLohnkontoBetrieb::SVDGA,            &CLohnkontoSums::SummeSVDGA},
    {"SummeMV",            SumMainViewLohnkontoBetrieb::MV,               &CLohnkontoSums::SummeMV},
    {"SummeDB",            SumMainViewLohnkontoBetrieb::DB,               &CLohnkontoSums::DB},
    {"SummeDZ",            SumMainViewLohnkontoBetrieb::DZ,               &CLohnkontoSums::DZ},
    {"SummeKommSt",        SumMainViewLohnkontoBetrieb::KommSt,           &CLohnkontoSums::KommSt},
    {"SummeUBahnSt",       SumMainViewLohnkontoBetrieb::UBahnSt,          nullptr},
    {"SummeKosten",        SumMainViewLohnkontoBetrieb::Kosten,           nullptr},
    {"SummeBMGLSVLfd",     SumMainViewLohnkontoBetrieb::BMGLSVLfd,        &CLohnkontoSums::SummeBMGLSVLfd},
    {"SummeBMGLSVSZ",      SumMainViewLohnkontoBetrieb::BMGLSVSZ,         &CLohnkontoSums::SummeBMGLSVSZ},
    {"SummeBMGLLStLfd",    SumMainViewLohnkontoBetrieb::BMGLLStLfd,       &CLohnkontoSums::SummeBMGLLStLfd},
    {"SummeBMGLLStSZ",     SumMainViewLohnkontoBetrieb::BMGLLStSZ,        &CLohnkontoSums::SummeBMGLLStSZ},
    {"SummeBMGLLStFest",   SumMainViewLohnkontoBetrieb::BMGLLStFest,      &CLohnkontoSums::SummeBMGLLStFest},
    {"SummeBMGLDB",        SumMainViewLohnkontoBetrieb::BMGLDB,           &CLohnkontoSums::SummeBMGLDB},
    {"SummeBMGLDZ",        SumMainViewLohnkontoBetrieb::BMGLDZ,           &CLohnkontoSums::SummeBMGLDZ},
    {"SummeBMGLKommSt",    SumMainViewLohnkontoBetrieb::BMGLKommSt,       &CLohnkontoSums::SummeBMGLKommSt},
    {"SummeBMGLMV",        SumMainViewLohnkontoBetrieb::BMGLMV,           &CLohnkontoSums::SummeBMGLMV},
    {"SummeWochenUBahnSt", SumMainViewLohnkontoBetrieb::WochenUBahnSt,    nullptr},
    {"SummeWF",            SumMainViewLohnkontoBetrieb::WF,               &CLohnkontoSums::SummeWF},
    {"Pendlerpauschale",   SumMainViewLohnkontoBetrieb::Pendlerpauschale, &CLohnkontoSums::Pendlerpauschale},
    {"MaxAnzDN",           SumMainViewLohnkontoBetrieb::MaxAnzDN,         nullptr},
};
// clang-format on

}  // namespace

BOOL CMainView::GetLohnkontoBetriebFieldValue(REPORTFIELDREQUEST* pRequest)
{
    CDBData* pData = pRequest->pData;
    const char* pszName = pRequest->pszFieldName;
    CReportRunContext* pContext = GetRunContext(pRequest);
    CReportSumList* pSums = pContext ? pContext->pSums.get() : nullptr;

    if (std::strcmp(pszName, "Betrieb") == 0) {
        if (pSums)
            pSums->FindKeyLarge(ReadKey(pData, "ListeNr"));
        return FALSE;
    }
    if (std::strcmp(pszName, "DurchschnAnzDN") == 0) {
        // The employees of the months with employees, in hundredths.
        const LONG months = ReadLong(pData, "AnzMonate");
        if (months == 0)
            return AnswerNothing(pRequest);
        return AnswerMoney(pRequest, MulDivRound64(ReadLong(pData, "GesamtMaxAnzDN"), 100, months));
    }

    const CSumNameMainViewLohnkontoBetrieb* pSum = FindNamePrefix(kMainViewLohnkontoBetriebSumNames, pszName);
    if (!pSum)
        return FALSE;
    const int m = MonthOfRest(pszName + std::strlen(pSum->pszName));
    const CLohnkontoSums* pNode = pSums ? pSums->GetLarge() : nullptr;
    if (m < 0 || !pNode)
        return FALSE;
    const size_t i = static_cast<size_t>(m);
    const CQDLohnApp* pApp = GetQDLohnApp();
    const int year = pApp ? pApp->GetPeriod().m_nYear : 0;
    LONGLONG& uBahnSt = m_fieldState.lohnkonto.nUBahnSt;
    // The U-Bahn tax of a month at the month's weekly rate.
    const auto MonthUBahnSt = [&]() -> LONGLONG {
        try {
            const CDateTime month(static_cast<short>(year), static_cast<WORD>(m), 1);
            return CalcUBahnSt(pNode->SummeWochenUBahnSt[i], month, FALSE);
        } catch (const std::exception&) {
            // Outside the statutory data the tax counts 0; the account goes on.
            return 0;
        }
    };

    switch (pSum->sum) {
    case SumMainViewLohnkontoBetrieb::Ueberstunden:
        if (pNode->SummeUeberstunden[i] == 0)
            return AnswerNothing(pRequest);
        pRequest->SetValue(new CUDec(pNode->SummeUeberstunden[i]));
        return TRUE;
    case SumMainViewLohnkontoBetrieb::WochenUBahnSt: return AnswerNumber(pRequest, pNode->SummeWochenUBahnSt[i]);
    case SumMainViewLohnkontoBetrieb::MaxAnzDN: return AnswerNumber(pRequest, pNode->MaxAnzDN[i]);
    case SumMainViewLohnkontoBetrieb::UBahnSt: {
        if (m == 0)
            return AnswerMoney(pRequest, uBahnSt);
        if (m == 1)
            uBahnSt = 0;
        const LONGLONG amount = MonthUBahnSt();
        uBahnSt += amount;
        return AnswerMoney(pRequest, amount);
    }
    case SumMainViewLohnkontoBetrieb::Kosten: {
        LONGLONG levy = 0;
        if (m == 0) {
            levy = uBahnSt;
            uBahnSt = 0;
        } else {
            levy = MonthUBahnSt();
        }
        return AnswerMoney(pRequest, pNode->SummeBrutto[i] + pNode->SummeSVDGA[i] + pNode->SummeMV[i] + pNode->DB[i] +
                                         pNode->DZ[i] + pNode->KommSt[i] + levy);
    }
    default:
        // The deductions print as the payroll records keep them, positive
        // (the totals SVGesamt and LStGesamt are the negative ones), as on
        // the employee account.
        return AnswerMoney(pRequest, (pNode->*pSum->pMoney)[i]);
    }
}
