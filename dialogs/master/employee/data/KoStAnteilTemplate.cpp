// Template 215: the record dialog of one cost-centre share.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_KoStAnteilTemplate{215, "Kostenstellen-Anteil bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",   "Kostenstelle:", kLabel,   0, 0, 0,  0},
    {1602,   "ComboBox", "",              kChoice,  0, 0, 0,  0},
    {0xFFFF, "Static",   "Anteil:",       kLabel,   0, 0, 0,  0},
    {1603,   "Edit",     "",              kEdit,    0, 0, 40, 0},
    {0xFFFF, "Static",   "%",             kLabel,   0, 0, 0,  0, kSameRow},
    {1,      "Button",   "&Ok",           kDefault, 0, 0, 0,  0},
    {2,      "Button",   "&Abbrechen",    kButton,  0, 0, 0,  0},
}};
