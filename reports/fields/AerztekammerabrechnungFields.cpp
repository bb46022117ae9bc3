// The medical chamber's settlement: the total of a group, its AKU and its
// housing-aid contribution.
#include "reports/DBView.h"
#include "reports/ReportEngine.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/FieldFamilies.h"
#include "values/TypeMoney.h"

namespace {

BOOL AnswerAerztekammerabrechnung(const CFieldContext& ctx, REPORTFIELDREQUEST* pRequest)
{
    // Any other field name returns FALSE and is left unanswered here.
    if (!Is(pRequest, "AKUGesamt"))
        return FALSE;
    // Both sums are taken at the same group level 1, so they cover the same records; the total is
    // formed afresh for each request.
    return Answer(pRequest, new CMoney(ctx.view.GetReportSum("SummeAKU", REPORT_SUM_GROUP, 1) +
                                       ctx.view.GetReportSum("SummeWFF", REPORT_SUM_GROUP, 1)));
}

}  // namespace

void RegisterAerztekammerabrechnungFields(CReportRegistry& registry)
{
    // Static, so the table is built at the first call and outlives it, whatever the registry keeps
    // of it.
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65442}, AnswerAerztekammerabrechnung, nullptr, "AnswerAerztekammerabrechnung"}};
    registry.AddFieldProviders(kFields);
}
