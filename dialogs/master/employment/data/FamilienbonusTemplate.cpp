// Template 405: one family-bonus period of a dependant.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// The order of the entries matters, because Windows takes tab order and radio groups from it. The
// three bonus radios follow one another directly, starting with kRadioFirst, and WS_GROUP on the
// check box after them ends their group; without it the arrow keys would carry on past the last
// radio. The same entry carries LAYOUT_ENDGROUP, as the first control after those of the
// "Bonustyp" box. A new bonus type therefore belongs between kRadioFirst and that check box. Both
// dates share one line: the second label and its edit each carry kSameRow, and both edits are 60
// wide.
const DialogTemplate g_FamilienbonusTemplate{IDD_FAMILIENBONUS, "Familienbonus bearbeiten", kDialog, 0, 0, {
    {0xFFFF,                   "Static",   "Von:",                                           kLabel,      0, 0, 0,  0},
    {IDC_FB_AB,                "Edit",     "",                                               kEdit,       0, 0, 60, 0},
    {0xFFFF,                   "Static",   "Bis:",                                           kLabel,      0, 0, 0,  0, kSameRow},
    {IDC_FB_BIS,               "Edit",     "",                                               kEdit,       0, 0, 60, 0, kSameRow},
    {0xFFFF,                   "Static",   "Wohnsitzstaat:",                                 kLabel,      0, 0, 0,  0},
    {IDC_FB_WOHNSITZSTAAT,     "ComboBox", "",                                               kChoice,     0, 0, 0,  0},
    {0xFFFF,                   "Button",   "Bonustyp",                                       kGroup,      0, 0, 0,  0},
    {IDC_FB_KEIN,              "Button",   "Kein",                                           kRadioFirst, 0, 0, 0,  0},
    {IDC_FB_GANZ,              "Button",   "ganzer Familienbonus",                           kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_FB_HALB,              "Button",   "halber Familienbonus",                           kRadio,      0, 0, 0,  0, kSameRow},
    {IDC_FB_BEIHILFEBEZIEHER,  "Button",   "Dienstnehmer ist Familienbeihilfe-Bezieher",     kCheck | WS_GROUP, 0, 0, 0, 0, LAYOUT_ENDGROUP},
    {IDC_FB_UNTERHALTSPFLICHT, "Button",   "Unterhaltspflicht für diesen Angehörigen",       kCheck,      0, 0, 0,  0},
    {IDC_FB_ZUSCHUSSKB,        "Button",   "Zuschuss zur Kinderbetreuung für dieses Kind",   kCheck,      0, 0, 0,  0},
    {IDOK,                     "Button",   "&Ok",                                            kDefault,    0, 0, 0,  0},
    {IDCANCEL,                 "Button",   "&Abbrechen",                                     kButton,     0, 0, 0,  0},
}};
