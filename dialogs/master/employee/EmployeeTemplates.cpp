/*
 * Gathers the dialog templates of the employee area, each defined in its own file under data/, and
 * hands their addresses to the dialog registry in a single list. It then passes control on to the
 * employment area, so a caller needs only this one call for both. The templates are objects at
 * namespace scope, so the addresses stay valid for the whole run.
 */
#include "dialogs/master/employee/EmployeeTemplates.h"

#include "dialogs/master/employment/EmploymentTemplates.h"

void RegisterEmployeeTemplates()
{
    // A new template needs an extern line in the header and an entry here; without the entry this
    // function does not register it, and the build gives no warning.
    RegisterDialogTemplates({
        &g_DienstnehmerListeTemplate,
        &g_DienstnehmerTemplate,
        &g_DienstnehmerAllgTemplate,
        &g_DienstnehmerBemerkungTemplate,
        &g_DienstnehmerAngehoerigeTemplate,
        &g_DienstnehmerKORETemplate,
        &g_DienstnehmerLoehneTemplate,
        &g_DienstnehmerSVTemplate,
        &g_DienstnehmerAbgabenTemplate,
        &g_DienstnehmerBankTemplate,
        &g_DienstnehmerVorbezugTemplate,
        &g_KoStAnteilTemplate,
        &g_DienstnehmerAbfertigungTemplate,
        &g_DienstnehmerSonstigesTemplate,
        &g_MeldungReferenzTemplate,
    });
    // The dependants' dialogs that page 173 opens.
    RegisterEmploymentTemplates();
}
