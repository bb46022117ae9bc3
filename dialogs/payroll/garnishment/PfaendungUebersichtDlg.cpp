/*
 * Splits the overview text into lines and shows each as a row of a list whose columns come from
 * the form record.
 */
#include "dialogs/payroll/garnishment/PfaendungUebersichtDlg.h"

#include "db/DBData.h"
#include "dialogs/payroll/garnishment/GarnishmentIds.h"
#include "forms/ListWrapper.h"
#include "platform/ui/ListCtrl.h"

#include <sstream>

// Only a reference to the text is kept, so the caller's string must live until InitDialog has read
// it.
CPfaendungUebersichtDlg::CPfaendungUebersichtDlg(CDBData* pForm, CWnd* pParent, const std::string& uebersicht)
    : CDBDlg(pForm, pParent, FALSE, FALSE, FALSE), m_uebersicht(uebersicht)
{
}

BOOL CPfaendungUebersichtDlg::InitDialog()
{
    if (!CDBDlg::InitDialog())
        return FALSE;
    auto* pList = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_PF_UEBERSICHT_LISTE));
    if (!pList)
        return TRUE;
    ListViewSetFullRowSelect(pList);
    ListViewInsertColumns(pList, GetRecord());
    std::istringstream lines(m_uebersicht);
    std::string line;
    LONG nRow = 0;
    while (std::getline(lines, line)) {
        // Removes the carriage return of a CRLF line end, which getline leaves and which would
        // otherwise end up in the last column.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ListViewAddRow(pList, line, nRow++);
    }
    ListViewSetCurSel(pList, 0);
    return TRUE;
}
