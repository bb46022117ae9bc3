#include "dialogs/payroll/PayrollDialogs.h"

#include "dialogs/payroll/PayrollTemplates.h"
#include "dialogs/payroll/administration/SchwerarbeitStammDlg.h"
#include "dialogs/payroll/record/ZeitraumStammDlg.h"
#include "dialogs/payroll/tools/CheckErrorDlg.h"
#include "dialogs/payroll/tools/DBAbfrageDlg.h"
#include "dialogs/payroll/tools/JahrLoeschenDlg.h"
#include "dialogs/payroll/tools/SchnellDruckDlg.h"
#include "dialogs/payroll/tools/ToolTemplates.h"
#include "forms/DialogRegistry.h"

namespace {

// Records whose dialog the main view opens on the request's record.
template <class TDialog>
DialogFactory Plain()
{
    return [](const CDialogRequest& request) -> INT_PTR {
        TDialog dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    };
}

}  // namespace

void RegisterPayrollTemplates()
{
    RegisterToolTemplates();
    RegisterZeitraumTemplates();
    RegisterSchwerarbeitTemplates();
}

void RegisterPayrollDialogs(CDialogRegistry& registry)
{
    RegisterPayrollTemplates();
    registry.Register(167, Plain<CCheckErrorDlg>());
    registry.Register(411, Plain<CDBAbfrageDlg>());
    registry.Register(400, [](const CDialogRequest& request) { return RunSchnellDruck(request.pRecord, request.pParent); });
    // The deletion of past years asks for its year through this dialog; it
    // holds nothing, so one shared instance serves every view.
    static CJahrLoeschenAnzeige jahrLoeschen;
    RegisterJahrLoeschenDlg(&jahrLoeschen);
}
