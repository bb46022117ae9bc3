/*
 * Routes commands from a view to its document and has the host prepare print jobs.
 */
#include "platform/ui/View.h"

#include "platform/ui/Host.h"

BOOL CView::OnCmdMsg(UINT id, UINT code)
{
    // The document is asked only when the view declines, so a view's handler takes precedence over
    // the document's for the same command.
    return CCmdTarget::OnCmdMsg(id, code) || (m_pDocument && m_pDocument->OnCmdMsg(id, code));
}

BOOL CView::OnUpdateCmdUI(CCmdUI* ui)
{
    return CCmdTarget::OnUpdateCmdUI(ui) || (m_pDocument && m_pDocument->OnUpdateCmdUI(ui));
}

BOOL CView::HasCommandHandler(UINT id, UINT code)
{
    return CCmdTarget::HasCommandHandler(id, code) || (m_pDocument && m_pDocument->HasCommandHandler(id, code));
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    // A preview uses the default printer, as direct printing does.
    const bool bDefault = pInfo->bDirect || pInfo->bPreview;
    return GetHost().PrintDialog(nullptr, pInfo->dialog, bDefault) ? TRUE : FALSE;
}
