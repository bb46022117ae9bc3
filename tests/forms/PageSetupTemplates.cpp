#include "tests/forms/PageSetupTemplates.h"

#include "dialogs/payroll/tools/data/PageSetupTemplates.h"

// The program's own templates of the page-setup dialog.
void RegisterPageSetupTemplates()
{
    RegisterDialogTemplates({&g_PageSetupTemplate, &g_JustierungTemplate, &g_RaenderTemplate});
}
