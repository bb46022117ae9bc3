// Template 170: the employee record dialog; its pages are the tab pages the
// table registry lists with table 170.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// Describes the employee dialog as a flat list of controls whose order carries the layout. Every
// x, y and height is 0 and just a few narrow controls give a width, so rows come from the sequence
// and the flags rather than from coordinates. A pair that continues a row needs kSameRow on both
// the label and its field, as with "Vorname:" after "Nachname:"; moving an entry therefore also
// changes what its neighbours share a row with. The two "*" buttons follow their combo boxes
// directly and add kInline. Labels use 0xFFFF because no code addresses them, and IDOK and
// IDCANCEL are the standard Windows ids for confirming and leaving.
const DialogTemplate g_DienstnehmerTemplate{IDD_DIENSTNEHMER, "Dienstnehmer bearbeiten", kDialog, 0, 0, {
    {0xFFFF,               "Static",          "Nr.:",              kLabel,      0, 0, 0,  0},
    {IDC_DN_NR,            "Edit",            "",                  kEdit,       0, 0, 50, 0},
    {0xFFFF,               "Static",          "Geburtsdatum:",     kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_GEBURTSDATUM,  "Edit",            "",                  kEdit,       0, 0, 60, 0, kSameRow},
    {IDC_DN_AUSGEREIHT,    "Button",          "ausgereiht",        kCheck,      0, 0, 0,  0, kSameRow},
    {0xFFFF,               "Static",          "Nachname:",         kLabel,      0, 0, 0,  0},
    {IDC_DN_NACHNAME,      "Edit",            "",                  kEdit,       0, 0, 0,  0},
    {0xFFFF,               "Static",          "Vorname:",          kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_VORNAME,       "Edit",            "",                  kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF,               "Static",          "Titel (vor/nach):", kLabel,      0, 0, 0,  0},
    {IDC_DN_TITEL_VORNE,   "ComboBox",        "",                  kTextChoice, 0, 0, 60, 0},
    {IDC_DN_TITEL_HINTEN,  "ComboBox",        "",                  kTextChoice, 0, 0, 60, 0, kSameRow},
    {0xFFFF,               "Static",          "Beruf:",            kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_BERUF,         "Edit",            "",                  kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF,               "Static",          "Betrieb:",          kLabel,      0, 0, 0,  0},
    {IDC_DN_BETRIEB,       "ComboBox",        "",                  kChoice,     0, 0, 0,  0},
    {IDC_DN_BETRIEB_EDIT,  "Button",          "*",                 kButton,     0, 0, 14, 0, kSameRow | kInline},
    {0xFFFF,               "Static",          "Gemeinde:",         kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_GEMEINDE,      "ComboBox",        "",                  kChoice,     0, 0, 0,  0, kSameRow},
    {IDC_DN_GEMEINDE_EDIT, "Button",          "*",                 kButton,     0, 0, 14, 0, kSameRow | kInline},
    {IDC_DB_TAB,           "SysTabControl32", "",                  kTabs,       0, 0, 0,  0},
    {IDOK,                 "Button",          "&Ok",               kDefault,    0, 0, 0,  0},
    {IDCANCEL,             "Button",          "&Abbrechen",        kButton,     0, 0, 0,  0},
}};
