// Template 306: the entry/exit record of a casual (day-by-day) employee on
// one page, without tab control.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_EinAustrittFallweiseTemplate{306, "Ein-/Austritt für fallweise (tageweise) Beschäftigte bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",   "Beschäftigt ab:",                                           kLabel,  0, 0, 0,   0},
    {1140,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF, "Static",   "BV-Beitragszahlung ab:",                                    kLabel,  0, 0, 0,   0},
    {1849,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF, "Static",   "Gesetzliche Grundlage:",                                    kLabel,  0, 0, 0,   0},
    {1488,   "ComboBox", "",                                                          kChoice, 0, 0, 150, 0, 0, 380},
    {0xFFFF, "Static",   "anderes Gesetz:",                                           kLabel,  0, 0, 0,   0, kSameRow},
    {1489,   "Edit",     "",                                                          kEdit,   0, 0, 50,  0, kSameRow},
    {1430,   "Button",   "mit dem Dienstgeber verheiratet",                           kCheck,  0, 0, 0,   0},
    {1431,   "Button",   "mit dem Dienstgeber verwandt (wenn ja, wie?):",             kCheck,  0, 0, 0,   0},
    {1433,   "Edit",     "",                                                          kEdit,   0, 0, 0,   0, kSameRow},
    {0xFFFF, "Static",   "Arbeitsrechtliches Ende des Beschäftigungsverhältnisses:", kLabel,  0, 0, 0,   0},
    {1141,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF, "Static",   "Ende der Zahlung des BV-Beitrages:",                        kLabel,  0, 0, 0,   0},
    {1850,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF, "Static",   "zuletzt bezogenes Entgelt:",                                kLabel,  0, 0, 0,   0},
    {1464,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF, "Static",   "Sachbezüge (Art, Menge):",                                  kLabel,  0, 0, 0,   0},
    {1711,   "Edit",     "",                                                          kEdit,   0, 0, 0,   0},
    {0xFFFF, "Static",   "Wert:",                                                     kLabel,  0, 0, 0,   0, kSameRow},
    {1710,   "Edit",     "",                                                          kEdit,   0, 0, 60,  0, kSameRow},
    {1,      "Button",   "&Ok",                                                       kDefault, 0, 0, 0,  0},
    {2,      "Button",   "&Abbrechen",                                                kButton, 0, 0, 0,   0},
}};
