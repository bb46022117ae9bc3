// Template 174: page "Kostenrechnung" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The check box stands above the list because it concerns the whole page: with it the cost centres
// are taken over from the wage types in proportion. The list and its buttons carry the general
// IDC_DB ids, with the three buttons in one row below the list.
const DialogTemplate g_DienstnehmerKORETemplate{IDD_DN_KORE, "Kostenrechnung", kPage, 0, 0, {
    {IDC_DN_AUTOMKOSTENSTELLEN, "Button",        "Kostenstellen automatisch anteilsmäßig aus den Lohnarten übernehmen", kCheck, 0, 0, 0, 0},
    {IDC_DB_LIST,               "SysListView32", "",            kList,   0, 0, 0, 120},
    {IDC_DB_NEW,                "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {IDC_DB_EDIT,               "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {IDC_DB_DELETE,             "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
