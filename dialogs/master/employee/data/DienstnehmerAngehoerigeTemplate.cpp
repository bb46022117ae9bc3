// Template 173: page "Angehörige" of the employee record dialog, the list of
// the employee's dependants.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerAngehoerigeTemplate{173, "Angehörige", kPage, 0, 0, {
    {1040, "SysListView32", "",            kList,   0, 0, 0, 150},
    {1027, "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {1128, "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {1032, "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
