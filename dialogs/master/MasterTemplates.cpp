#include "dialogs/master/MasterTemplates.h"

#include "dialogs/master/wagetypes/WageTypeTemplates.h"

void RegisterMasterTemplates()
{
    RegisterWageTypeTemplates();
}
