// Template 175: page "Löhne" of the employee record dialog, in three
// columns: divisors and pay; the averaging periods, the pay day and the
// payroll parameters (its check boxes across their frame); the automatic
// wage types.
#include "dialogs/master/employee/EmployeeTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_DienstnehmerLoehneTemplate{175, "Löhne", kPage, 0, 0, {
    {0xFFFF, "Button",        "Teiler",                    kGroup,  0, 0, 0,  0},
    {0xFFFF, "Static",        "Wochenstunden:",            kLabel,  0, 0, 0,  0},
    {1021,   "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF, "Static",        "ÜSt.-Teiler:",              kLabel,  0, 0, 0,  0},
    {1132,   "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF, "Static",        "Monatsteiler:",             kLabel,  0, 0, 0,  0},
    {1136,   "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {0xFFFF, "Static",        "Tagesteiler:",              kLabel,  0, 0, 0,  0},
    {1134,   "Edit",          "",                          kEdit,   0, 0, 40, 0},
    {1858,   "Button",        "teilzeitbeschäftigt",       kCheck,  0, 0, 0,  0},
    {0xFFFF, "Button",        "Entgelte",                  kGroup,  0, 0, 0,  0},
    {0xFFFF, "Static",        "Monatsentgelt:",            kLabel,  0, 0, 0,  0},
    {1130,   "Edit",          "",                          kEdit,   0, 0, 50, 0},
    {0xFFFF, "Static",        "Stundenentgelt:",           kLabel,  0, 0, 0,  0},
    {1143,   "Edit",          "",                          kEdit,   0, 0, 50, 0},
    {0xFFFF, "Button",        "Schnittzeiträume",          kGroup,  0, 0, 0,  0, kNewColumn},
    {0xFFFF, "Static",        "Schnitt 1:",                kLabel,  0, 0, 0,  0},
    {1158,   "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF, "Static",        "Schnitt 2:",                kLabel,  0, 0, 0,  0},
    {1159,   "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF, "Static",        "Schnitt 3:",                kLabel,  0, 0, 0,  0},
    {1160,   "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF, "Static",        "Schnitt 4:",                kLabel,  0, 0, 0,  0},
    {1692,   "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF, "Button",        "Auszahlungstag",            kGroup,  0, 0, 0,  0},
    {2192,   "Button",        "Monatsletzter",             kCheck,  0, 0, 0,  0},
    {0xFFFF, "Static",        "Anderer Tag:",              kLabel,  0, 0, 0,  0},
    {2191,   "Edit",          "",                          kEdit,   0, 0, 24, 0},
    {0xFFFF, "Static",        ". des Monats",              kLabel,  0, 0, 0,  0, kSameRow},
    {0xFFFF, "Button",        "Abrechnungsparameter",      kGroup,  0, 0, 0,  0},
    {1335,   "Button",        "automatisch abrechnen",     kCheck,  0, 0, 0,  0, LAYOUT_WIDE},
    {2265,   "Button",        "in Fallweise Beschäftigung- Verwaltung anzeigen", kCheck, 0, 0, 0, 0, LAYOUT_WIDE},
    {0xFFFF, "Button",        "Automatische Lohnarten",    kGroup,  0, 0, 0,  0, kNewColumn},
    {1040,   "SysListView32", "",                          kList,   0, 0, 215, 150},
    {1027,   "Button",        "&Neu",                      kButton, 0, 0, 0,  0, kInline},
    {1128,   "Button",        "&Bearbeiten",               kButton, 0, 0, 0,  0, kSameRow | kInline},
    {1032,   "Button",        "&Löschen",                  kButton, 0, 0, 0,  0, kSameRow | kInline},
}};
