// What the master dialogs share in their save checks and change handlers.
// A refusal shows its error, puts the focus on the page and control it
// names and ends the check with FALSE; a doubtful value asks Yes/No with No
// as the default, and only Yes accepts it.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>

class CWndDBExt;

// The error box, then the focus on the control of the page (page 0: a
// control of the dialog itself); always FALSE.
BOOL RefuseAt(CWndDBExt& dialog, WORD nPageId, UINT nCtrlId, const std::string& text);
// Yes/No with the question icon and No as the default; TRUE for Yes.
BOOL AskYesNo(const std::string& question);
// The same; on No the focus goes to the control of the page.
BOOL AskYesNoAt(CWndDBExt& dialog, WORD nPageId, UINT nCtrlId, const std::string& question);

// A change handler's reading of what the user is typing: the control's text
// into the named field of the dialog's record, without a message; a text
// that does not parse (yet) leaves the field as it was.
void ReadTypedValue(CWndDBExt& dialog, UINT nCtrlId, const char* pszName);
