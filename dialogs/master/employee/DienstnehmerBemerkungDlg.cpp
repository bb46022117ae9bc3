#include "dialogs/master/employee/DienstnehmerBemerkungDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeIds.h"

BOOL CDienstnehmerBemerkungDlg::EditRecordDialog()
{
    CDBData* pNachricht = GetListDataRecord();
    if (IsAdding()) {
        const CQDLohnApp* pApp = GetQDLohnApp();
        CDateTime datum = pApp ? pApp->GetMonthCloseBoundary() : CDateTime();
        datum.AddMonths(2);
        datum.SubtractDays(1);
        CTypePtr<CSDate>(pNachricht, "Datum") = datum;
    }
    // The notification's own dialog (with its question about a date nobody
    // is reminded of any more) belongs to the payroll dialogs, registered
    // with the main view.
    const CDienstnehmerStammDlg* pStamm = GetStammDlg();
    return RunChildRecordDialog(pNachricht, this, pStamm ? pStamm->GetRegistry() : nullptr);
}

BOOL CDienstnehmerBemerkungDlg::OnReturnKey(UINT nFocusId)
{
    // Enter in the general remark starts a new line instead of closing.
    CWnd* pEdit = GetDlgItem(IDC_DN_BEMERKUNG_ALLG);
    if (nFocusId != IDC_DN_BEMERKUNG_ALLG || !pEdit)
        return CDienstnehmerPageDlg::OnReturnKey(nFocusId);
    pEdit->SendMessage(WM_CHAR, VK_RETURN, 0);
    return TRUE;
}
