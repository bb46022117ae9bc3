/*
 * Supplies the employee list and opens the record dialog for the row chosen in it. The list's data
 * comes from a lookup behind the form record, and CanModifyList moves the dependants to the chosen
 * employee.
 */
#include "dialogs/payroll/administration/VerwaltungDlg.h"

#include "app/QDLohnApp.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "db/TableIds.h"
#include "dialogs/payroll/administration/VerwaltungStammDlg.h"
#include "values/FormatSafe.h"

CVerwaltungDlg::CVerwaltungDlg(CDBData* pForm, CWnd* pParent) : CDBDlg(pForm, pParent, TRUE, TRUE, FALSE) {}

BOOL CVerwaltungDlg::InitDialog()
{
    // The filter text follows the month name with no separator between them. Without an
    // application object the title stays unchanged.
    if (const CQDLohnApp* pApp = GetQDLohnApp())
        SetWindowText(FormatSafe("Dienstnehmer-Verwaltung (%s%s)", pApp->GetPeriod().FormatMonthName(TRUE).c_str(),
                                 pApp->GetEmployeeFilterText().c_str()));
    return CDBDlg::InitDialog();
}

// Null when the field or its lookup record is missing or cannot be opened.
CDBData* CVerwaltungDlg::GetListData(CType*)
{
    CType* pField = GetRecord()->GetUnnamedField(1);
    CDBData* pAdministration = pField ? pField->GetLookupRecord() : nullptr;
    return pAdministration && pAdministration->Open() ? pAdministration : nullptr;
}

// The employee's dependants are positioned with the employee, as every
// command on an employee's data does.
BOOL CVerwaltungDlg::CanModifyList()
{
    CDBData* pAngehoeriger = FindDBData(DBID_ANGEHOERIGER);
    CDBData* pList = GetListDataRecord();
    // Only a failed filter refuses the command; if either record is missing, there is nothing to
    // position and it goes ahead.
    return !pAngehoeriger || !pList || pAngehoeriger->SeekFilter("DienstnehmerNr", pList->KeyValue());
}

void CVerwaltungDlg::UpdateButtons()
{
    EnableControl(IDC_DB_EDIT, IsCommandEnabled(IDC_DB_EDIT));
}

BOOL CVerwaltungDlg::EditRecordDialog()
{
    CVerwaltungStammDlg dlg(GetListDataRecord(), this);
    return dlg.DoModalEx() == IDOK;
}
