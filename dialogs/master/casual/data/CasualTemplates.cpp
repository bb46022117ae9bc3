// The casual workers' templates, one aggregate initialiser each, in the
// order of their controls. The month's dialog has the list of runs with its
// commands beside the calendar and the month's figures.
#include "dialogs/master/casual/CasualTemplates.h"

using namespace casual_tmpl;

// An entry's numbers are position, width and height in that order; the zeros leave a value to the
// layout, so here only the list fixes a height, 180. The ninth value holds layout flags and is
// zero where it is left out. "Bearbeiten" is the default button rather than "Schließen", so Enter
// edits the chosen row and does not close the dialog. The order of the entries is also the tab
// order.
const DialogTemplate g_FallweiseListeTemplate{301, "Fallweise (tageweise) Beschäftigte - Verwaltung", kDialog, 0, 0, {
    {kNoId, "Static",        "&Suchen:",                    kLabel,   0, 0, 0, 0},
    {1721,  "Edit",          "",                            kEdit,    0, 0, 0, 0},
    {1040,  "SysListView32", "",                            kList,    0, 0, 0, 180},
    {2246,  "Button",        "Ein-/Austritte &vorhanden",   kCheck,   0, 0, 0, 0},
    {2248,  "Button",        "Nicht &abgerechnet",          kCheck,   0, 0, 0, 0, kSameRow},
    {1128,  "Button",        "&Bearbeiten",                 kDefault, 0, 0, 0, 0, kInline},
    {2245,  "Button",        "&Dienstnehmer bearbeiten",    kButton,  0, 0, 0, 0, kSameRow | kInline},
    {IDOK,  "Button",        "&Schließen",                  kButton,  0, 0, 0, 0},
}};

// The entries before kNewColumn form the left part, the list with its commands; the calendar opens
// the right part. A button without kSameRow starts a new row, so moving an entry can regroup the
// commands. Each mnemonic letter occurs once here, which a new button has to respect. Ids 1040,
// 1128 and 2245 also occur in the list dialog, which is allowed because ids need to be unique only
// within one dialog. Ids such as 41637 exceed 32767 and would turn negative in a signed 16-bit
// variable.
const DialogTemplate g_FallweiseStammTemplate{302, "Fallweise (tageweise) Beschäftigte - Verwaltung", kDialog, 0, 0, {
    {1040,  "SysListView32", "",                                kList,      0, 0, 0,  150},
    {2237,  "Button",        "&Eintritt anlegen",               kButton,    0, 0, 0,  0, kInline},
    {1027,  "Button",        "Ein- &und Austritt anlegen",      kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2238,  "Button",        "&Austritt eingeben",              kButton,    0, 0, 0,  0, kSameRow | kInline},
    {1128,  "Button",        "Ein-/Austritt &bearbeiten",       kButton,    0, 0, 0,  0, kInline},
    {1032,  "Button",        "Ein-/Austritt &löschen",          kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2245,  "Button",        "&Dienstnehmer bearbeiten",        kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2261,  "Button",        "Storno-Mindestang. anl.",         kButton,    0, 0, 0,  0, kInline},
    {2262,  "Button",        "Storno-Mindestang. bearb.",       kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2263,  "Button",        "Storno-Mindestang. lösch.",       kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2249,  "Button",        "Abrechnung a&nlegen",             kButton,    0, 0, 0,  0, kInline},
    {2247,  "Button",        "Abrechnung bea&rbeiten",          kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2250,  "Button",        "Abrechnung lös&chen",             kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2252,  "Button",        "Entgelt &verteilen",              kButton,    0, 0, 0,  0, kSameRow | kInline},
    {41637, "Button",        "&Mindestang. exportieren",        kButton,    0, 0, 0,  0, kInline},
    {41638, "Button",        "Storno-Mindestang. exp.",         kButton,    0, 0, 0,  0, kSameRow | kInline},
    {41550, "Button",        "An-/Abm. e&xportieren",           kButton,    0, 0, 0,  0, kSameRow | kInline},
    {2232,  "SysMonthCal32", "",                                kCalendar,  0, 0, 170, 125, kNewColumn},
    {kNoId, "Static",        "Anzahl der Ein-/Austritte:",      kLabel,     0, 0, 0,  0},
    {2253,  "Static",        "",                                kValueText, 0, 0, 70, 0, kValue},
    {kNoId, "Static",        "LSt-Tage längster Ein-/Austritt:", kLabel,    0, 0, 0,  0},
    {2254,  "Static",        "",                                kValueText, 0, 0, 70, 0, kValue},
    {kNoId, "Static",        "LSt-Tage Gesamt:",                kLabel,     0, 0, 0,  0},
    {2255,  "Static",        "",                                kValueText, 0, 0, 70, 0, kValue},
    {kNoId, "Static",        "Brutto Gesamt:",                  kLabel,     0, 0, 0,  0},
    {2256,  "Static",        "",                                kValueText, 0, 0, 70, 0, kValue},
    {kNoId, "Static",        "Netto Gesamt:",                   kLabel,     0, 0, 0,  0},
    {2257,  "Static",        "",                                kValueText, 0, 0, 70, 0, kValue},
    {IDOK,  "Button",        "&Schließen",                      kDefault,   0, 0, 0,  0},
}};

// Hands over the addresses of both objects, which live as long as the program, so the pointers
// stay valid. Call it after static initialisation has finished: run from another file's static
// initialiser, it could pass on templates that are not built yet.
void RegisterCasualTemplates()
{
    RegisterDialogTemplates({&g_FallweiseListeTemplate, &g_FallweiseStammTemplate});
}
