// CUpdateCheckProgressDialog: the task dialog that shows while a manual
// update check waits for the update host: a running marquee and one button,
// Cancel. Its timer looks at the online services a few times a second; once
// they run and no check is outstanding any more it clears its waiting flag
// and closes itself. When the user closes it first, the flag stays set.
#pragma once

#include "platform/ui/Host.h"

class COnlineServices;
class CWnd;

class CUpdateCheckProgressDialog {
public:
    // online: the application's online services (they exist while it shows).
    CUpdateCheckProgressDialog(CWnd* pParent, const COnlineServices* online);

    INT_PTR DoModal();
    // Still waiting for the check: the user closed the dialog.
    BOOL IsWaiting() const { return m_bWaiting; }

private:
    // The timer notification: the button to click, 0 to wait on.
    int OnTimer();

    CWnd* m_pParent;
    const COnlineServices* m_pOnline;
    BOOL m_bWaiting = TRUE;
    TaskDialogDesc m_dialog;
};
