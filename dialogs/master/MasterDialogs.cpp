#include "dialogs/master/MasterDialogs.h"

#include "forms/DialogRegistry.h"

void RegisterMasterDialogs(CDialogRegistry& registry)
{
    (void)registry;
}
