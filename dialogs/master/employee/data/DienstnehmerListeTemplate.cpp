// Template 169: the employee list.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// This one is a dialog of its own, hence kDialog where the record pages have kPage. "Bearbeiten"
// has the default style, so Enter edits the selected employee, while IDOK is an ordinary button
// that closes the list. The search label must stay directly before the edit field: a Static cannot
// take the focus, so its access key moves on to the next control.
const DialogTemplate g_DienstnehmerListeTemplate{IDD_DIENSTNEHMER_LISTE, "Dienstnehmer-Stamm bearbeiten", kDialog, 0, 0, {
    {0xFFFF,            "Static",        "&Suchen:",      kLabel,   0, 0, 0, 0},
    {IDC_DB_SEARCH,     "Edit",          "",              kEdit,    0, 0, 0, 0},
    {IDC_DB_LIST,       "SysListView32", "",              kList,    0, 0, 0, 180},
    {IDC_DN_AUSGEREIHT, "Button",        "ausgereiht",    kCheck,   0, 0, 0, 0},
    {IDC_DB_NEW,        "Button",        "&Neu",          kButton,  0, 0, 0, 0},
    {IDC_DB_EDIT,       "Button",        "&Bearbeiten",   kDefault, 0, 0, 0, 0},
    {IDC_DB_DELETE,     "Button",        "&Löschen",      kButton,  0, 0, 0, 0},
    {IDC_DN_SORTIERUNG, "Button",        "S&ortierung",   kButton,  0, 0, 0, 0},
    {IDOK,              "Button",        "&Schließen",    kButton,  0, 0, 0, 0},
}};
