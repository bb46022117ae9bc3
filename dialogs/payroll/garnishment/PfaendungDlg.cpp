/*
 * Runs the employee list from which garnishments are edited. The list shows the lookup record
 * behind a field of the form record, and the selected employee is handed to the record dialog.
 * Before that, CanModifyList narrows the dependants to this employee.
 */
#include "dialogs/payroll/garnishment/PfaendungDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/garnishment/PfaendungStammDlg.h"
#include "forms/ListWrapper.h"
#include "values/FormatSafe.h"

CPfaendungDlg::CPfaendungDlg(CDBData* pForm, CWnd* pParent) : CDBDlg(pForm, pParent, TRUE, TRUE, FALSE) {}

BOOL CPfaendungDlg::InitDialog()
{
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        SetWindowText(FormatSafe("Dienstnehmer-Pfändung (%s%s)", pApp->GetPeriod().FormatMonthName(TRUE).c_str(),
                                 pApp->GetEmployeeFilterText().c_str()));
    return CDBDlg::InitDialog();
}

// Null is returned if the field, its lookup record or the opening of that record fails.
CDBData* CPfaendungDlg::GetListData(CType*)
{
    CType* pField = GetRecord()->GetUnnamedField(1);
    CDBData* pEmployee = pField ? pField->GetLookupRecord() : nullptr;
    return pEmployee && pEmployee->Open() ? pEmployee : nullptr;
}

// The record dialog offers the dependants of the chosen employee.
BOOL CPfaendungDlg::CanModifyList()
{
    CDBData* pAngehoeriger = FindDBData(DBID_ANGEHOERIGER);
    // The list entry's data is the employee's key, used here as the filter value for
    // DienstnehmerNr.
    const LONG nKey = GetRecordList().GetCurSelData();
    return pAngehoeriger && pAngehoeriger->Open() && pAngehoeriger->SeekFilter("DienstnehmerNr", nKey);
}

void CPfaendungDlg::UpdateButtons()
{
    EnableControl(IDC_DB_EDIT, IsCommandEnabled(IDC_DB_EDIT));
}

BOOL CPfaendungDlg::EditRecordDialog()
{
    CDBData* pEmployee = GetListDataRecord();
    if (!pEmployee)
        return FALSE;
    CPfaendungStammDlg dlg(pEmployee, this);
    // Leaving the dialog in any way other than OK reports FALSE.
    return dlg.DoModalEx() == IDOK;
}
