// Template 401: the references of sent messages to choose from.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_MeldungReferenzTemplate{401, "Referenzen gesendeter Meldungen", kDialog, 0, 0, {
    {0xFFFF, "Static",        "&Suchen:",    kLabel,   0, 0, 0, 0},
    {1721,   "Edit",          "",            kEdit,    0, 0, 0, 0},
    {1040,   "SysListView32", "",            LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 0, 0, 120},
    {1987,   "Button",        "Alle",        kButton,  0, 0, 0, 0},
    {1988,   "Button",        "Keine",       kButton,  0, 0, 0, 0},
    {1,      "Button",        "Auswählen",   kDefault, 0, 0, 0, 0},
    {2,      "Button",        "&Schließen",  kButton,  0, 0, 0, 0},
}};
