#include "reports/DBPreviewView.h"

#include "reports/DBView.h"

CDBPreviewView::CDBPreviewView(CDBView& view) : CPreviewView(view), m_reportView(view) {}

// The preview stays until the job has really started (the view closes it
// then): a print dialog the user cancels leaves the preview as it was.
void CDBPreviewView::OnPreviewPrint()
{
    m_bPrintPressed = TRUE;
    m_reportView.OnFilePrint(FALSE);
    if (IsOpen())
        m_bPrintPressed = FALSE;
}
