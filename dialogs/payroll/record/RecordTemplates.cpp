/*
 * Nine dialog templates stand here as constant data, and one function hands them to the registry.
 * Each gives an id, a caption, a window style and a list of controls, where the order of the
 * entries decides the layout and the numbers at the end set positions and sizes. The templates are
 * private to this file, so a new one takes effect only when it is also added to the list in
 * RegisterRecordTemplates.
 */
#include "dialogs/payroll/record/RecordTemplates.h"

#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

// Without ES_WANTRETURN, Enter in such an edit goes to the dialog's default button, and Ctrl+Enter
// puts in a line break.
constexpr DWORD kMultiLine = WS_TABSTOP | WS_BORDER | ES_MULTILINE;

// clang-format off
const DialogTemplate kAbrechnungListe{140, "Manuelle Abrechnung", kDialog, 0, 0, {
    {kNoId,              "Static",        "&Suchen:",            kLabel,     0, 0, 0,   0},
    {IDC_DB_SEARCH,      "Edit",          "",                    kEdit,      0, 0, 0,   0},
    {IDC_DB_LIST,        "SysListView32", "",                    kList,      0, 0, 500, 200},
    {IDC_ABR_FALLWEISE,  "Button",        "&Fallweise anzeigen", kCheck,     0, 0, 0,   0},
    {IDC_DB_NEW,         "Button",        "&Neu",                kButton,    0, 0, 0,   0},
    {IDC_DB_EDIT,        "Button",        "&Bearbeiten",         kDefButton, 0, 0, 0,   0},
    {IDC_DB_DELETE,      "Button",        "&Löschen",            kButton,    0, 0, 0,   0},
    {IDC_ABR_AUFROLLUNG, "Button",        "&Aufrollung",         kButton,    0, 0, 0,   0},
    {IDOK,               "Button",        "&Schließen",          kButton,    0, 0, 0,   0},
}};

// Runs on form record 140 like the list above, so it needs a template id of its own, 157. The list
// is kMultiList because the rows marked in it are the result; the mark buttons change that
// selection. IDOK means create here, so IDCANCEL is needed as the way out, while the manual list
// has only a closing IDOK.
const DialogTemplate kAutoAbrechnung{IDD_AUTO_ABRECHNUNG, "Automatische Abrechnung", kDialog, 0, 0, {
    {kNoId,             "Static",        "&Suchen:",            kLabel,     0, 0, 0,   0},
    {IDC_DB_SEARCH,     "Edit",          "",                    kEdit,      0, 0, 0,   0},
    {IDC_DB_LIST,       "SysListView32", "",                    kMultiList, 0, 0, 500, 200},
    {IDC_ABR_FALLWEISE, "Button",        "&Fallweise anzeigen", kCheck,     0, 0, 0,   0},
    {IDC_DB_MARK_ALL,   "Button",        "&Alle",               kButton,    0, 0, 0,   0},
    {IDC_DB_MARK_NONE,  "Button",        "&Keine",              kButton,    0, 0, 0,   0},
    {IDC_DB_STANDARD,   "Button",        "&Standard",           kButton,    0, 0, 0,   0},
    {IDOK,              "Button",        "&Erstellen",          kDefButton, 0, 0, 0,   0},
    {IDCANCEL,          "Button",        "&Abbrechen",          kButton,    0, 0, 0,   0},
}};

// Only the list carries LAYOUT_GROW, so it takes the space gained when the window is enlarged.
const DialogTemplate kNachrichten{IDD_NACHRICHTEN, "Benachrichtigungen anzeigen", kResizable, 0, 0, {
    {IDC_DB_LIST, "SysListView32", "",           kList,      0, 0, 420, 160, LAYOUT_GROW},
    {IDOK,        "Button",        "&Schließen", kDefButton, 0, 0, 0,   0},
}};

// Same list as kNachrichten, but IDOK goes on to create the payrolls. The opener must therefore
// tell IDOK from IDCANCEL.
const DialogTemplate kNachrichtenMarkiert{IDD_NACHRICHTEN_MARKIERT, "Aktuelle Benachrichtigungen der markierten Dienstnehmer anzeigen",
                                          kResizable, 0, 0, {
    {IDC_DB_LIST, "SysListView32", "",           kList,      0, 0, 420, 160, LAYOUT_GROW},
    {IDOK,        "Button",        "&Erstellen", kDefButton, 0, 0, 0,   0},
    {IDCANCEL,    "Button",        "&Abbrechen", kButton,    0, 0, 0,   0},
}};

// 153 is both the template id and the form record of CAbrechnungNachrichtDlg.
const DialogTemplate kAbrNachrichten{153, "Benachrichtigungen des Dienstnehmers", kResizable, 0, 0, {
    {IDC_DB_LIST, "SysListView32", "",           kList,      0, 0, 420, 120, LAYOUT_GROW},
    {IDOK,        "Button",        "&Schließen", kDefButton, 0, 0, 0,   0},
}};

// Enter in the text edit presses "&Ok", since kMultiLine leaves Enter to the default button.
const DialogTemplate kNachricht{IDD_NACHRICHT, "Benachrichtigung bearbeiten", kDialog, 0, 0, {
    {kNoId,               "Static", "Datum:",      kLabel,     0, 0, 0,   0},
    {IDC_NACHRICHT_DATUM, "Edit",   "",            kEdit,      0, 0, 60,  0},
    {kNoId,               "Static", "Nachricht:",  kLabel,     0, 0, 0,   0},
    {IDC_NACHRICHT_TEXT,  "Edit",   "",            kMultiLine, 0, 0, 220, 60},
    {IDOK,                "Button", "&Ok",         kDefButton, 0, 0, 0,   0},
    {IDCANCEL,            "Button", "&Abbrechen",  kButton,    0, 0, 0,   0},
}};

// The 253 must stay equal to IDD_AENDERUNG_ANZEIGE in the header, or code that uses the name asks
// for a template that does not exist.
const DialogTemplate kAenderungAnzeige{253, "Änderungen der Abrechnung", kDialog, 0, 0, {
    {IDC_AENDERUNG_LISTE, "SysListView32", "",           kList,      0, 0, 450, 140},
    {IDOK,                "Button",        "&Schließen", kDefButton, 0, 0, 0,   0},
}};

// Offers three ways out, so it has no IDOK: yes, no and cancel. The ids of "&Ja" and "&Nein" are 6
// and 7, the values of the Windows constants IDYES and IDNO.
const DialogTemplate kAenderungFrage{254, "Änderungen der Abrechnung", kDialog, 0, 0, {
    {IDC_AENDERUNG_FRAGE, "Static",        "Die Abrechnung hat sich seit der letzten Bearbeitung geändert! Wollen "
                                           "Sie folgende Änderungen durchführen ?",
                                                                        kLabel,     0, 0, 450, 16},
    {IDC_AENDERUNG_LISTE, "SysListView32", "",                          kList,      0, 0, 450, 140},
    {IDC_AENDERUNG_JA,    "Button",        "&Ja",                       kDefButton, 0, 0, 0,   0},
    {IDC_AENDERUNG_NEIN,  "Button",        "&Nein",                     kButton,    0, 0, 0,   0},
    {IDCANCEL,            "Button",        "&Abbrechen",                kButton,    0, 0, 0,   0},
}};

// Uses the same list id as the two change dialogs above, but can only be accepted or cancelled as
// a whole.
const DialogTemplate kAenderungGruppen{266, "Änderungen der Abrechnung", kDialog, 0, 0, {
    {kNoId,               "Static",        "Folgende SV- bzw. Verrechnungs-Gruppen werden geändert:", kLabel, 0, 0, 0, 0},
    {IDC_AENDERUNG_LISTE, "SysListView32", "",           kList,      0, 0, 380, 140},
    {IDOK,                "Button",        "&Ok",        kDefButton, 0, 0, 0,   0},
    {IDCANCEL,            "Button",        "&Abbrechen", kButton,    0, 0, 0,   0},
}};
// clang-format on

}  // namespace

void RegisterRecordTemplates()
{
    // The registry gets addresses, not copies made here. That works because the templates are
    // constants at namespace scope and live until the program ends.
    RegisterDialogTemplates({&kAbrechnungListe, &kAutoAbrechnung, &kNachrichten, &kNachrichtenMarkiert,
                             &kAbrNachrichten, &kNachricht, &kAenderungAnzeige, &kAenderungFrage, &kAenderungGruppen});
}
