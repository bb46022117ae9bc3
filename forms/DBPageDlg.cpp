/*
 * Runs a data dialog as a modeless child page of another one. Create builds it from its template,
 * OK and Cancel travel on to the owner's window, and OnTabKey joins the tab stops of page and
 * owner into one round.
 */
#include "forms/DBPageDlg.h"

#include "forms/DataTemplates.h"
#include "platform/ui/Afx.h"

#include <algorithm>

CDBPageDlg::CDBPageDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDBDlg(pRecord, nullptr, FALSE, FALSE, FALSE), m_pOwnerExt(pOwner)
{
}

BOOL CDBPageDlg::Create(UINT nTemplateId, CWnd* pParent)
{
    m_nHelpId = nTemplateId;
    EnsureDataTemplate(static_cast<WORD>(nTemplateId));
    return CDialog::Create(nTemplateId, pParent);
}

void CDBPageDlg::OnOK()
{
    // Posted, not sent: this handler has returned before the owner acts on the command and perhaps
    // destroys the page.
    m_pOwnerExt->GetOwner()->PostMessage(WM_COMMAND, IDOK, 0);
}

void CDBPageDlg::OnCancel()
{
    m_pOwnerExt->GetOwner()->PostMessage(WM_COMMAND, IDCANCEL, 0);
}

BOOL CDBPageDlg::OnTabKey(MSG*)
{
    const BOOL bShift = AfxIsKeyDown(VK_SHIFT);
    if (AfxIsKeyDown(VK_CONTROL)) {
        if (bShift)
            m_pOwnerExt->PrevPage();
        else
            m_pOwnerExt->NextPage();
        return TRUE;
    }
    const std::vector<CWnd*> stops = DialogTabStops(this);
    auto at = std::find(stops.begin(), stops.end(), CWnd::GetFocus());
    // The focus is on none of the page's tab stops, so there is no position to move from and the
    // key is left unhandled.
    if (at == stops.end())
        return FALSE;
    CWnd* pOwner = m_pOwnerExt->GetOwner();
    CWnd* pTab = pOwner->GetDlgItem(IDC_DB_TAB);
    // WM_NEXTDLGCTL with TRUE takes a window handle and lets the dialog move the focus itself,
    // which also keeps the default button right; a bare SetFocus would not.
    auto moveTo = [](CWnd* pDialog, CWnd* pTarget) {
        pDialog->SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pTarget->GetSafeHwnd()), TRUE);
        return TRUE;
    };
    if (bShift && at == stops.begin() && pTab)
        return moveTo(pOwner, pTab);
    if (!bShift && at + 1 == stops.end() && pTab) {
        // With owner stops tab control, OK, Cancel, Tab on the page's last control goes to OK. If
        // the tab control is the owner's last stop, the round continues at the first one.
        const std::vector<CWnd*> ownerStops = DialogTabStops(pOwner);
        auto tab = std::find(ownerStops.begin(), ownerStops.end(), pTab);
        if (tab == ownerStops.end())
            return FALSE;
        return moveTo(pOwner, tab + 1 == ownerStops.end() ? ownerStops.front() : *(tab + 1));
    }
    // Within the page, as the page's own dialog manager would move.
    return moveTo(this, bShift ? *(at == stops.begin() ? stops.end() - 1 : at - 1)
                               : *(at + 1 == stops.end() ? stops.begin() : at + 1));
}
