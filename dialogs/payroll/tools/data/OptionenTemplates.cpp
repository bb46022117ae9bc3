#include "dialogs/payroll/tools/data/OptionenTemplates.h"

#include "dialogs/master/DialogStyles.h"

namespace {

constexpr DWORD kOptionenDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
constexpr DWORD kOptionenPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kOptionenEdit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kOptionenCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
using namespace dialog_styles;
constexpr DWORD kOptionenFrame = BS_GROUPBOX;

}  // namespace

const DialogTemplate g_OptionenTemplate{238, "Optionen", kOptionenDialog, 0, 0, {
    {1028,     "SysTabControl32", "",           WS_TABSTOP,                    0, 0, 0, 0},
    {1334,     "Button",          "&Standard",  WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen", WS_TABSTOP,                    0, 0, 0, 0},
}};

const DialogTemplate g_OptionenAllgemeinTemplate{252, "Allgemein", kOptionenPage, 0, 0, {
    {1836,   "Button", "Überschreitung von Urlaubs- und Krankenstandsstichtag anzeigen",  kOptionenCheck, 0, 0, 0, 0},
    {2210,   "Button", "Zwingend drei Nachkommastellen anzeigen (z.B. bei Satz)",         kOptionenCheck, 0, 0, 0, 0},
    {4268,   "Button", "Keine Warnungen bei fehlenden automatischen Lohnarten anzeigen",  kOptionenCheck, 0, 0, 0, 0},
}};

const DialogTemplate g_OptionenDruckTemplate{240, "Druck", kOptionenPage, 0, 0, {
    {0xFFFF, "Button",   "Druck Allgemein",                                           kOptionenFrame,  0, 0, 0, 0},
    {1510,   "Button",   "Auswertungen vor Ausdruck in Seitenansicht anzeigen",       kOptionenCheck,  0, 0, 0, 0},
    {4220,   "Button",   "Auswahldialog bei unvollständiger Selektion erneut öffnen", kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Auszahlungsnachweis",                                 kOptionenFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Auszahlungsnachweisformat:",                                SS_LEFT, 0, 0, 0, 0},
    {4067,   "ComboBox", "",                                                          kCombo,  0, 0, 0, 0},
    {1569,   "Button",   "Brutto- und Nettobeträge zusätzlich in ATS anführen",       kOptionenCheck,  0, 0, 0, 0},
    {1533,   "Button",   "Urlaubsstand anführen",                                     kOptionenCheck,  0, 0, 0, 0},
    {4265,   "Button",   "Urlaubs- / Krankenstands-Tage anderwärtig geführt",         kOptionenCheck,  0, 0, 0, 0},
    {1623,   "Button",   "Lohnnebenkosten anführen",                                  kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Arbeitsbescheinigung",                                kOptionenFrame,  0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1631,   "Button",   "Entgeltangabe anführen",                                    kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Überweisungsliste Dienstgeber",                       kOptionenFrame,  0, 0, 0, 0},
    {1998,   "Button",   "Krankenkassen anführen",                                    kOptionenCheck,  0, 0, 0, 0},
}};

const DialogTemplate g_OptionenExportTemplate{241, "Export", kOptionenPage, 0, 0, {
    {0xFFFF, "Button",   "Finanzbuchhaltung",                        kOptionenFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "FIBU-Programm:",                           SS_LEFT, 0, 0, 0, 0},
    {1632,   "ComboBox", "",                                         kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Belegart:",                                SS_LEFT, 0, 0, 0, 0},
    {1890,   "Edit",     "",                                         kOptionenEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "Betriebsnummer:",                          SS_LEFT, 0, 0, 0, 0},
    {2227,   "Edit",     "",                                         kOptionenEdit,   0, 0, 50, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "Geschäftsjahr:",                           SS_LEFT, 0, 0, 0, 0},
    {2228,   "Edit",     "",                                         kOptionenEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Button",   "Krankenkasse",                             kOptionenFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Datenübernehmender Versicherungsträger:",  SS_LEFT, 0, 0, 0, 0},
    {1496,   "Edit",     "",                                         kOptionenEdit,   0, 0, 24, 0, LAYOUT_FIXED},
    {1609,   "Button",   "Nur Test-Datenbestand erzeugen",           kOptionenCheck,  0, 0, 0, 0},
    {4227,   "Button",   "Dateiheader für Zeichencodierung",         kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Datenübertragungsprogramm SV",             kOptionenFrame,  0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1675,   "Button",   "DOS-Version",                              BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 0, 0, 0},
    {1676,   "Button",   "ELDA für Windows",                         BS_AUTORADIOBUTTON, 0, 0, 0, 0},
    {0xFFFF, "Static",   "Verzeichnis:",                             SS_LEFT | WS_GROUP, 0, 0, 0, 0},
    {1502,   "Edit",     "",                                         kOptionenEdit,   0, 0, 0, 0},
    {1503,   "Button",   "...",                                      WS_TABSTOP, 0, 0, 0, 0},
    {0xFFFF, "Static",   "Prog.-Parameter:",                         SS_LEFT, 0, 0, 0, 0},
    {1608,   "Edit",     "",                                         kOptionenEdit,   0, 0, 0, 0},
    {0xFFFF, "Button",   "Bankexport - SEPA",                        kOptionenFrame,  0, 0, 0, 0},
    {4158,   "Button",   "Rulebook 6.0",                             kOptionenCheck,  0, 0, 0, 0},
    {4280,   "Button",   "Rulebook 9.0",                             kOptionenCheck,  0, 0, 0, 0},
    {4159,   "Button",   "ISO-Namespace",                            kOptionenCheck,  0, 0, 0, 0},
    {4180,   "Button",   "Zeitstempel bei Sammelauftr.",             kOptionenCheck,  0, 0, 0, 0},
    {4231,   "Button",   "SALA-Kennzeichen für Lohn-Exporte",        kOptionenCheck,  0, 0, 0, 0},
}};

const DialogTemplate g_OptionenRueckstellungenTemplate{287, "Rückstellungen", kOptionenPage, 0, 0, {
    {0xFFFF, "Button",   "Abfertigungsrückstellung",                                        kOptionenFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Bilanzstichtag:",                                                 SS_LEFT, 0, 0, 0, 0},
    {1724,   "Edit",     "",                                                                kOptionenEdit,   0, 0, 64, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "handelsrechtl. Zinssatz:",                                        SS_LEFT, 0, 0, 0, 0},
    {1725,   "Edit",     "",                                                                kOptionenEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "%",                                                               SS_LEFT, 0, 0, 0, 0, LAYOUT_SAMEROW},
    {1726,   "Button",   "steuerrechtl. Prozentsatz = 60 %, wenn DN älter als 50 Jahre",    kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Wertpapierdeckung:",                                              SS_LEFT, 0, 0, 0, 0},
    {2073,   "Edit",     "",                                                                kOptionenEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "%",                                                               SS_LEFT, 0, 0, 0, 0, LAYOUT_SAMEROW},
    {0xFFFF, "Static",   "Rückstellungsgrundlage:",                                         SS_LEFT, 0, 0, 0, 0},
    {2137,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
}};

const DialogTemplate g_OptionenPfaendungTemplate{291, "Pfändung", kOptionenPage, 0, 0, {
    {2186,   "Button",   "Berücksichtigung der Pfändungen ab dem Ende der Einspruchsfrist", kOptionenCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Standard FIBU-Konten für die Pfändung",                           kOptionenFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Kostenersatz:",                                                   SS_LEFT, 0, 0, 0, 0},
    {2189,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Steuer Kostenersatz:",                                            SS_LEFT, 0, 0, 0, 0},
    {2190,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Laufende Spesen:",                                                SS_LEFT, 0, 0, 0, 0},
    {2195,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
}};
