// Template 169: the employee list.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerListeTemplate{169, "Dienstnehmer-Stamm bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",        "&Suchen:",      kLabel,   0, 0, 0, 0},
    {1721,   "Edit",          "",              kEdit,    0, 0, 0, 0},
    {1040,   "SysListView32", "",              kList,    0, 0, 0, 180},
    {1715,   "Button",        "ausgereiht",    kCheck,   0, 0, 0, 0},
    {1027,   "Button",        "&Neu",          kButton,  0, 0, 0, 0},
    {1128,   "Button",        "&Bearbeiten",   kDefault, 0, 0, 0, 0},
    {1032,   "Button",        "&Löschen",      kButton,  0, 0, 0, 0},
    {2098,   "Button",        "S&ortierung",   kButton,  0, 0, 0, 0},
    {1,      "Button",        "&Schließen",    kButton,  0, 0, 0, 0},
}};
