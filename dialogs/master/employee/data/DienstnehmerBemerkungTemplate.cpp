// Template 172: page "Bemerkung" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The general remark is a memo field 50 units high, whereas the remark for the payment slip is a
// plain edit field. kNewColumn sits on the box "Benachrichtigungen", so it must move along if
// another control is to open the second column. The IDC_DB ids belong to the notification list
// alone; a second list on this page would clash with them.
const DialogTemplate g_DienstnehmerBemerkungTemplate{IDD_DN_BEMERKUNG, "Bemerkung", kPage, 0, 0, {
    {0xFFFF,                "Button",        "Bemerkungen zum Dienstnehmer",        kGroup,  0, 0, 0, 0},
    {IDC_DN_BEMERKUNG_ALLG, "Edit",          "",                                    kMemo,   0, 0, 0, 50},
    {0xFFFF,                "Button",        "Bemerkungen für Auszahlungsnachweis", kGroup,  0, 0, 0, 0},
    {IDC_DN_BEMERKUNG,      "Edit",          "",                                    kEdit,   0, 0, 0, 0},
    {0xFFFF,                "Button",        "Benachrichtigungen",                  kGroup,  0, 0, 0, 0, kNewColumn},
    {IDC_DB_LIST,           "SysListView32", "",                                    kList,   0, 0, 0, 90},
    {IDC_DB_NEW,            "Button",        "&Neu",                                kButton, 0, 0, 0, 0, kInline},
    {IDC_DB_EDIT,           "Button",        "&Bearbeiten",                         kButton, 0, 0, 0, 0, kSameRow | kInline},
    {IDC_DB_DELETE,         "Button",        "&Löschen",                            kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
