/*
 * Guards the closing of the cost-centre share dialog: the percentage field is first taken over,
 * then its value is tested in the record, and a zero keeps the dialog open with the field selected
 * and a message shown.
 */
#include "dialogs/master/employee/KoStAnteilStammDlg.h"

#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/EmployeeIds.h"
#include "util/MessageBox.h"

BOOL CKoStAnteilStammDlg::CanClose()
{
    // This has to come before the test, which reads the record and not the control. When the field
    // cannot be taken over, the dialog stays open without the message about 0 %.
    if (!UpdateControl(TRUE, IDC_KOSTANTEIL_SATZ))
        return FALSE;
    // The field is fetched by name from whichever record the dialog was opened on, so both kinds
    // of share must have an "AnteilSatz" of type CPercent.
    if (CTypePtr<CPercent>(GetRecord(), "AnteilSatz").GetValue() != 0)
        return TRUE;
    GotoControl(IDC_KOSTANTEIL_SATZ);
    // The text is a format string, so the percent sign is doubled to appear once.
    MessageBoxF(MB_ICONERROR, "Kostenstellen können nicht mit 0 %% angelegt werden!");
    return FALSE;
}
