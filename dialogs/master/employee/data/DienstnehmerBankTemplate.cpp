// Template 178: page "Bank" of the employee record dialog.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerBankTemplate{178, "Bank", kPage, 0, 0, {
    {0xFFFF, "Button",   "Bank Auftraggeber",  kGroup,      0, 0, 0,  0},
    {0xFFFF, "Static",   "Konto:",             kLabel,      0, 0, 0,  0},
    {1102,   "ComboBox", "",                   kChoice,     0, 0, 0,  0},
    {1720,   "Button",   "*",                  kButton,     0, 0, 14, 0, kSameRow | kInline},
    {0xFFFF, "Button",   "Bank Empfänger",     kGroup,      0, 0, 0,  0},
    {0xFFFF, "Static",   "Bezeichnung:",       kLabel,      0, 0, 0,  0},
    {1031,   "Edit",     "",                   kEdit,       0, 0, 0,  0},
    {4020,   "Button",   "Inlands-Kto-Nr.:",   kRadioFirst, 0, 0, 0,  0},
    {4021,   "Button",   "SEPA-IBAN:",         kRadio,      0, 0, 0,  0, kSameRow},
    {4022,   "Button",   "Auslands-IBAN:",     kRadio,      0, 0, 0,  0, kSameRow},
    {0xFFFF, "Static",   "Kto-Nr.:",           kLabel | WS_GROUP, 0, 0, 0, 0},
    {1029,   "Edit",     "",                   kEdit,       0, 0, 0,  0},
    {0xFFFF, "Static",   "BLZ:",               kLabel,      0, 0, 0,  0, kSameRow},
    {1013,   "Edit",     "",                   kEdit,       0, 0, 30, 0, kSameRow},
    {0xFFFF, "Static",   "IBAN:",              kLabel,      0, 0, 0,  0},
    {2216,   "Edit",     "",                   kUpperEdit,  0, 0, 0,  0},
    {0xFFFF, "Static",   "BIC:",               kLabel,      0, 0, 0,  0, kSameRow},
    {2219,   "Edit",     "",                   kUpperEdit,  0, 0, 70, 0, kSameRow},
    {0xFFFF, "Static",   "IBAN (Ausland):",    kLabel,      0, 0, 0,  0},
    {2222,   "Edit",     "",                   kUpperEdit,  0, 0, 0,  0},
    {0xFFFF, "Static",   "SWIFT-Code (BIC):",  kLabel,      0, 0, 0,  0},
    {2220,   "Edit",     "",                   kUpperEdit,  0, 0, 70, 0},
    {0xFFFF, "Static",   "ISO-Code:",          kLabel,      0, 0, 0,  0, kSameRow},
    {2221,   "ComboBox", "",                   kChoice,     0, 0, 0,  0, kSameRow},
}};
