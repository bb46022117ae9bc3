// Template 154: one dependant of an employee, with the family-bonus page.
// The exemption from the sickness-voucher fee (1256, 1242) is disabled and
// not shown: the dialog hides both.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The order of the entries decides the layout, so a label must stay directly before its field, and
// a kSameRow entry behind the one it stands beside. The second title box has no label of its own:
// "Titel (vor/nach)" covers both. The three relationship buttons form one group starting at
// kRadioFirst. The E-Card check box ends it twice: WS_GROUP stops the arrow keys from running on
// into it, and LAYOUT_ENDGROUP sets it outside the "Verwandtschaftsgrad" frame. The tab control
// comes after the fields and before Ok and Abbrechen, which thus stay below the page.
const DialogTemplate g_AngehoerigerTemplate{IDD_ANGEHOERIGER, "Angehörigen bearbeiten", kDialog, 0, 0, {
    {0xFFFF,               "Static",          "Nachname:",                kLabel,      0, 0, 0,  0},
    {IDC_ANG_NACHNAME,     "Edit",            "",                         kEdit,       0, 0, 0,  0},
    {0xFFFF,               "Static",          "Vorname:",                 kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_ANG_VORNAME,      "Edit",            "",                         kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF,               "Static",          "Titel (vor/nach):",        kLabel,      0, 0, 0,  0},
    {IDC_ANG_TITEL_VORNE,  "ComboBox",        "",                         kTextChoice, 0, 0, 60, 0},
    {IDC_ANG_TITEL_HINTEN, "ComboBox",        "",                         kTextChoice, 0, 0, 60, 0, kSameRow},
    {0xFFFF,               "Static",          "Geburtsdatum:",            kLabel,      0, 0, 0,  0},
    {IDC_ANG_GEBURTSDATUM, "Edit",            "",                         kEdit,       0, 0, 60, 0},
    {0xFFFF,               "Static",          "SV-Nr.:",                  kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_ANG_SVNR,         "Edit",            "",                         kEdit,       0, 0, 60, 0, kSameRow},
    {0xFFFF,               "Button",          "Verwandtschaftsgrad",      kGroup,      0, 0, 0,  0},
    {IDC_ANG_PARTNER,      "Button",          "(Ehe-) Partner",           kRadioFirst, 0, 0, 0,  0},
    {IDC_ANG_KIND,         "Button",          "Kind (Kinderzuschlag)",    kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_ANG_ANDERER,      "Button",          "Anderer Angehöriger",      kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_ANG_ECARD,        "Button",          "E-Card Gebühr verrechnen", kCheck | WS_GROUP, 0, 0, 0, 0, LAYOUT_ENDGROUP},
    {IDC_ANG_BEFREIT,      "Button",          "KS-gebührenbefreit, weil", kCheck | WS_DISABLED, 0, 0, 0, 0},
    {IDC_ANG_BEGRUENDUNG,  "Edit",            "",                         kEdit | WS_DISABLED, 0, 0, 0, 0, kSameRow},
    {IDC_DB_TAB,           "SysTabControl32", "",                         kTabs,       0, 0, 0,  0},
    {IDOK,                 "Button",          "&Ok",                      kDefault,    0, 0, 0,  0},
    {IDCANCEL,             "Button",          "&Abbrechen",               kButton,     0, 0, 0,  0},
}};
