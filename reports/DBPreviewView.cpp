#include "reports/DBPreviewView.h"

#include "reports/ReportRunView.h"

CDBPreviewView::CDBPreviewView(CReportRunView& view) : CPreviewView(view), m_reportView(view) {}

void CDBPreviewView::OnPreviewPrint()
{
    m_bPrintPressed = TRUE;
    Close();
    m_reportView.OnFilePrint(FALSE);
}
