// Template 401: the references of sent messages to choose from.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// Lays out a searchable list from which several references can be marked at once. The list spells
// out its styles and leaves out LVS_SINGLESEL, which "Alle" needs to mark more than one row;
// LVS_SHOWSELALWAYS keeps the marks visible while a button or the search field has the focus.
const DialogTemplate g_MeldungReferenzTemplate{IDD_MELDUNG_REFERENZ, "Referenzen gesendeter Meldungen", kDialog, 0, 0, {
    {0xFFFF,        "Static",        "&Suchen:",    kLabel,   0, 0, 0, 0},
    {IDC_DB_SEARCH, "Edit",          "",            kEdit,    0, 0, 0, 0},
    {IDC_DB_LIST,   "SysListView32", "",            LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 0, 0, 120},
    {IDC_MARK_ALL,  "Button",        "Alle",        kButton,  0, 0, 0, 0},
    {IDC_MARK_NONE, "Button",        "Keine",       kButton,  0, 0, 0, 0},
    {IDOK,          "Button",        "Auswählen",   kDefault, 0, 0, 0, 0},
    {IDCANCEL,      "Button",        "&Schließen",  kButton,  0, 0, 0, 0},
}};
