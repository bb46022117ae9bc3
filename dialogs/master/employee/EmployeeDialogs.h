// The record dialogs of other master data that the employee dialogs open
// (an establishment or municipality from the "*" buttons, a paying account,
// an employment period, a notification, a rest period), in one place, and the registration of the employee list with the
// dialogs the main view opens.
//
// The establishment, the municipality and the paying account are edited in
// their own record dialogs, with their checks.
#pragma once

#include "values/DateTime.h"
#include "platform/base/WinTypes.h"

class CDBData;
class CDBDlg;
class CDialogRegistry;
class CWnd;

// "*" beside a field: a new establishment, municipality or paying account,
// whose key the field then takes. TRUE when one was saved.
BOOL EditEstablishment(CDBDlg& dialog);
BOOL EditMunicipality(CDBDlg& dialog);
BOOL EditBankAccount(CDBDlg& dialog);

// The record dialog of an employment period: focus on the control named
// (0xFFFF none), the employee's birth date and the period's entry and exit
// as they were before. TRUE when it ended with OK.
BOOL RunEinAustrittDialog(CDBData* pPeriod, CWnd* pParent, UINT nFocusCtrl, const CDateTime& birthDate,
                          const CDateTime& oldEintritt, const CDateTime& oldAustritt);
// The record dialog of a row of a child table of the employee (a rest
// period, a notification): the dialog the registry
// (when given) holds for the row's table, as the period dialog of a rest
// period, else the generic record dialog. TRUE when it ended with OK.
BOOL RunChildRecordDialog(CDBData* pRow, CWnd* pParent, const CDialogRegistry* pRegistry = nullptr);

// The employee list (169) for the main view's command 40205.
void RegisterEmployeeDialogs(CDialogRegistry& registry);
