// Template 184: the entry/exit record of an employment period; its seven
// pages come from the table registry into tab control 1028.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

const DialogTemplate g_EinAustrittTemplate{IDD_EINAUSTRITT, "Ein-/Austritt bearbeiten", kDialog, 0, 0, {
    {IDC_DB_TAB, "SysTabControl32", "",           kTabs,    0, 0, 0, 0},
    {IDOK,       "Button",          "&Ok",        kDefault, 0, 0, 0, 0},
    {IDCANCEL,   "Button",          "&Abbrechen", kButton,  0, 0, 0, 0},
}};
