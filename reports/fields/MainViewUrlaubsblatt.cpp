// The vacation sheet: an employee without vacations in the current vacation
// year has one row without dates, whose remark says so. Every other field
// prints from the row of the report's data.
#include "reports/MainView.h"

#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/ReportRow.h"
#include "values/DateTime.h"

BOOL CMainView::GetUrlaubsblattFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!Is(pRequest, "Bemerkung") || !ReadDate(pRequest->pData, "Von").IsEmpty())
        return FALSE;
    return AnswerText(pRequest, "Keine Urlaubseinträge vorhanden!");
}
