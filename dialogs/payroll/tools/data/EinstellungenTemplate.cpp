#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"

namespace {

constexpr DWORD kEinstellungenDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kEinstellungenEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kEinstellungenCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

}  // namespace

const DialogTemplate g_EinstellungenTemplate{239, "Einstellungen", kEinstellungenDialog, 0, 0, {
    {0xFFFF,   "Button", "Eingabe",                                                    BS_GROUPBOX, 0, 0, 0, 0},
    {1509,     "Button", "mit Return-Taste in nächstes Feld wechseln (wie Tabulator)", kEinstellungenCheck,      0, 0, 0, 0},
    {1535,     "Button", "Markierungs-Modus für Listen automatisch aktivieren",        kEinstellungenCheck,      0, 0, 0, 0},
    {0xFFFF,   "Button", "Sichern/Wiederherstellen",                                   BS_GROUPBOX, 0, 0, 0, 0},
    {1511,     "Button", "Fixe Datei für Sicherung/Wiederherstellung verwenden",       kEinstellungenCheck,      0, 0, 0, 0},
    {0xFFFF,   "Static", "Sicherungsdatei:",                                           SS_LEFT,     0, 0, 0, 0},
    {1512,     "Edit",   "",                                                           kEinstellungenEdit,       0, 0, 160, 0},
    {1514,     "Button", "...",                                                        WS_TABSTOP,  0, 0, 0, 0},
    {0xFFFF,   "Button", "Online-Aktivitäten",                                         BS_GROUPBOX, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {2230,     "Button", "Automatische Online-Dienste deaktivieren",                   kEinstellungenCheck,      0, 0, 0, 0},
    {2231,     "Button", "Kein SSL für Online-Dienste verwenden",                      kEinstellungenCheck,      0, 0, 0, 0},
    {0xFFFF,   "Button", "Basisverzeichnis Exporte",                                   BS_GROUPBOX, 0, 0, 0, 0},
    {0xFFFF,   "Static", "Verzeichnis:",                                               SS_LEFT,     0, 0, 0, 0},
    {2239,     "Edit",   "",                                                           kEinstellungenEdit,       0, 0, 160, 0},
    {2240,     "Button", "...",                                                        WS_TABSTOP,  0, 0, 0, 0},
    {1529,     "Button", "&Spaltenbreiten und Dialoge rücksetzen",                     WS_TABSTOP,  0, 0, 0, 0},
    {1334,     "Button", "&Standard",                                                  WS_TABSTOP,  0, 0, 0, 0},
    {IDOK,     "Button", "&Ok",                                                        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",                                                 WS_TABSTOP,  0, 0, 0, 0},
}};
