// The vacation sheet: an employee without vacations in the current vacation
// year has one row without dates, whose remark says so. Every other field
// prints from the row of the report's data.
#include "reports/ReportFieldRequest.h"
#include "reports/ReportRegistry.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldFamilies.h"
#include "reports/fields/ReportRow.h"
#include "values/DateTime.h"

BOOL AnswerUrlaubsblatt(const CFieldContext&, REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "Bemerkung") || !ReadDate(pRequest->pData, "Von").IsEmpty())
        return FALSE;
    return AnswerText(pRequest, "Keine Urlaubseinträge vorhanden!");
}

void RegisterUrlaubsblattFields(CReportRegistry& registry)
{
    static const std::vector<CFamilyFieldProvider> kFields = {
        {{65444}, AnswerUrlaubsblatt, nullptr, "AnswerUrlaubsblatt"}};
    registry.AddFieldProviders(kFields);
}
