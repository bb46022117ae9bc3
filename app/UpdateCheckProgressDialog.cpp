/*
 * Sets up a cancellable marquee dialog in the constructor; while DoModal runs, its timer polls the
 * online services and closes it.
 */
#include "app/UpdateCheckProgressDialog.h"

#include "app/OnlineServices.h"
#include "platform/ui/Afx.h"
#include "values/FormatSafe.h"

CUpdateCheckProgressDialog::CUpdateCheckProgressDialog(CWnd* pParent, const COnlineServices* online)
    : m_pParent(pParent), m_pOnline(online)
{
    m_dialog.windowTitle = "Auf Updates überprüfen";
    m_dialog.mainInstruction =
        FormatSafe("Bitte warten Sie, während %s nach Updates sucht ...", AfxGetAppName().c_str());
    m_dialog.marqueeProgressBar = true;
    m_dialog.allowCancel = true;
    m_dialog.commonButtons = {IDCANCEL};
    m_dialog.onTimer = [this] { return OnTimer(); };
}

INT_PTR CUpdateCheckProgressDialog::DoModal()
{
    return GetHost().TaskDialog(m_pParent, m_dialog).button;
}

int CUpdateCheckProgressDialog::OnTimer()
{
    // Missing or not yet running services count as still waiting.
    if (!m_pOnline || !m_pOnline->IsRunning() || m_pOnline->GetOutstandingRequest() != 0)
        return 0;
    // The user's Cancel returns the same button, so only this flag tells the two endings apart.
    m_bWaiting = FALSE;
    return IDCANCEL;
}
