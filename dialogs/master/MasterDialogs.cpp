/*
 * Ties dialog ids to the functions that open the master-data dialogs. The employee and table
 * dialogs come from registration functions of their own, while the user and casual-worker dialogs
 * are registered here together with their templates. A request supplies record and parent, and the
 * opener returns the dialog's end code.
 */
#include "dialogs/master/MasterDialogs.h"

#include "db/TableIds.h"
#include "dialogs/master/MasterTableDialogs.h"
#include "dialogs/master/casual/CasualTemplates.h"
#include "dialogs/master/casual/FallweiseDlg.h"
#include "dialogs/master/users/BenutzerDlg.h"
#include "dialogs/master/users/data/BenutzerTemplates.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "forms/DialogRegistry.h"

void RegisterMasterDialogs(CDialogRegistry& registry)
{
    RegisterEmployeeDialogs(registry);
    RegisterMasterTableDialogs(registry);
    RegisterDialogTemplates({&g_BenutzerListTemplate, &g_BenutzerStammTemplate});
    registry.Register(DBID_BENUTZER_STAMM, [](const CDialogRequest& request) -> INT_PTR {
        CBenutzerDlg dlg(request.pRecord, request.pParent);
        return dlg.DoModalEx();
    });
    // The casual workers; the payroll layer registers them again with the
    // operations on their payroll records.
    RegisterCasualTemplates();
    // The nullptr stands in the place of the payroll operations, which this layer does not supply.
    registry.Register(DBID_FALLWEISE_VERWALTUNG,
                      [](const CDialogRequest& request) { return RunFallweiseDlg(request, nullptr); });
}
