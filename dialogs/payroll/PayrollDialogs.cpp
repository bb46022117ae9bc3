#include "dialogs/payroll/PayrollDialogs.h"

#include "forms/DialogRegistry.h"

void RegisterPayrollDialogs(CDialogRegistry& registry)
{
    (void)registry;
}
