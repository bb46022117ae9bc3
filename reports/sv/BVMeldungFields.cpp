// The employee-provision contribution report of an employer whose insurer
// prescribes the contributions, and its null report (65424, 65249): the
// processing code, and the month's contributions with those of the marginal
// employees' year and the surcharge on the latter.
#include "reports/sv/SvFieldFamilies.h"

#include "app/QDLohnApp.h"
#include "calc/BerDaten.h"
#include "db/DBData.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/MulDiv.h"

namespace {

// The surcharge on the marginal employees' contributions paid for a year,
// at the rate of the payroll month's statutory data.
LONGLONG ZuschlagBVMeldung(const CFieldContext& ctx, CDBData* pData)
{
    const LONG rate = CBerDaten(ctx.Period(), FALSE).GetSVGrenzen().Rate8;
    return MulDivRound64(ReadMoney(pData, "SummeMVGeringfuegig"), rate, 10000);
}

LONGLONG OhneZuschlag(CDBData* pData)
{
    return ReadMoney(pData, "SummeMV") + ReadMoney(pData, "SummeMVGeringfuegig");
}

using CBVField = CFieldFunction<const CFieldContext&>;

// clang-format off
const CBVField kBVFields[] = {
    {"Verarbeitung",        [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerText(r, "MV"); }},
    {"MVZuschlag",          [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerMoney(r, ZuschlagBVMeldung(ctx, r->pData)); }},
    {"SummeMVOhneZuschlag", [](REPORTFIELDREQUEST* r, const CFieldContext&) { return AnswerMoney(r, OhneZuschlag(r->pData)); }},
    {"SummeMV",             [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerMoney(r, OhneZuschlag(r->pData) + ZuschlagBVMeldung(ctx, r->pData)); }},
    {"SummeMVExp",          [](REPORTFIELDREQUEST* r, const CFieldContext& ctx) { return AnswerMoney(r, OhneZuschlag(r->pData) + ZuschlagBVMeldung(ctx, r->pData)); }},
};
// clang-format on

BOOL AnswerBVMeldung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return FALSE;
    if (const CBVField* pField = FindFieldName(kBVFields, pRequest->pszFieldName))
        return pField->pfnAnswer(pRequest, ctx);
    return FALSE;
}

}  // namespace

void RegisterBVMeldungFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65249, 65424}, AnswerBVMeldung, nullptr, "AnswerBVMeldung"}};
    registry.AddFieldProviders(kFields);
}
