// The cost-centre evaluation by wage type: each row's share of its cost
// centre, and the wage type's totals on the first row of each (month,
// employee, wage type) group.
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/MulDiv.h"
#include "values/TypeMoney.h"
#include "values/TypeNum.h"

namespace {

// A quantity or an amount column and its share of the row's cost centre.
struct CShareField {
    const char* pszName;
    const char* pszColumn;
    // TRUE reads the column as a 32-bit number and answers a CDec; FALSE reads 64-bit money and
    // answers a CMoney.
    BOOL bQuantity;
};
// clang-format off
constexpr CShareField kShareFields[] = {
    {"AnteilMenge",            "Menge",            TRUE},
    {"AnteilSumLohnartMenge",  "SumLohnartMenge",  TRUE},
    {"AnteilBetrag",           "Betrag",           FALSE},
    {"AnteilSumLohnartBetrag", "SumLohnartBetrag", FALSE},
};
// clang-format on

CType* Share(CDBData* pData, const CShareField& field)
{
    // AnteilSatz counts in ten-thousandths of the whole: at 2500 an amount of 1000000 gives
    // 250000.
    if (!field.bQuantity)
        return new CMoney(MulDivRound64(ReadMoney(pData, field.pszColumn), ReadLong(pData, "AnteilSatz"), 10000));
    // An empty quantity skips the division and is answered by a CDec built from a null field
    // descriptor, not from a number; the cast selects that constructor.
    if (IsColumnEmpty(pData, field.pszColumn))
        return new CDec(static_cast<CDBFieldDesc*>(nullptr));
    return new CDec(MulDivRound(ReadLong(pData, field.pszColumn), ReadLong(pData, "AnteilSatz"), 10000));
}

// The wage type's totals, on the first row of its group only (0 on the
// others).
BOOL AnswerFirstSumMenge(REPORTFIELDREQUEST* pRequest, CCostCentreGroupState& group)
{
    const LONG menge = group.bFirstQuantityPending ? ReadLong(pRequest->pData, "SumLohnartMenge") : 0;
    // Cleared by the first request, not by the next row: asking for this field twice on a group's
    // first row gives the total, then 0.
    group.bFirstQuantityPending = FALSE;
    return Answer(pRequest, new CDec(menge));
}

// Has its own pending flag, so the quantity and the amount can be asked in either order without
// using up each other's total.
BOOL AnswerFirstSumBetrag(REPORTFIELDREQUEST* pRequest, CCostCentreGroupState& group)
{
    const LONGLONG betrag = group.bFirstAmountPending ? ReadMoney(pRequest->pData, "SumLohnartBetrag") : 0;
    group.bFirstAmountPending = FALSE;
    return Answer(pRequest, new CMoney(betrag));
}

constexpr CFieldFunction<CCostCentreGroupState&> kFirstSumFields[] = {
    {"FirstSumLohnartMenge", AnswerFirstSumMenge},
    {"FirstSumLohnartBetrag", AnswerFirstSumBetrag},
};

// With bMode set it only tracks the group and answers nothing; otherwise it answers the named
// field. A row's tracking call must come before its field calls, or the totals follow the previous
// row's group. Both modes read pRequest, so it must not be null.
BOOL AnswerKostenstellenNachLohnarten(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest, BOOL bMode)
{
    CDBData* pData = pRequest->pData;
    CCostCentreGroupState& group = ctx.state.costCentre;
    if (bMode) {
        const LONG monat = ReadKey(pData, "MonatNr");
        const LONG dienstnehmer = ReadKey(pData, "DienstnehmerNr");
        const LONG lohnart = ReadKey(pData, "LohnartNr");
        // Compares with the previous row only, so the rows must arrive sorted by group: for one
        // month and employee, wage types 10, 10, 20, 10 start groups at rows 1, 3 and 4, and the
        // total of 10 would print twice. bKnown makes the first row start a group whatever its
        // keys.
        if (group.bKnown && monat == group.nMonat && dienstnehmer == group.nDienstnehmer && lohnart == group.nLohnart)
            return TRUE;
        // The last two values arm both totals for the new group.
        group = {TRUE, monat, dienstnehmer, lohnart, TRUE, TRUE};
        return TRUE;
    }
    if (const auto* pField = FindFieldName(kFirstSumFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, group);
    if (const CShareField* pField = FindFieldName(kShareFields, pRequest->pszFieldName))
        return Answer(pRequest, Share(pData, *pField));
    return FALSE;
}

}  // namespace

void RegisterKostenstellenLohnartFields(CReportRegistry& registry)
{
    // The same function serves as pass and as field provider, so both work on the one group state
    // in ctx.state.costCentre.
    static const std::vector<CFamilyPassProvider> kPass = {
        {{65311}, AnswerKostenstellenNachLohnarten, nullptr, "AnswerKostenstellenNachLohnarten"}};
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65311}, nullptr, AnswerKostenstellenNachLohnarten, "AnswerKostenstellenNachLohnarten"}};
    registry.AddPassProviders(kPass);
    registry.AddFieldProviders(kFields);
}
