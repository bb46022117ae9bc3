// Application-wide services of the window model: the application name that
// titles every message box, the main window, the framework's message box,
// the nesting wait cursor and the key state.
#pragma once

#include "platform/ui/WinUser.h"

#include <string>

const std::string& AfxGetAppName();
void AfxSetAppName(const std::string& name);

CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// Shows a message box owned by the innermost modal dialog (or the main
// window), captioned with the application name. A box without an icon gets
// the framework's default: OK and OK/Cancel the exclamation mark, Yes/No
// and Yes/No/Cancel the question mark. Returns the pressed button.
int AfxMessageBox(const std::string& text, UINT type = MB_OK, UINT helpId = 0);

// The wait cursor nests: it shows from the first begin to the last end.
void AfxBeginWaitCursor();
void AfxEndWaitCursor();
// Shows the wait cursor again after a box replaced it, while one is active.
void AfxRestoreWaitCursor();

// The physical state of a key at this moment.
BOOL AfxIsKeyDown(int vk);
