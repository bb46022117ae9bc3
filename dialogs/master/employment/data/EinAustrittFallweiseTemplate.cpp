// Template 306: the entry/exit record of a casual (day-by-day) employee on
// one page, without tab control.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// The rows follow the course of the employment: first the entry, the start of the BV contribution,
// the legal basis and the ties to the employer, then the exit, the end of the contribution and the
// last pay. Some controls only make sense beside their neighbour: the field for the kind of
// kinship has no label, as the check box before it asks "wenn ja, wie?", and "anderes Gesetz"
// supplements the choice of law on its row. Keep these together when rows are added. Labels share
// the id 0xFFFF, so a single label cannot be addressed by its id.
const DialogTemplate g_EinAustrittFallweiseTemplate{IDD_EINAUSTRITT_FALLWEISE, "Ein-/Austritt für fallweise (tageweise) Beschäftigte bearbeiten", kDialog, 0, 0, {
    {0xFFFF,                     "Static",   "Beschäftigt ab:",                                           kLabel,  0, 0, 0,   0},
    {IDC_EA_EINTRITT,            "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF,                     "Static",   "BV-Beitragszahlung ab:",                                    kLabel,  0, 0, 0,   0},
    {IDC_EA_MVVON,               "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF,                     "Static",   "Gesetzliche Grundlage:",                                    kLabel,  0, 0, 0,   0},
    {IDC_EA_GESETZ,              "ComboBox", "",                                                          kChoice, 0, 0, 150, 0, 0, 380},
    {0xFFFF,                     "Static",   "anderes Gesetz:",                                           kLabel,  0, 0, 0,   0, kSameRow},
    {IDC_EA_ANDERES_GESETZ,      "Edit",     "",                                                          kEdit,   0, 0, 50,  0, kSameRow},
    {IDC_EA_VERHEIRATET,         "Button",   "mit dem Dienstgeber verheiratet",                           kCheck,  0, 0, 0,   0},
    {IDC_EA_VERWANDT,            "Button",   "mit dem Dienstgeber verwandt (wenn ja, wie?):",             kCheck,  0, 0, 0,   0},
    {IDC_EA_VERWANDT_GRUND,      "Edit",     "",                                                          kEdit,   0, 0, 0,   0, kSameRow},
    {0xFFFF,                     "Static",   "Arbeitsrechtliches Ende des Beschäftigungsverhältnisses:", kLabel,  0, 0, 0,   0},
    {IDC_EA_AUSTRITT,            "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF,                     "Static",   "Ende der Zahlung des BV-Beitrages:",                        kLabel,  0, 0, 0,   0},
    {IDC_EA_MVBIS,               "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF,                     "Static",   "zuletzt bezogenes Entgelt:",                                kLabel,  0, 0, 0,   0},
    {IDC_EA_GELDBEZUEGEENDE,     "Edit",     "",                                                          kEdit,   0, 0, 60,  0},
    {0xFFFF,                     "Static",   "Sachbezüge (Art, Menge):",                                  kLabel,  0, 0, 0,   0},
    {IDC_EA_SACHBEZUEGETEXTENDE, "Edit",     "",                                                          kEdit,   0, 0, 0,   0},
    {0xFFFF,                     "Static",   "Wert:",                                                     kLabel,  0, 0, 0,   0, kSameRow},
    {IDC_EA_SACHBEZUEGEENDE,     "Edit",     "",                                                          kEdit,   0, 0, 60,  0, kSameRow},
    {IDOK,                       "Button",   "&Ok",                                                       kDefault, 0, 0, 0,  0},
    {IDCANCEL,                   "Button",   "&Abbrechen",                                                kButton, 0, 0, 0,   0},
}};
