#include "dialogs/master/MasterDialogs.h"

#include "db/TableIds.h"
#include "dialogs/master/MasterTableDialogs.h"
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
}
