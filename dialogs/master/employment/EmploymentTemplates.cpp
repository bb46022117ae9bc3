#include "dialogs/master/employment/EmploymentTemplates.h"

void RegisterEmploymentTemplates()
{
    RegisterDialogTemplates({
        &g_AngehoerigerTemplate,
        &g_FamilienbonusTemplate,
        &g_AngehoerigerFamilienbonusTemplate,
    });
}
