#include "dialogs/master/MasterDialogs.h"

#include "dialogs/master/MasterTableDialogs.h"
#include "dialogs/master/employee/EmployeeDialogs.h"
#include "forms/DialogRegistry.h"

void RegisterMasterDialogs(CDialogRegistry& registry)
{
    RegisterEmployeeDialogs(registry);
    RegisterMasterTableDialogs(registry);
}
