// Template 322: the days of a cancelled minimum-data registration.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// Four entries make up one line: the first label starts it, and the second label and its edit need
// kSameRow to stay on it. Each label stands directly before its edit, and both edits have the same
// width of 60.
const DialogTemplate g_StornoAvisoAnAbmeldungTemplate{IDD_STORNO_AVISO, "Storno für Mindestangabenmeldung bearbeiten", kDialog, 0, 0, {
    {0xFFFF,         "Static", "Storno ab:",  kLabel,   0, 0, 0,  0},
    {IDC_STORNO_VON, "Edit",   "",            kEdit,    0, 0, 60, 0},
    {0xFFFF,         "Static", "Storno bis:", kLabel,   0, 0, 0,  0, kSameRow},
    {IDC_STORNO_BIS, "Edit",   "",            kEdit,    0, 0, 60, 0, kSameRow},
    {IDOK,           "Button", "&Ok",         kDefault, 0, 0, 0,  0},
    {IDCANCEL,       "Button", "&Abbrechen",  kButton,  0, 0, 0,  0},
}};
