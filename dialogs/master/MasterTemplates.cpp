/*
 * Builds the common list template of the master tables and gathers the template registration of
 * the wage-type, company, account and search folders in one call.
 */
#include "dialogs/master/MasterTemplates.h"

#include "dialogs/master/accounts/AccountTemplates.h"
#include "dialogs/master/company/CompanyTemplates.h"
#include "dialogs/master/search/SearchTemplates.h"
#include "dialogs/master/wagetypes/WageTypeTemplates.h"

using namespace master_styles;

// Builds the full table of eight rows and drops the first two, the search label and its edit, when
// no search is wanted; the list 1040 then comes first. Positions matter to callers that edit the
// result: the check box 1715 has index 3 with search and index 1 without.
DialogTemplate MasterListTemplate(UINT id, const char* caption, bool search)
{
    // clang-format off
    DialogTemplate tmpl{id, caption, kDialog, 0, 0, {
        {kNoId,    "Static",        "&Suchen:",      kLabel,     0, 0, 0, 0},
        {1721,     "Edit",          "",              kEdit,      0, 0, 0, 0},
        {1040,     "SysListView32", "",              kList,      0, 0, 0, 160},
        {1715,     "Button",        "ausgereiht",    kCheck,     0, 0, 0, 0},
        {1027,     "Button",        "&Neu",          kButton,    0, 0, 0, 0},
        {1128,     "Button",        "&Bearbeiten",   kDefButton, 0, 0, 0, 0},
        {1032,     "Button",        "&Löschen",      kButton,    0, 0, 0, 0},
        {IDOK,     "Button",        "&Schließen",    kButton,    0, 0, 0, 0},
    }};
    // clang-format on
    if (!search)
        tmpl.items.erase(tmpl.items.begin(), tmpl.items.begin() + 2);
    return tmpl;
}

void RegisterMasterTemplates()
{
    RegisterWageTypeTemplates();
    RegisterCompanyTemplates();
    RegisterAccountTemplates();
    RegisterSearchTemplates();
}
