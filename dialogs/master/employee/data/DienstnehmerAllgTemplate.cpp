// Template 171: page "Persönliche Daten" of the employee record dialog.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The order of the entries is the layout, and kSameRow continues a row: street, house number and
// floor/door follow one another as their common label names them. The six gender buttons form one
// radio group, in which Windows allows one choice; it ends at the next control with WS_GROUP, here
// the box "Ein-/Austrittsdaten". Without that style there, the group would run on into the
// controls below. A further gender button belongs between the FIRST and LAST entries. The list and
// its three buttons use the general IDC_DB ids, which other pages use too, so a page can hold only
// one such list.
const DialogTemplate g_DienstnehmerAllgTemplate{IDD_DN_ALLG, "Persönliche Daten", kPage, 0, 0, {
    {0xFFFF,                  "Static",        "Str./Nr./St.Tür:",     kLabel,      0, 0, 0,  0},
    {IDC_DN_STRASSE,          "Edit",          "",                     kEdit,       0, 0, 0,  0},
    {IDC_DN_HAUSNUMMER,       "Edit",          "",                     kEdit,       0, 0, 30, 0, kSameRow},
    {IDC_DN_STOCKTUER,        "Edit",          "",                     kEdit,       0, 0, 30, 0, kSameRow},
    {0xFFFF,                  "Static",        "Land/PLZ/Ort:",        kLabel,      0, 0, 0,  0},
    {IDC_DN_LAND,             "Edit",          "",                     kEdit,       0, 0, 20, 0},
    {IDC_DN_PLZ,              "Edit",          "",                     kEdit,       0, 0, 30, 0, kSameRow},
    {IDC_DN_ORT,              "Edit",          "",                     kEdit,       0, 0, 0,  0, kSameRow},
    {0xFFFF,                  "Static",        "Staatsangehörigkeit:", kLabel,      0, 0, 0,  0},
    {IDC_DN_STAAT,            "ComboBox",      "",                     kChoice,     0, 0, 0,  0},
    {0xFFFF,                  "Static",        "Telefon 1:",           kLabel,      0, 0, 0,  0},
    {IDC_DN_TELEFON1,         "Edit",          "",                     kEdit,       0, 0, 0,  0},
    {0xFFFF,                  "Static",        "Telefon 2:",           kLabel,      0, 0, 0,  0},
    {IDC_DN_TELEFON2,         "Edit",          "",                     kEdit,       0, 0, 0,  0},
    {0xFFFF,                  "Static",        "Telefon 3:",           kLabel,      0, 0, 0,  0},
    {IDC_DN_TELEFON3,         "Edit",          "",                     kEdit,       0, 0, 0,  0},
    {0xFFFF,                  "Static",        "E-Mail:",              kLabel,      0, 0, 0,  0},
    {IDC_DN_EMAIL,            "Edit",          "",                     kEdit,       0, 0, 0,  0},
    {0xFFFF,                  "Static",        "Pensionsstichtag:",    kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_DN_PENSIONSSTICHTAG, "Edit",          "",                     kEdit,       0, 0, 60, 0, kSameRow},
    {IDC_DN_BEHINDERT,        "Button",        "behindert zu",         kCheck | WS_GROUP, 0, 0, 0, 0},
    {IDC_DN_BEHINDERT_SATZ,   "Edit",          "",                     kEdit,       0, 0, 30, 0, kSameRow},
    {0xFFFF,                  "Static",        "%",                    kLabel,      0, 0, 0,  0, kSameRow},
    {0xFFFF,                  "Button",        "Geschlecht",           kGroup,      0, 0, 0,  0, kNewColumn},
    {IDC_DN_GESCHLECHT_FIRST, "Button",        "männlich",             kRadioFirst, 0, 0, 0,  0},
    {IDC_DN_WEIBLICH,         "Button",        "weiblich",             kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_DN_DIVERS,           "Button",        "divers",               kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_DN_OFFEN,            "Button",        "offen",                kRadio,      0, 0, 0,  0},
    {IDC_DN_INTER,            "Button",        "inter",                kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_DN_GESCHLECHT_LAST,  "Button",        "keine Angabe",         kRadio,      0, 0, 0,  0, kSameRow},
    {0xFFFF,                  "Button",        "Ein-/Austrittsdaten",  kGroup | WS_GROUP, 0, 0, 0, 0},
    {IDC_DB_LIST,             "SysListView32", "",                     kList,       0, 0, 0,  70},
    {IDC_DB_NEW,              "Button",        "&Ein-/Austritt",       kButton,     0, 0, 0,  0, kInline},
    {IDC_DB_EDIT,             "Button",        "&Bearbeiten",          kButton,     0, 0, 0,  0, kSameRow | kInline},
    {IDC_DB_DELETE,           "Button",        "&Löschen",             kButton,     0, 0, 0,  0, kSameRow | kInline},
}};
