// Template 322: the days of a cancelled minimum-data registration.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_StornoAvisoAnAbmeldungTemplate{322, "Storno für Mindestangabenmeldung bearbeiten", kDialog, 0, 0, {
    {0xFFFF, "Static", "Storno ab:",  kLabel,   0, 0, 0,  0},
    {2259,   "Edit",   "",            kEdit,    0, 0, 60, 0},
    {0xFFFF, "Static", "Storno bis:", kLabel,   0, 0, 0,  0, kSameRow},
    {2260,   "Edit",   "",            kEdit,    0, 0, 60, 0, kSameRow},
    {1,      "Button", "&Ok",         kDefault, 0, 0, 0,  0},
    {2,      "Button", "&Abbrechen",  kButton,  0, 0, 0,  0},
}};
