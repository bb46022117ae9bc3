// The bank's request file of the SEPA conversion: its query declares its
// parameter only, so the bank codes and account numbers it asks for are the
// columns of the row, answered as texts.
#include "db/ColumnReaders.h"
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/payments/PaymentFieldFamilies.h"

namespace {

BOOL AnswerSEPAExport(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    if (!HasColumn(pRequest->pData, pRequest->pszFieldName))
        return FALSE;
    return AnswerText(pRequest, ReadText(pRequest->pData, pRequest->pszFieldName));
}

}  // namespace

void RegisterSEPAExportFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {{{65254}, AnswerSEPAExport, nullptr, "AnswerSEPAExport"}};
    registry.AddFieldProviders(kFields);
}
