#include "reports/DBPreviewView.h"

#include "reports/DBView.h"

CDBPreviewView::CDBPreviewView(CDBView& view) : CPreviewView(view), m_reportView(view) {}

void CDBPreviewView::OnPreviewPrint()
{
    m_bPrintPressed = TRUE;
    Close();
    m_reportView.OnFilePrint(FALSE);
}
