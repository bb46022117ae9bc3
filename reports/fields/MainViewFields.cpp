// CMainView: the field road of every report and export. The view makes the
// field context of a call and answers through the report families'
// registry (CommonFields.cpp, ReportRegistry.h).
#include "reports/MainView.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "document/MainDoc.h"
#include "reports/ReportEngine.h"
#include "reports/ReportFieldRequest.h"
#include "reports/fields/FieldAnswers.h"
#include "reports/fields/FieldContext.h"
#include "reports/fields/ReportRow.h"
#include "values/CalcError.h"
#include "values/FormatSafe.h"
#include "values/TypeMoney.h"

// Passes the field calls of a run on to the report families. Field values go through AnswerField;
// passes and record ends go to the provider the registry finds for the data's table id, and count
// as successful when there is none. The view adds the context, built afresh for each call, and the
// step to the previous row and back. The clock in that context is the view's own when one is set,
// otherwise a system clock shared by the views.
CReportClock& CMainView::ReportClock()
{
    static CSystemReportClock systemClock;
    return m_pReportClock ? *m_pReportClock : systemClock;
}

CFieldContext CMainView::FieldContext()
{
    // The database is null in a view without a document, so the families have to test it before
    // use.
    return {*this,          m_fieldState,  m_pMainDoc ? m_pMainDoc->GetDatabase() : nullptr,
            GetQDLohnApp(), ReportClock(), m_fieldRegistry};
}

// ---- the common road ------------------------------------------------------------------------------

BOOL CMainView::GetCommonFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData || !pRequest->pszFieldName)
        return FALSE;
    // "V_" names: the value of the previous row.
    const BOOL bMoved = pRequest->bPreviousRow;
    if (bMoved && !pRequest->pData->MovePrev())
        return FALSE;
    const BOOL bAnswered = GetFieldValue(pRequest);
    // The step forward is made even when the field was not answered, so that the caller finds the
    // data on its own row again.
    if (bMoved && !pRequest->pData->MoveNext())
        return FALSE;
    return bAnswered;
}

BOOL CMainView::GetFieldValue(REPORTFIELDREQUEST* pRequest)
{
    return AnswerField(FieldContext(), pRequest);
}

BOOL CMainView::GetReportFieldValue(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return TRUE;
    const WORD nDataId = pRequest->pData->GetTableId();
    const CFamilyPassProvider* pFamily = m_fieldRegistry.FindPassProvider(nDataId);
    if (!pFamily)
        return TRUE;
    // A pass function takes precedence; a family with only a reset gets a null request, the sign
    // to start afresh.
    if (pFamily->pfnPass)
        return pFamily->pfnPass(FieldContext(), pRequest, TRUE);
    return pFamily->pfnReset ? pFamily->pfnReset(FieldContext(), nullptr) : TRUE;
}

BOOL CMainView::OnReportRecordEnd(REPORTFIELDREQUEST* pRequest)
{
    if (!pRequest || !pRequest->pData)
        return TRUE;
    const CFamilyRecordEndProvider* pFamily = m_fieldRegistry.FindRecordEndProvider(pRequest->pData->GetTableId());
    return pFamily ? pFamily->pfnRecordEnd(FieldContext(), pRequest) : TRUE;
}
