/*
 * Holds the layouts of the user list and of the dialog for one user as constant tables. The
 * control ids are plain numbers here and must agree with the ids that the dialog classes use, such
 * as 2297 to 2299 for the rights radios, whose index is counted from the first. In the record
 * template WS_GROUP starts the radios at 2297 and starts the next group at check box 1712, which
 * keeps the arrow keys within the three radios. The three password edits share the style
 * kPassword.
 */
#include "dialogs/master/users/data/BenutzerTemplates.h"

#include "dialogs/master/DialogStyles.h"

using namespace dialog_styles;

// The list is a report view that allows one selected row, which fits Edit and Delete, as they work
// on a single record. LVS_SHOWSELALWAYS keeps that row visible while a button has the focus.
// "&Bearbeiten" is the default button, so Enter means Edit and not Close; the button that closes
// the list has the id IDOK, and there is no Cancel entry, since this dialog only leads to the
// record dialog.
const DialogTemplate g_BenutzerListTemplate{250, "Benutzer-Stamm bearbeiten", kCenteredDialog, 0, 0, {
    {1040,     "SysListView32", "",            LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 0, 220, 0},
    {1027,     "Button",        "&Neu",        WS_TABSTOP,                    0, 0, 0, 0},
    {1128,     "Button",        "&Bearbeiten", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {1032,     "Button",        "&Löschen",    WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,     "Button",        "&Schließen",  WS_TABSTOP,                    0, 0, 0, 0},
}};

// The rights radios stand together (their group runs up to the first check
// box); the two rights of a restricted user follow them.
const DialogTemplate g_BenutzerStammTemplate{249, "Benutzer bearbeiten", kCenteredDialog, 0, 0, {
    {0xFFFF,   "Static",  "Name:",                                     SS_LEFT,                       0, 0, 0, 0},
    {1023,     "Edit",    "",                                          kEdit,                         0, 0, 0, 0},
    {0xFFFF,   "Button",  "Rechte",                                    BS_GROUPBOX,                   0, 0, 0, 0},
    {2297,     "Button",  "alle",                                      kRadio | WS_GROUP | WS_TABSTOP, 0, 0, 0, 0},
    {2298,     "Button",  "beschränkte:",                              kRadio,                        0, 0, 0, 0},
    {2299,     "Button",  "nur Datenbank exp.",                        kRadio,                        0, 0, 0, 0},
    {1712,     "Button",  "Ein-/Austritt (An-/Ab-/Änderungsmeldung)",  kCheck | WS_GROUP,             0, 0, 0, 0},
    {1713,     "Button",  "DN-Verwaltung (Urlaub/Krankenstand)",       kCheck,                        0, 0, 0, 0},
    {0xFFFF,   "Button",  "Kennwort",                                  BS_GROUPBOX,                   0, 0, 0, 0},
    {2269,     "Button",  "Kennwort ändern",                           kCheck | WS_GROUP,             0, 0, 0, 0},
    {0xFFFF,   "Static",  "Kennwort alt:",                             SS_LEFT,                       0, 0, 0, 0},
    {1325,     "Edit",    "",                                          kPassword,                     0, 0, 0, 0},
    {0xFFFF,   "Static",  "Kennwort neu:",                             SS_LEFT,                       0, 0, 0, 0},
    {1326,     "Edit",    "",                                          kPassword,                     0, 0, 0, 0},
    {0xFFFF,   "Static",  "Bestätigung:",                              SS_LEFT,                       0, 0, 0, 0},
    {1327,     "Edit",    "",                                          kPassword,                     0, 0, 0, 0},
    {IDOK,     "Button",  "&Ok",                                       BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button",  "&Abbrechen",                                WS_TABSTOP,                    0, 0, 0, 0},
}};
