// Template 170: the employee record dialog; its pages are the tab pages the
// table registry lists with table 170.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerTemplate{170, "Dienstnehmer bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",          "Nr.:",              kLabel,      0, 0, 0,  0},
    {1048,   "Edit",            "",                  kEdit,       0, 0, 50, 0},
    {0xFFFF, "Static",          "Geburtsdatum:",     kLabel,      0, 0, 0,  0, kSameRow},
    {1139,   "Edit",            "",                  kEdit,       0, 0, 60, 0, kSameRow},
    {1715,   "Button",          "ausgereiht",        kCheck,      0, 0, 0,  0, kSameRow},
    {0xFFFF, "Static",          "Nachname:",         kLabel,      0, 0, 0,  0},
    {1138,   "Edit",            "",                  kEdit,       0, 0, 0,  0},
    {0xFFFF, "Static",          "Vorname:",          kLabel,      0, 0, 0,  0, kSameRow},
    {1014,   "Edit",            "",                  kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF, "Static",          "Titel (vor/nach):", kLabel,      0, 0, 0,  0},
    {1841,   "ComboBox",        "",                  kTextChoice, 0, 0, 60, 0},
    {1842,   "ComboBox",        "",                  kTextChoice, 0, 0, 60, 0, kSameRow},
    {0xFFFF, "Static",          "Beruf:",            kLabel,      0, 0, 0,  0, kSameRow},
    {1018,   "Edit",            "",                  kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF, "Static",          "Betrieb:",          kLabel,      0, 0, 0,  0},
    {1101,   "ComboBox",        "",                  kChoice,     0, 0, 0,  0},
    {1717,   "Button",          "*",                 kButton,     0, 0, 14, 0, kSameRow | kInline},
    {0xFFFF, "Static",          "Gemeinde:",         kLabel,      0, 0, 0,  0, kSameRow},
    {2209,   "ComboBox",        "",                  kChoice,     0, 0, 0,  0, kSameRow},
    {1716,   "Button",          "*",                 kButton,     0, 0, 14, 0, kSameRow | kInline},
    {1028,   "SysTabControl32", "",                  kTabs,       0, 0, 0,  0},
    {1,      "Button",          "&Ok",               kDefault,    0, 0, 0,  0},
    {2,      "Button",          "&Abbrechen",        kButton,     0, 0, 0,  0},
}};
