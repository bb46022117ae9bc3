/*
 * Turns an error or a doubtful value into the BOOL a save check returns, and brings the user to
 * the control concerned. RefuseAt and AskYesNoAt share Focus for that, and AskYesNoAt takes its
 * answer from AskYesNo. ReadTypedValue stands apart: it moves text into the record without a box
 * or a change of focus.
 */
#include "dialogs/master/DialogHelpers.h"

#include "db/DBData.h"
#include "forms/WndDBExt.h"
#include "platform/ui/Wnd.h"
#include "util/MessageBox.h"
#include "values/Type.h"

namespace {

void Focus(CWndDBExt& dialog, WORD nPageId, UINT nCtrlId)
{
    if (nPageId)
        dialog.GotoPageControl(nPageId, nCtrlId);
    else
        dialog.GotoControl(nCtrlId);
}

}  // namespace

BOOL RefuseAt(CWndDBExt& dialog, WORD nPageId, UINT nCtrlId, const std::string& text)
{
    Focus(dialog, nPageId, nCtrlId);
    // The text is passed as an argument of "%s", so a percent sign in it is not read as a format.
    MessageBoxF(MB_ICONERROR, "%s", text.c_str());
    return FALSE;
}

BOOL AskYesNo(const std::string& question)
{
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", question.c_str()) == IDYES;
}

BOOL AskYesNoAt(CWndDBExt& dialog, WORD nPageId, UINT nCtrlId, const std::string& question)
{
    if (AskYesNo(question))
        return TRUE;
    Focus(dialog, nPageId, nCtrlId);
    return FALSE;
}

void ReadTypedValue(CWndDBExt& dialog, UINT nCtrlId, const char* pszName)
{
    CWnd* pControl = dialog.GetOwner()->GetDlgItem(static_cast<int>(nCtrlId));
    CType* pField = dialog.GetRecord() ? dialog.GetRecord()->FindField(pszName) : nullptr;
    if (!pControl || !pField)
        return;
    try {
        pField->SetText(pControl->GetWindowText());
    } catch (const CUserException&) {
        // the last valid value stays
    }
}
