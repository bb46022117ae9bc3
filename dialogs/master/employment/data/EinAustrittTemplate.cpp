// Template 184: the entry/exit record of an employment period; its seven
// pages come from the table registry into tab control 1028.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_EinAustrittTemplate{184, "Ein-/Austritt bearbeiten", kDialog, 0, 0, {
    {1028, "SysTabControl32", "",           kTabs,    0, 0, 0, 0},
    {1,    "Button",          "&Ok",        kDefault, 0, 0, 0, 0},
    {2,    "Button",          "&Abbrechen", kButton,  0, 0, 0, 0},
}};
