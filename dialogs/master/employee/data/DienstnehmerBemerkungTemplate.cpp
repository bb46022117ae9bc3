// Template 172: page "Bemerkung" of the employee record dialog.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerBemerkungTemplate{172, "Bemerkung", kPage, 0, 0, {
    {0xFFFF, "Button",        "Bemerkungen zum Dienstnehmer",        kGroup,  0, 0, 0, 0},
    {1378,   "Edit",          "",                                    kMemo,   0, 0, 0, 50},
    {0xFFFF, "Button",        "Bemerkungen für Auszahlungsnachweis", kGroup,  0, 0, 0, 0},
    {1030,   "Edit",          "",                                    kEdit,   0, 0, 0, 0},
    {0xFFFF, "Button",        "Benachrichtigungen",                  kGroup,  0, 0, 0, 0, kNewColumn},
    {1040,   "SysListView32", "",                                    kList,   0, 0, 0, 90},
    {1027,   "Button",        "&Neu",                                kButton, 0, 0, 0, 0, kInline},
    {1128,   "Button",        "&Bearbeiten",                         kButton, 0, 0, 0, 0, kSameRow | kInline},
    {1032,   "Button",        "&Löschen",                            kButton, 0, 0, 0, 0, kSameRow | kInline},
}};
