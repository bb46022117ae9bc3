/*
 * Sets up a selection list of message references: the constructor passes the form and the
 * selection to CDBDlg and ties the two mark buttons to the dialog, and the list's data come from
 * the record that the list field looks up.
 */
#include "dialogs/master/employee/MeldungReferenzDlg.h"

#include "dialogs/master/employee/EmployeeIds.h"
#include "forms/SharedHandlers.h"
#include "values/Type.h"

CMeldungReferenzDlg::CMeldungReferenzDlg(CDBData* pForm, CNrSelection* pSelection, CWnd* pParent)
    : CDBDlg(pForm, pSelection, pParent, FALSE)
{
    BindMarkButtons(*this, IDC_MARK_ALL, IDC_MARK_NONE);
}

// Returns the looked-up record instead of the field's own, and null when there is no list field,
// so a caller has to allow for null.
CDBData* CMeldungReferenzDlg::GetListData(CType* pListField)
{
    return pListField ? pListField->GetLookupRecord() : nullptr;
}
