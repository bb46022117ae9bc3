// Template 405: one family-bonus period of a dependant.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_FamilienbonusTemplate{405, "Familienbonus bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static",   "Von:",                                           kLabel,      0, 0, 0,  0},
    {1599,   "Edit",     "",                                               kEdit,       0, 0, 60, 0},
    {0xFFFF, "Static",   "Bis:",                                           kLabel,      0, 0, 0,  0, kSameRow},
    {4203,   "Edit",     "",                                               kEdit,       0, 0, 60, 0, kSameRow},
    {0xFFFF, "Static",   "Wohnsitzstaat:",                                 kLabel,      0, 0, 0,  0},
    {1146,   "ComboBox", "",                                               kChoice,     0, 0, 0,  0},
    {0xFFFF, "Button",   "Bonustyp",                                       kGroup,      0, 0, 0,  0},
    {4210,   "Button",   "Kein",                                           kRadioFirst, 0, 0, 0,  0},
    {4211,   "Button",   "ganzer Familienbonus",                           kRadio,      0, 0, 0,  0, kSameRow},
    {4212,   "Button",   "halber Familienbonus",                           kRadio,      0, 0, 0,  0, kSameRow},
    {4217,   "Button",   "Dienstnehmer ist Familienbeihilfe-Bezieher",     kCheck | WS_GROUP, 0, 0, 0, 0, LAYOUT_ENDGROUP},
    {4218,   "Button",   "Unterhaltspflicht für diesen Angehörigen",       kCheck,      0, 0, 0,  0},
    {4281,   "Button",   "Zuschuss zur Kinderbetreuung für dieses Kind",   kCheck,      0, 0, 0,  0},
    {1,      "Button",   "&Ok",                                            kDefault,    0, 0, 0,  0},
    {2,      "Button",   "&Abbrechen",                                     kButton,     0, 0, 0,  0},
}};
