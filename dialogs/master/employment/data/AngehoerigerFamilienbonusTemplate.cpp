// Template 406: page "Familienbonus" of the dependant, the list of the
// family-bonus periods.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_AngehoerigerFamilienbonusTemplate{406, "Familienbonus", kPage, 0, 0, {
    {1040, "SysListView32", "",            kList,   0, 0, 0, 100},
    {1027, "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {1128, "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {1032, "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
