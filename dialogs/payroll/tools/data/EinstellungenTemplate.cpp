#include "dialogs/payroll/tools/data/EinstellungenTemplate.h"

namespace {

constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

}  // namespace

const DialogTemplate g_EinstellungenTemplate{239, "Einstellungen", kDialog, 300, 202, {
    {0xFFFF,   "Button", "Eingabe",                                                    BS_GROUPBOX,   8,   6, 284, 38},
    {1509,     "Button", "mit Return-Taste in nächstes Feld wechseln (wie Tabulator)", kCheck,       16,  18, 268, 10},
    {1535,     "Button", "Markierungs-Modus für Listen automatisch aktivieren",        kCheck,       16,  30, 268, 10},
    {0xFFFF,   "Button", "Sichern/Wiederherstellen",                                   BS_GROUPBOX,   8,  50, 284, 46},
    {1511,     "Button", "Fixe Datei für Sicherung/Wiederherstellung verwenden",       kCheck,       16,  62, 268, 10},
    {0xFFFF,   "Static", "Sicherungsdatei:",                                           SS_LEFT,      16,  78,  60,  8},
    {1512,     "Edit",   "",                                                           kEdit,        78,  76, 186, 12},
    {1514,     "Button", "...",                                                        WS_TABSTOP,  268,  76,  16, 12},
    {0xFFFF,   "Button", "Online-Aktivitäten",                                         BS_GROUPBOX,   8, 102, 284, 38},
    {2230,     "Button", "Automatische Online-Dienste deaktivieren",                   kCheck,       16, 114, 268, 10},
    {2231,     "Button", "Kein SSL für Online-Dienste verwenden",                      kCheck,       16, 126, 268, 10},
    {0xFFFF,   "Button", "Basisverzeichnis Exporte",                                   BS_GROUPBOX,   8, 146, 284, 30},
    {0xFFFF,   "Static", "Verzeichnis:",                                               SS_LEFT,      16, 160,  60,  8},
    {2239,     "Edit",   "",                                                           kEdit,        78, 158, 186, 12},
    {2240,     "Button", "...",                                                        WS_TABSTOP,  268, 158,  16, 12},
    {1529,     "Button", "&Spaltenbreiten und Dialoge rücksetzen",                     WS_TABSTOP,    8, 182, 124, 14},
    {1334,     "Button", "&Standard",                                                  WS_TABSTOP,  136, 182,  48, 14},
    {IDOK,     "Button", "&Ok",                                                        BS_DEFPUSHBUTTON | WS_TABSTOP, 188, 182, 50, 14},
    {IDCANCEL, "Button", "&Abbrechen",                                                 WS_TABSTOP,  242, 182,  50, 14},
}};
