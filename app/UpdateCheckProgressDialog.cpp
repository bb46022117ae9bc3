#include "app/UpdateCheckProgressDialog.h"

#include "app/OnlineServices.h"
#include "app/QDLohnApp.h"
#include "platform/ui/Afx.h"
#include "values/FormatSafe.h"

CUpdateCheckProgressDialog::CUpdateCheckProgressDialog(CWnd* pParent, const CQDLohnApp& app)
    : m_pParent(pParent), m_app(app)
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
    const COnlineServices* online = m_app.GetOnlineServices();
    if (!online || !online->IsRunning() || online->GetOutstandingRequest() != 0)
        return 0;
    m_bWaiting = FALSE;
    return IDCANCEL;
}
