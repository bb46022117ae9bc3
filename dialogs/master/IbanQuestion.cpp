/*
 * Lets an empty or valid IBAN pass without a box; otherwise the user's answer decides, and Shift
 * is looked at only after the box has closed without a Yes.
 */
#include "dialogs/master/IbanQuestion.h"

#include "db/DBData.h"
#include "forms/IBAN.h"
#include "platform/ui/WinUser.h"
#include "util/MessageBox.h"
#include "util/VersionInfo.h"

BOOL ConfirmIbanCheckDigits(CWnd* pWnd, const std::string& iban, const char* pszQuestion)
{
    if (iban.empty() || IsValidIBAN(iban))
        return TRUE;
    if (MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "%s", pszQuestion) == IDYES)
        return TRUE;
    if (IsKeyDownAsync(VK_SHIFT))
        CopyTextToClipboard(pWnd, CalcIBANCheckDigits(iban));
    return FALSE;
}
