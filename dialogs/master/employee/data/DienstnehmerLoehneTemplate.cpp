// Template 175: page "Löhne" of the employee record dialog, in three
// columns: divisors and pay; the averaging periods, the pay day and the
// payroll parameters; the automatic wage types.
#include "dialogs/master/employee/EmployeeIds.h"
#include "dialogs/master/employee/EmployeeTemplates.h"
#include "forms/WndDBExt.h"

using namespace employee_tmpl;

// The two kNewColumn flags sit on the boxes "Schnittzeiträume" and "Automatische Lohnarten";
// whoever puts another box at the head of a column must move the flag with it. Field widths follow
// the kind of value: 40 for divisors, 50 for pay, 24 for averaging periods and the pay day. The
// label ". des Monats" shares the row of its field, so that an entry of 15 reads "15. des Monats";
// the two entries must stay together. The wage type list has a fixed width of 215, where the lists
// of the other pages give 0 and leave it to the layout.
const DialogTemplate g_DienstnehmerLoehneTemplate{IDD_DN_LOEHNE, "Löhne", kPage, 0, 0, {
    {0xFFFF,                    "Button",        "Teiler",                    kGroup,  0, 0, 0,  0},
    {0xFFFF,                    "Static",        "Wochenstunden:",            kLabel,  0, 0, 0,  0},
    {IDC_DN_WOCHENSTUNDEN,      "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF,                    "Static",        "ÜSt.-Teiler:",              kLabel,  0, 0, 0,  0},
    {IDC_DN_UESTTEILER,         "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF,                    "Static",        "Monatsteiler:",             kLabel,  0, 0, 0,  0},
    {IDC_DN_MONATSTEILER,       "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF,                    "Static",        "Tagesteiler:",              kLabel,  0, 0, 0,  0},
    {IDC_DN_TAGESTEILER,        "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {IDC_DN_TEILZEIT,           "Button",        "teilzeitbeschäftigt",       kCheck,  0, 0, 0,  0},
    {0xFFFF,                    "Button",        "Entgelte",                  kGroup,  0, 0, 0,  0},
    {0xFFFF,                    "Static",        "Monatsentgelt:",            kLabel,  0, 0, 0,  0},
    {IDC_DN_MONATSENTGELT,      "Edit",          "",                          kEdit,   0, 0, 50, 0},
    {0xFFFF,                    "Static",        "Stundenentgelt:",           kLabel,  0, 0, 0,  0},
    {IDC_DN_STUNDENENTGELT,     "Edit",          "",                          kEdit,   0, 0, 50, 0},
    {0xFFFF,                    "Button",        "Schnittzeiträume",          kGroup,  0, 0, 0,  0, kNewColumn},
    {0xFFFF,                    "Static",        "Schnitt 1:",                kLabel,  0, 0, 0,  0},
    {IDC_DN_SCHNITT1,           "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF,                    "Static",        "Schnitt 2:",                kLabel,  0, 0, 0,  0},
    {IDC_DN_SCHNITT2,           "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF,                    "Static",        "Schnitt 3:",                kLabel,  0, 0, 0,  0},
    {IDC_DN_SCHNITT3,           "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF,                    "Static",        "Schnitt 4:",                kLabel,  0, 0, 0,  0},
    {IDC_DN_SCHNITT4,           "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF,                    "Button",        "Auszahlungstag",            kGroup,  0, 0, 0,  0},
    {IDC_DN_MONATSLETZTER,      "Button",        "Monatsletzter",             kCheck,  0, 0, 0,  0},
    {0xFFFF,                    "Static",        "Anderer Tag:",              kLabel,  0, 0, 0,  0},
    {IDC_DN_AUSZAHLUNGSTAG,     "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF,                    "Static",        ". des Monats",              kLabel,  0, 0, 0,  0, kSameRow},
    {0xFFFF,                    "Button",        "Abrechnungsparameter",      kGroup,  0, 0, 0,  0},
    {IDC_DN_AUTOABRECHNUNG,     "Button",        "automatisch abrechnen",     kCheck,  0, 0, 0,  0},
    {IDC_DN_FALLWEISE_ANZEIGEN, "Button",        "in Fallweise Beschäftigung- Verwaltung anzeigen", kCheck, 0, 0, 0, 0},
    {0xFFFF,                    "Button",        "Automatische Lohnarten",    kGroup,  0, 0, 0,  0, kNewColumn},
    {IDC_DB_LIST,               "SysListView32", "",                          kList,   0, 0, 215, 150},
    {IDC_DB_NEW,                "Button",        "&Neu",                      kButton, 0, 0, 0,  0, kInline},
    {IDC_DB_EDIT,               "Button",        "&Bearbeiten",               kButton, 0, 0, 0,  0, kSameRow | kInline},
    {IDC_DB_DELETE,             "Button",        "&Löschen",                  kButton, 0, 0, 0,  0, kSameRow | kInline},
}};
