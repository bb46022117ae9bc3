// Template 406: page "Familienbonus" of the dependant, the list of the
// family-bonus periods.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The first button opens a new row below the list; the other two join it through kSameRow and so
// must stay behind it in this order. The list alone is given a size, a height of 100.
const DialogTemplate g_AngehoerigerFamilienbonusTemplate{IDD_ANG_FAMILIENBONUS, "Familienbonus", kPage, 0, 0, {
    {IDC_DB_LIST,   "SysListView32", "",            kList,   0, 0, 0, 100},
    {IDC_DB_NEW,    "Button",        "&Neu",        kButton, 0, 0, 0, 0, kInline},
    {IDC_DB_EDIT,   "Button",        "&Bearbeiten", kButton, 0, 0, 0, 0, kSameRow | kInline},
    {IDC_DB_DELETE, "Button",        "&Löschen",    kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
