/*
 * Keeps the application name, the main window and the depth of the wait cursor as process-wide
 * state, and leaves the drawing and the keyboard to the current host. AfxMessageBox ends by
 * restoring the wait cursor.
 */
#include "platform/ui/Afx.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"
#include "platform/ui/MessageQueue.h"

namespace {

std::string g_appName = "zirbo";
// Held as a handle and resolved again on each AfxGetMainWnd call.
HWND g_mainWnd = nullptr;
int g_waitDepth = 0;

}  // namespace

const std::string& AfxGetAppName()
{
    return g_appName;
}

void AfxSetAppName(const std::string& name)
{
    g_appName = name;
}

CWnd* AfxGetMainWnd()
{
    return CWnd::FromHandle(g_mainWnd);
}

void AfxSetMainWnd(CWnd* wnd)
{
    g_mainWnd = wnd ? wnd->GetSafeHwnd() : nullptr;
}

int AfxMessageBox(const std::string& text, UINT type, UINT helpId)
{
    if ((type & MB_ICONMASK) == 0) {
        UINT buttons = type & MB_TYPEMASK;
        type |= (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    CWnd* owner = CMessageQueue::Get().GetTopModal();
    if (!owner)
        owner = AfxGetMainWnd();
    int result = GetHost().MessageBox(owner, text, g_appName, type, helpId);
    AfxRestoreWaitCursor();
    return result;
}

void AfxBeginWaitCursor()
{
    // Only the step from 0 to 1 reaches the host; two begins and one end leave the depth at 1 and
    // the cursor busy.
    if (g_waitDepth++ == 0)
        GetHost().SetBusyCursor(true);
}

void AfxEndWaitCursor()
{
    // An end without a begin is ignored, so the depth cannot go negative.
    if (g_waitDepth == 0)
        return;
    if (--g_waitDepth == 0)
        GetHost().SetBusyCursor(false);
}

void AfxRestoreWaitCursor()
{
    if (g_waitDepth > 0)
        GetHost().SetBusyCursor(true);
}

BOOL AfxIsKeyDown(int vk)
{
    return GetHost().IsKeyDown(vk) ? TRUE : FALSE;
}
