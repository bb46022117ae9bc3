#include "dialogs/master/users/data/BenutzerTemplates.h"

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kPassword = ES_PASSWORD | kEdit;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;

}  // namespace

const DialogTemplate g_BenutzerListTemplate{250, "Benutzer-Stamm bearbeiten", kDialog, 300, 160, {
    {1040,     "SysListView32", "",            LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 8, 8, 284, 124},
    {1027,     "Button",        "&Neu",        WS_TABSTOP,                                   8, 140, 60, 14},
    {1128,     "Button",        "&Bearbeiten", BS_DEFPUSHBUTTON | WS_TABSTOP,               74, 140, 60, 14},
    {1032,     "Button",        "&Löschen",    WS_TABSTOP,                                 140, 140, 60, 14},
    {IDOK,     "Button",        "&Schließen",  WS_TABSTOP,                                 232, 140, 60, 14},
}};

const DialogTemplate g_BenutzerStammTemplate{249, "Benutzer bearbeiten", kDialog, 236, 214, {
    {0xFFFF,   "Static",  "Name:",                                     SS_LEFT,                   8,  10,  60,  8},
    {1023,     "Edit",    "",                                          kEdit,                    72,   8, 156, 12},
    {0xFFFF,   "Button",  "Rechte",                                    BS_GROUPBOX,               8,  26, 220, 78},
    {2297,     "Button",  "alle",                                      kRadio | WS_GROUP | WS_TABSTOP, 16, 38, 200, 10},
    {2298,     "Button",  "beschränkte:",                              kRadio,                   16,  50, 200, 10},
    {2299,     "Button",  "nur Datenbank exp.",                        kRadio,                   16,  88, 200, 10},
    {1712,     "Button",  "Ein-/Austritt (An-/Ab-/Änderungsmeldung)",  kCheck | WS_GROUP,        28,  62, 196, 10},
    {1713,     "Button",  "DN-Verwaltung (Urlaub/Krankenstand)",       kCheck,                   28,  74, 196, 10},
    {2269,     "Button",  "Kennwort ändern",                           kCheck | WS_GROUP,        8, 112, 220, 10},
    {0xFFFF,   "Static",  "Kennwort alt:",                             SS_LEFT,                  16, 130,  56,  8},
    {1325,     "Edit",    "",                                          kPassword,                72, 128, 156, 12},
    {0xFFFF,   "Static",  "Kennwort neu:",                             SS_LEFT,                  16, 148,  56,  8},
    {1326,     "Edit",    "",                                          kPassword,                72, 146, 156, 12},
    {0xFFFF,   "Static",  "Bestätigung:",                              SS_LEFT,                  16, 166,  56,  8},
    {1327,     "Edit",    "",                                          kPassword,                72, 164, 156, 12},
    {IDOK,     "Button",  "&Ok",                                       BS_DEFPUSHBUTTON | WS_TABSTOP, 102, 192, 60, 14},
    {IDCANCEL, "Button",  "&Abbrechen",                                WS_TABSTOP,              168, 192, 60, 14},
}};
