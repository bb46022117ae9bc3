/*
 * Holds the control tables of three dialogs as constants and hands them to the template registry
 * in one call. A row gives a control's id, window class, text, style and four layout numbers, and
 * one row adds a layout flag. Most sizes are 0 because the layout follows the order of the rows,
 * so moving a row moves its control.
 */
#include "dialogs/payroll/retro/RetroTemplates.h"

#include "dialogs/master/DialogStyles.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

// clang-format off
const DialogTemplate kAufrollung{IDD_AUFROLLUNG, "Aufrollung", kDialog, 0, 0, {
    {IDC_DB_LIST,   "SysListView32", "",            kList,      0, 0, 440, 150},
    {IDC_DB_NEW,    "Button",        "&Neu",        kButton,    0, 0, 0,   0},
    {IDC_DB_EDIT,   "Button",        "&Bearbeiten", kDefButton, 0, 0, 0,   0},
    {IDC_DB_DELETE, "Button",        "&Löschen",    kButton,    0, 0, 0,   0},
    {IDOK,          "Button",        "&Schließen",  kButton,    0, 0, 0,   0},
}};

// The month ids run without a gap from 1262 to 1273, so a month is its id minus 1261: 1264 is
// März, month 3. LAYOUT_NEWCOLUMN on Juli splits the buttons into two columns of six.
const DialogTemplate kAufrollungMonat{IDD_AUFROLLUNG_MONAT, "Aufrollung erstellen ab", kDialog, 0, 0, {
    {1262,  "Button", "Jänner",    kRadioFirst, 0, 0, 0, 0},
    {1263,  "Button", "Februar",   kRadio,      0, 0, 0, 0},
    {1264,  "Button", "März",      kRadio,      0, 0, 0, 0},
    {1265,  "Button", "April",     kRadio,      0, 0, 0, 0},
    {1266,  "Button", "Mai",       kRadio,      0, 0, 0, 0},
    {1267,  "Button", "Juni",      kRadio,      0, 0, 0, 0},
    {1268,  "Button", "Juli",      kRadio,      0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1269,  "Button", "August",    kRadio,      0, 0, 0, 0},
    {1270,  "Button", "September", kRadio,      0, 0, 0, 0},
    {1271,  "Button", "Oktober",   kRadio,      0, 0, 0, 0},
    {1272,  "Button", "November",  kRadio,      0, 0, 0, 0},
    {1273,  "Button", "Dezember",  kRadio,      0, 0, 0, 0},
    {IDOK,     "Button", "&Ok",        kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen", kButton,    0, 0, 0, 0},
}};

// Unlike the list of template 155, this one has a cancel button, as RunEntgeltVerteilung keeps the
// rows only for IDOK.
const DialogTemplate kEntgeltVerteilen{IDD_ENTGELT_VERTEILEN, "Entgelt verteilen", kDialog, 0, 0, {
    {IDC_DB_LIST,   "SysListView32", "",            kList,      0, 0, 440, 160},
    {IDC_DB_NEW,    "Button",        "&Neu",        kButton,    0, 0, 0,   0},
    {IDC_DB_EDIT,   "Button",        "&Bearbeiten", kButton,    0, 0, 0,   0},
    {IDC_DB_DELETE, "Button",        "&Löschen",    kButton,    0, 0, 0,   0},
    {IDOK,          "Button",        "&Ok",         kDefButton, 0, 0, 0,   0},
    {IDCANCEL,      "Button",        "&Abbrechen",  kButton,    0, 0, 0,   0},
}};
// clang-format on

}  // namespace

void RegisterRetroTemplates()
{
    // Pointers are passed, which stay valid because the tables have static storage. A new table
    // must be added here as well to be registered.
    RegisterDialogTemplates({&kAufrollung, &kAufrollungMonat, &kEntgeltVerteilen});
}
