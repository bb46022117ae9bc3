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
#include "app/QDLohnApp.h"
#include "calc/LohnCalcAbgaben.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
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
enum class BetriebSum {
    Brutto,
    SVLfd,
    SVSZ,
    LStLfd,
    LStSZ,
    LStFest,
    NettoRichtig,
    SonstAbzuege,
    Centausgleich,
    Netto,
    Ueberstunden,
    SVDGA,
    MV,
    DB,
    DZ,
    KommSt,
    UBahnSt,
    Kosten,
    BMGLSVLfd,
    BMGLSVSZ,
    BMGLLStLfd,
    BMGLLStSZ,
    BMGLLStFest,
    BMGLDB,
    BMGLDZ,
    BMGLKommSt,
    BMGLMV,
    WochenUBahnSt,
    WF,
    Pendlerpauschale,
    MaxAnzDN,
};

// The sums kept per month as money, and where the node keeps them.
struct CBetriebSumName {
    const char* pszName;
    BetriebSum sum;
    CLohnkontoSums::Money CLohnkontoSums::*pMoney;  // null: derived or not money
};

// clang-format off
constexpr CBetriebSumName kBetriebSumNames[] = {
    {"SummeBrutto",        BetriebSum::Brutto,           &CLohnkontoSums::SummeBrutto},
    {"SummeSVLfd",         BetriebSum::SVLfd,            &CLohnkontoSums::SummeSVLfd},
    {"SummeSVSZ",          BetriebSum::SVSZ,             &CLohnkontoSums::SummeSVSZ},
    {"SummeLStLfd",        BetriebSum::LStLfd,           &CLohnkontoSums::SummeLStLfd},
    {"SummeLStSZ",         BetriebSum::LStSZ,            &CLohnkontoSums::SummeLStSZ},
    {"SummeLStFest",       BetriebSum::LStFest,          &CLohnkontoSums::SummeLStFest},
    {"SummeNettoRichtig",  BetriebSum::NettoRichtig,     &CLohnkontoSums::Kombiniert},
    {"SummeSonstAbzuege",  BetriebSum::SonstAbzuege,     &CLohnkontoSums::SummeSonstAbzuege},
    {"SummeCentausgleich", BetriebSum::Centausgleich,    &CLohnkontoSums::SummeCentausgleich},
    {"SummeNetto",         BetriebSum::Netto,            &CLohnkontoSums::SummeNetto},
    {"SummeUeberstunden",  BetriebSum::Ueberstunden,     nullptr},
    {"SummeSVDGA",         BetriebSum::SVDGA,            &CLohnkontoSums::SummeSVDGA},
    {"SummeMV",            BetriebSum::MV,               &CLohnkontoSums::SummeMV},
    {"SummeDB",            BetriebSum::DB,               &CLohnkontoSums::DB},
    {"SummeDZ",            BetriebSum::DZ,               &CLohnkontoSums::DZ},
    {"SummeKommSt",        BetriebSum::KommSt,           &CLohnkontoSums::KommSt},
    {"SummeUBahnSt",       BetriebSum::UBahnSt,          nullptr},
    {"SummeKosten",        BetriebSum::Kosten,           nullptr},
    {"SummeBMGLSVLfd",     BetriebSum::BMGLSVLfd,        &CLohnkontoSums::SummeBMGLSVLfd},
    {"SummeBMGLSVSZ",      BetriebSum::BMGLSVSZ,         &CLohnkontoSums::SummeBMGLSVSZ},
    {"SummeBMGLLStLfd",    BetriebSum::BMGLLStLfd,       &CLohnkontoSums::SummeBMGLLStLfd},
    {"SummeBMGLLStSZ",     BetriebSum::BMGLLStSZ,        &CLohnkontoSums::SummeBMGLLStSZ},
    {"SummeBMGLLStFest",   BetriebSum::BMGLLStFest,      &CLohnkontoSums::SummeBMGLLStFest},
    {"SummeBMGLDB",        BetriebSum::BMGLDB,           &CLohnkontoSums::SummeBMGLDB},
    {"SummeBMGLDZ",        BetriebSum::BMGLDZ,           &CLohnkontoSums::SummeBMGLDZ},
    {"SummeBMGLKommSt",    BetriebSum::BMGLKommSt,       &CLohnkontoSums::SummeBMGLKommSt},
    {"SummeBMGLMV",        BetriebSum::BMGLMV,           &CLohnkontoSums::SummeBMGLMV},
    {"SummeWochenUBahnSt", BetriebSum::WochenUBahnSt,    nullptr},
    {"SummeWF",            BetriebSum::WF,               &CLohnkontoSums::SummeWF},
    {"Pendlerpauschale",   BetriebSum::Pendlerpauschale, &CLohnkontoSums::Pendlerpauschale},
    {"MaxAnzDN",           BetriebSum::MaxAnzDN,         nullptr},
};
// clang-format on

}  // namespace

BOOL AnswerLohnkontoBetrieb(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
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

    const CBetriebSumName* pSum = FindNamePrefix(kBetriebSumNames, pszName);
    if (!pSum)
        return FALSE;
    const int m = MonthOfRest(pszName + std::strlen(pSum->pszName));
    const CLohnkontoSums* pNode = pSums ? pSums->GetLarge() : nullptr;
    if (m < 0 || !pNode)
        return FALSE;
    const size_t i = static_cast<size_t>(m);
    const int year = ctx.pApp ? ctx.pApp->GetPeriod().m_nYear : 0;
    LONGLONG& uBahnSt = ctx.state.lohnkonto.nUBahnSt;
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
    case BetriebSum::Ueberstunden:
        if (pNode->SummeUeberstunden[i] == 0)
            return AnswerNothing(pRequest);
        pRequest->SetValue(new CUDec(pNode->SummeUeberstunden[i]));
        return TRUE;
    case BetriebSum::WochenUBahnSt:
        return AnswerNumber(pRequest, pNode->SummeWochenUBahnSt[i]);
    case BetriebSum::MaxAnzDN:
        return AnswerNumber(pRequest, pNode->MaxAnzDN[i]);
    case BetriebSum::UBahnSt: {
        if (m == 0)
            return AnswerMoney(pRequest, uBahnSt);
        if (m == 1)
            uBahnSt = 0;
        const LONGLONG amount = MonthUBahnSt();
        uBahnSt += amount;
        return AnswerMoney(pRequest, amount);
    }
    case BetriebSum::Kosten: {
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

void RegisterLohnkontoBetriebFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65324}, AnswerLohnkontoBetrieb, nullptr, "AnswerLohnkontoBetrieb"}};
    registry.AddFieldProviders(kFields);
}
