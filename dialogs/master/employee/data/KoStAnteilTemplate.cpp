// Template 215: the record dialog of one cost-centre share.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

// Lays out a small dialog that pairs a cost centre with its percentage. The "%" is a separate
// label placed after the edit field with kSameRow, so the field holds the bare number and the sign
// never becomes part of the input.
const DialogTemplate g_KoStAnteilTemplate{IDD_KOSTANTEIL, "Kostenstellen-Anteil bearbeiten", kDialog, 0, 0, {
    {0xFFFF,                      "Static",   "Kostenstelle:", kLabel,   0, 0, 0,  0},
    {IDC_KOSTANTEIL_KOSTENSTELLE, "ComboBox", "",              kChoice,  0, 0, 0,  0},
    {0xFFFF,                      "Static",   "Anteil:",       kLabel,   0, 0, 0,  0},
    {IDC_KOSTANTEIL_SATZ,         "Edit",     "",              kEdit,    0, 0, 40, 0},
    {0xFFFF,                      "Static",   "%",             kLabel,   0, 0, 0,  0, kSameRow},
    {IDOK,                        "Button",   "&Ok",           kDefault, 0, 0, 0,  0},
    {IDCANCEL,                    "Button",   "&Abbrechen",    kButton,  0, 0, 0,  0},
}};
