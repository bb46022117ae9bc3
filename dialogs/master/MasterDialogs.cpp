#include "dialogs/master/MasterDialogs.h"

#include "dialogs/master/MasterTableDialogs.h"
#include "forms/DialogRegistry.h"

void RegisterMasterDialogs(CDialogRegistry& registry)
{
    RegisterMasterTableDialogs(registry);
}
