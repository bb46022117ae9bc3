/*
 * Shows the lines of GetDllVersionReport in a list and copies the report to the clipboard. Both
 * fetch it anew, so the copy reflects the moment of the click, not the rows shown.
 */
#include "dialogs/payroll/tools/CheckErrorDlg.h"

#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/ListWrapper.h"
#include "platform/ui/ListCtrl.h"
#include "util/MessageBox.h"

#include <sstream>

namespace {

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb"; the input must have bare LFs, as an
// existing CR would be doubled.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

CCheckErrorDlg::CCheckErrorDlg(CDBData* pRecord, CWnd* pParent) : CDBDlg(pRecord, pParent, FALSE, FALSE, FALSE)
{
    HandleCommand(IDC_CHECKERROR_KOPIEREN, BN_CLICKED, [this] { OnKopieren(); });
}

BOOL CCheckErrorDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_CHECKERROR_LISTE));
    if (!pList)
        return FALSE;
    std::istringstream report(GetDllVersionReport());
    LONG nRow = 0;
    // A final line end in the report adds no empty row, since getline then finds nothing more.
    for (std::string line; std::getline(report, line);)
        ListViewAddRow(pList, line, nRow++);
    if (pList->GetItemCount() > 0)
        ListViewSetCurSel(pList, 0);
    return TRUE;
}

void CCheckErrorDlg::OnKopieren()
{
    const std::string text =
        WithCrLf("Element\tWert vorhanden\tWert empfohlen\tStatus\tPfad\n" + GetDllVersionReport());
    CopyTextToClipboard(this, text);
    MessageBoxF(MB_ICONINFORMATION, "Der Text für die Fehlerbehebung wurde erfolgreich in die Zwischenablage kopiert.");
}
