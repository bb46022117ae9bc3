// Template 181: page "Vorbezüge/Ruhezeiten" of the employee record dialog.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerVorbezugTemplate{181, "Vorbezüge/Ruhezeiten", kPage, 0, 0, {
    {0xFFFF, "Button",        "Vorbezüge",                          kGroup,   0, 0, 0,  0},
    {0xFFFF, "Static",        "Brutto ohne SZ (BMGL J6):",          kLabel,   0, 0, 0,  0},
    {1484,   "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF, "Static",        "LSt-Monate:",                        kLabel,   0, 0, 0,  0},
    {1678,   "Edit",          "",                                   kEdit,    0, 0, 24, 0},
    {0xFFFF, "Static",        "Brutto SZ SV-pflichtig:",            kLabel,   0, 0, 0,  0},
    {1620,   "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF, "Static",        "Brutto SZ LSt-pflichtig (§ 67/1):",  kLabel,   0, 0, 0,  0},
    {1621,   "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF, "Static",        "verbrauchter Freibetrag § 67/1:",    kLabel,   0, 0, 0,  0},
    {1306,   "Edit",          "",                                   kEdit,    0, 0, 50, 0},
    {0xFFFF, "Static",        "Jahressechstel:",                    kLabel,   0, 0, 0,  0},
    {1305,   "Edit",          "",                                   kEdit | WS_DISABLED, 0, 0, 50, 0},
    {0xFFFF, "Button",        "Ruhezeiten",                         kGroup,   0, 0, 0,  0, kNewColumn},
    {1040,   "SysListView32", "",                                   kList,    0, 0, 0,  110},
    {1027,   "Button",        "&Neu",                               kButton,  0, 0, 0,  0, kInline},
    {1128,   "Button",        "&Bearbeiten",                        kButton,  0, 0, 0,  0, kSameRow | kInline},
    {1032,   "Button",        "&Löschen",                           kButton,  0, 0, 0,  0, kSameRow | kInline},
}};
