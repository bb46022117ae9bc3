/*
 * Recomputes the annual sixth while the user types and opens the dialog for a row of the page's
 * list. Both inputs go through the record: they are read from their controls, the result is stored
 * in VDJ6, and its control is refreshed from there.
 */
#include "dialogs/master/employee/DienstnehmerVorbezugDlg.h"

#include "calc/LohnCalc.h"
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "dialogs/master/employee/DienstnehmerStammDlg.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "dialogs/master/employee/EmployeeIds.h"

CDienstnehmerVorbezugDlg::CDienstnehmerVorbezugDlg(CDBData* pRecord, CWndDBExt* pOwner)
    : CDienstnehmerPageDlg(pRecord, pOwner)
{
    for (UINT id : {IDC_DN_VDBMGLJ6, IDC_DN_VDLSTMONATE})
        HandleCommand(id, EN_CHANGE, [this] { UpdateJahressechstel(); });
}

void CDienstnehmerVorbezugDlg::UpdateJahressechstel()
{
    // Both fields are read on each change, whichever was edited, so that the calculation never
    // mixes a typed value with an outdated one.
    ReadNamedFieldFromControl(IDC_DN_VDBMGLJ6, "VDBMGLJ6");
    ReadNamedFieldFromControl(IDC_DN_VDLSTMONATE, "VDLStMonate");
    const CTypePtr<CMoney> brutto(GetRecord(), "VDBMGLJ6");
    const CTypePtr<CByte> monate(GetRecord(), "VDLStMonate");
    CTypePtr<CMoney> sechstel(GetRecord(), "VDJ6");
    const LONGLONG result = brutto.IsEmpty() || monate.IsEmpty() ? 0 : CalcJahressechstel(brutto, monate, nullptr);
    if (result == 0)
        sechstel.SetEmpty();
    else
        sechstel = result;
    UpdateControl(FALSE, IDC_DN_VDJ6);
}

// Without an employee dialog as owner the child dialog gets no registry.
BOOL CDienstnehmerVorbezugDlg::EditRecordDialog()
{
    // A rest period opens in the payroll's period dialog.
    return RunChildRecordDialog(GetListDataRecord(), this, GetStammDlg() ? GetStammDlg()->GetRegistry() : nullptr);
}
