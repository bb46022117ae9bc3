// Dialog templates of the main window: the login (251) and the information
// box shown at start-up and by "Inf&o..." (206). Positions in dialog units.
#include "app/data/MainWindowResources.h"

const DialogTemplate g_AnmeldungTemplate{251, "Anmeldung", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 190, 64, {
    {0xFFFF, "Static",   "Benutzer:",     SS_LEFT,                                            8,  10,  44,  8},
    {1703,   "ComboBox", "",              CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,          54,   8, 128, 80},
    {0xFFFF, "Static",   "Kennwort:",     SS_LEFT,                                            8,  27,  44,  8},
    {1704,   "Edit",     "",              ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 54, 25, 128, 12},
    {IDOK,   "Button",   "&Ok",           BS_DEFPUSHBUTTON | WS_TABSTOP,                      54,  44,  60, 14},
    {IDCANCEL, "Button", "&DB schließen", WS_TABSTOP,                                        122,  44,  60, 14},
}};

// The window takes the size of its picture; the texts lie on the picture.
const DialogTemplate g_SplashTemplate{206, "", WS_POPUP, 366, 213, {
    {1011,   "Static",   "",                                   SS_LEFT,  16, 180, 200, 10},
    {0xFFFF, "Static",   "zirbo",                              SS_RIGHT, 250, 180, 100, 10},
}};
