#include "dialogs/payroll/tools/ToolTemplates.h"

#include "dialogs/payroll/PayrollTemplates.h"

namespace {

using namespace payroll_styles;

const DialogTemplate kJahrLoeschen{264, "Abrechnungen löschen", kDialog, 0, 0, {
    {kNoId,    "Static",   "Abrechnungen löschen bis inklusive:", kLabel,     0, 0, 0,  0},
    {2270,     "ComboBox", "",                                    kCombo,     0, 0, 50, 0},
    {IDOK,     "Button",   "&Ok",                                 kDefButton, 0, 0, 0,  0},
    {IDCANCEL, "Button",   "&Abbrechen",                          kButton,    0, 0, 0,  0},
}};

const DialogTemplate kSchnellDruck{400, "Schnelldruck", kResizable, 0, 0, {
    {1721,     "Edit",          "",           kEdit,       0, 0, 300, 0},
    {4156,     "SysListView32", "",           kMultiList,  0, 0, 300, 200, LAYOUT_GROW},
    {1987,     "Button",        "Alle",       kButton,     0, 0, 0,   0},
    {1988,     "Button",        "Keine",      kButton,     0, 0, 0,   0},
    {1034,     "Button",        "&Drucken",   kDefButton,  0, 0, 0,   0},
    {IDCANCEL, "Button",        "&Schließen", kButton,     0, 0, 0,   0},
}};

const DialogTemplate kCheckError{167, "Fehlerbehebung", kDialog, 0, 0, {
    {1696,     "SysListView32", "",           kList,       0, 0, 480, 120},
    {2229,     "Button",        "&Kopieren",  kButton,     0, 0, 0,   0},
    {IDOK,     "Button",        "&Schließen", kDefButton,  0, 0, 0,   0},
}};

const DialogTemplate kDBAbfrage{411, "Datenbank-Abfrage", kDialog, 0, 0, {
    {kNoId,    "Static", "Abfrage:",    kLabel,     0, 0, 0,   0},
    {4266,     "Edit",   "",            kEdit,      0, 0, 300, 0},
    {kNoId,    "Static", "Kennwort:",   kLabel,     0, 0, 0,   0},
    {1327,     "Edit",   "",            kPassword,  0, 0, 100, 0},
    {IDOK,     "Button", "&Ok",         kDefButton, 0, 0, 0,   0},
    {IDCANCEL, "Button", "&Abbrechen",  kButton,    0, 0, 0,   0},
}};

}  // namespace

void RegisterToolTemplates()
{
    RegisterDialogTemplates({&kJahrLoeschen, &kSchnellDruck, &kCheckError, &kDBAbfrage});
}
