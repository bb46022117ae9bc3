// Template 174: page "Kostenrechnung" of the employee record dialog.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerKORETemplate{174, "Kostenrechnung", kPage, 0, 0, {
    {2208, "Button",        "Kostenstellen automatisch anteilsmäßig aus den Lohnarten übernehmen", kCheck, 0, 0, 0, 0},
    {1040, "SysListView32", "",            kList,   0, 0, 0, 120},
    {1027, "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {1128, "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {1032, "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
