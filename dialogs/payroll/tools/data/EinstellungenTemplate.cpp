/*
 * Defines the layout of the settings dialog as one constant table, without any behaviour of its
 * own. Dialog code has to address the controls by the plain numbers used here, so a changed id
 * must be changed there as well.
 */
#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"

#include "dialogs/master/DialogStyles.h"

using namespace dialog_styles;

// The order of the entries matters: Windows moves the Tab key through controls in the order they
// are created, and a group box or label stands before the controls it describes. Each "..." button
// therefore follows its edit, 1514 after 1512 and 2240 after 2239. Captions and frames that no
// code addresses share the id 0xFFFF. LAYOUT_NEWCOLUMN on "Online-Aktivitäten" begins the second
// column, so groups placed before that entry belong to the first.
const DialogTemplate g_EinstellungenTemplate{239, "Einstellungen", kCenteredDialog, 0, 0, {
    {0xFFFF,   "Button", "Eingabe",                                                    BS_GROUPBOX, 0, 0, 0, 0},
    {1509,     "Button", "mit Return-Taste in nächstes Feld wechseln (wie Tabulator)", kCheck,      0, 0, 0, 0},
    {1535,     "Button", "Markierungs-Modus für Listen automatisch aktivieren",        kCheck,      0, 0, 0, 0},
    {0xFFFF,   "Button", "Sichern/Wiederherstellen",                                   BS_GROUPBOX, 0, 0, 0, 0},
    {1511,     "Button", "Fixe Datei für Sicherung/Wiederherstellung verwenden",       kCheck,      0, 0, 0, 0},
    {0xFFFF,   "Static", "Sicherungsdatei:",                                           SS_LEFT,     0, 0, 0, 0},
    {1512,     "Edit",   "",                                                           kEdit,       0, 0, 160, 0},
    {1514,     "Button", "...",                                                        WS_TABSTOP,  0, 0, 0, 0},
    {0xFFFF,   "Button", "Online-Aktivitäten",                                         BS_GROUPBOX, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {2230,     "Button", "Automatische Online-Dienste deaktivieren",                   kCheck,      0, 0, 0, 0},
    {2231,     "Button", "Kein SSL für Online-Dienste verwenden",                      kCheck,      0, 0, 0, 0},
    {0xFFFF,   "Button", "Basisverzeichnis Exporte",                                   BS_GROUPBOX, 0, 0, 0, 0},
    {0xFFFF,   "Static", "Verzeichnis:",                                               SS_LEFT,     0, 0, 0, 0},
    {2239,     "Edit",   "",                                                           kEdit,       0, 0, 160, 0},
    {2240,     "Button", "...",                                                        WS_TABSTOP,  0, 0, 0, 0},
    {1529,     "Button", "&Spaltenbreiten und Dialoge rücksetzen",                     WS_TABSTOP,  0, 0, 0, 0},
    {1334,     "Button", "&Standard",                                                  WS_TABSTOP,  0, 0, 0, 0},
    {IDOK,     "Button", "&Ok",                                                        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",                                                 WS_TABSTOP,  0, 0, 0, 0},
}};
