// Template 154: one dependant of an employee, with the family-bonus page.
// The exemption from the sickness-voucher fee (1256, 1242) is disabled and
// not shown: the dialog hides both.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_AngehoerigerTemplate{154, "Angehörigen bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",          "Nachname:",                kLabel,      0, 0, 0,  0},
    {1138,   "Edit",            "",                         kEdit,       0, 0, 0,  0},
    {0xFFFF, "Static",          "Vorname:",                 kLabel,      0, 0, 0,  0, kSameRow},
    {1014,   "Edit",            "",                         kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF, "Static",          "Titel (vor/nach):",        kLabel,      0, 0, 0,  0},
    {1841,   "ComboBox",        "",                         kTextChoice, 0, 0, 60, 0},
    {1842,   "ComboBox",        "",                         kTextChoice, 0, 0, 60, 0, kSameRow},
    {0xFFFF, "Static",          "Geburtsdatum:",            kLabel,      0, 0, 0,  0},
    {1139,   "Edit",            "",                         kEdit,       0, 0, 60, 0},
    {0xFFFF, "Static",          "SV-Nr.:",                  kLabel,      0, 0, 0,  0, kSameRow},
    {1114,   "Edit",            "",                         kEdit,       0, 0, 60, 0, kSameRow},
    {0xFFFF, "Button",          "Verwandtschaftsgrad",      kGroup,      0, 0, 0,  0},
    {2000,   "Button",          "(Ehe-) Partner",           kRadioFirst, 0, 0, 0,  0},
    {2001,   "Button",          "Kind (Kinderzuschlag)",    kRadio,      0, 0, 0,  0, kSameRow},
    {2002,   "Button",          "Anderer Angehöriger",      kRadio,      0, 0, 0,  0, kSameRow},
    {2008,   "Button",          "E-Card Gebühr verrechnen", kCheck | WS_GROUP, 0, 0, 0, 0, LAYOUT_ENDGROUP},
    {1256,   "Button",          "KS-gebührenbefreit, weil", kCheck | WS_DISABLED, 0, 0, 0, 0},
    {1242,   "Edit",            "",                         kEdit | WS_DISABLED, 0, 0, 0, 0, kSameRow},
    {1028,   "SysTabControl32", "",                         kTabs,       0, 0, 0,  0},
    {1,      "Button",          "&Ok",                      kDefault,    0, 0, 0,  0},
    {2,      "Button",          "&Abbrechen",               kButton,     0, 0, 0,  0},
}};
