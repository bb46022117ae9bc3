// Template 173: page "Angehörige" of the employee record dialog, the list of
// the employee's dependants.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerAngehoerigeTemplate{IDD_DN_ANGEHOERIGE, "Angehörige", kPage, 0, 0, {
    {IDC_DB_LIST,   "SysListView32", "",            kList,   0, 0, 0, 150},
    {IDC_DB_NEW,    "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {IDC_DB_EDIT,   "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {IDC_DB_DELETE, "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
