/*
 * Describes the tool dialogs as constant tables of controls and hands them to the template
 * registry. Each entry gives id, window class, caption, style and geometry; the dialog code finds
 * its controls by these ids. The templates are private to this file and are reached only through
 * RegisterToolTemplates.
 */
#include "dialogs/payroll/tools/ToolTemplates.h"

#include "db/TableIds.h"
#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

// clang-format off
const DialogTemplate kJahrLoeschen{IDD_JAHR_LOESCHEN, "Abrechnungen löschen", kDialog, 0, 0, {
    {kNoId,                  "Static",   "Abrechnungen löschen bis inklusive:", kLabel,     0, 0, 0,  0},
    {IDC_JAHR_LOESCHEN_JAHR, "ComboBox", "",                                    kCombo,     0, 0, 50, 0},
    {IDOK,                   "Button",   "&Ok",                                 kDefButton, 0, 0, 0,  0},
    {IDCANCEL,               "Button",   "&Abbrechen",                          kButton,    0, 0, 0,  0},
}};

// Printing has its own id and is the default button, so Enter prints the selection, while IDCANCEL
// closes without filling the list of commands. The list is the one control marked to grow, in line
// with the anchors set in CSchnellDruckDlg::InitDialog.
const DialogTemplate kSchnellDruck{IDD_SCHNELLDRUCK, "Schnelldruck", kResizable, 0, 0, {
    {IDC_DB_SEARCH,            "Edit",          "",           kEdit,       0, 0, 300, 0},
    {IDC_DB_LIST2,             "SysListView32", "",           kMultiList,  0, 0, 300, 200, LAYOUT_GROW},
    {IDC_SCHNELLDRUCK_ALLE,    "Button",        "Alle",       kButton,     0, 0, 0,   0},
    {IDC_SCHNELLDRUCK_KEINE,   "Button",        "Keine",      kButton,     0, 0, 0,   0},
    {IDC_SCHNELLDRUCK_DRUCKEN, "Button",        "&Drucken",   kDefButton,  0, 0, 0,   0},
    {IDCANCEL,                 "Button",        "&Schließen", kButton,     0, 0, 0,   0},
}};

// The only way out is a button with IDOK, as there is nothing to discard.
const DialogTemplate kCheckError{DBID_CHECKERROR, "Fehlerbehebung", kDialog, 0, 0, {
    {IDC_CHECKERROR_LISTE,    "SysListView32", "",           kList,       0, 0, 480, 120},
    {IDC_CHECKERROR_KOPIEREN, "Button",        "&Kopieren",  kButton,     0, 0, 0,   0},
    {IDOK,                    "Button",        "&Schließen", kDefButton,  0, 0, 0,   0},
}};

const DialogTemplate kDBAbfrage{DBID_ABFRAGE, "Datenbank-Abfrage", kDialog, 0, 0, {
    {kNoId,                "Static", "Abfrage:",    kLabel,     0, 0, 0,   0},
    {IDC_ABFRAGE_SQL,      "Edit",   "",            kEdit,      0, 0, 300, 0},
    {kNoId,                "Static", "Kennwort:",   kLabel,     0, 0, 0,   0},
    {IDC_ABFRAGE_KENNWORT, "Edit",   "",            kPassword,  0, 0, 100, 0},
    {IDOK,                 "Button", "&Ok",         kDefButton, 0, 0, 0,   0},
    {IDCANCEL,             "Button", "&Abbrechen",  kButton,    0, 0, 0,   0},
}};
// clang-format on

}  // namespace

// Passes addresses, which stay valid because the templates have static storage. A template added
// above must be entered here too.
void RegisterToolTemplates()
{
    RegisterDialogTemplates({&kJahrLoeschen, &kSchnellDruck, &kCheckError, &kDBAbfrage});
}
