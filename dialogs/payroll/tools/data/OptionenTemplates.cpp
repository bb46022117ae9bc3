/*
 * Holds the layout of the options dialog: one frame with a tab control and the buttons, and five
 * pages shown inside it. The frame uses the centred dialog style, the pages share the page style
 * and carry no buttons for OK or Cancel. The tables hold no values or behaviour; the classes in
 * OptionenDlg.h address some of these controls through constants with the same numbers, so an id
 * has to be changed in both places.
 */
#include "dialogs/payroll/tools/data/OptionenTemplates.h"

#include "dialogs/master/DialogStyles.h"

using namespace dialog_styles;

// The tab control has no size here and the frame has no input fields; all options sit on the
// pages. The three buttons stand outside the tabs and so act for the whole dialog, whichever page
// is showing.
const DialogTemplate g_OptionenTemplate{238, "Optionen", kCenteredDialog, 0, 0, {
    {1028,     "SysTabControl32", "",           WS_TABSTOP,                    0, 0, 0, 0},
    {1334,     "Button",          "&Standard",  WS_TABSTOP,                    0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",        BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen", WS_TABSTOP,                    0, 0, 0, 0},
}};

// Three check boxes that do not depend on each other, so the page needs neither frames nor a class
// of its own in OptionenDlg.h.
const DialogTemplate g_OptionenAllgemeinTemplate{252, "Allgemein", kPage, 0, 0, {
    {1836,   "Button", "Überschreitung von Urlaubs- und Krankenstandsstichtag anzeigen",  kCheck, 0, 0, 0, 0},
    {2210,   "Button", "Zwingend drei Nachkommastellen anzeigen (z.B. bei Satz)",         kCheck, 0, 0, 0, 0},
    {4268,   "Button", "Keine Warnungen bei fehlenden automatischen Lohnarten anzeigen",  kCheck, 0, 0, 0, 0},
}};

// The column break sits on the frame "Druck Arbeitsbescheinigung": the two frames before it form
// the first column, the two from there on the second. A control belongs to the last frame entered
// before it, so a new option must be inserted after the right frame. The combo box 4067 is
// IDC_OPTIONEN_AUSZAHLUNGSNACHWEIS; its choices are not part of the template.
const DialogTemplate g_OptionenDruckTemplate{240, "Druck", kPage, 0, 0, {
    {0xFFFF, "Button",   "Druck Allgemein",                                           kFrame,  0, 0, 0, 0},
    {1510,   "Button",   "Auswertungen vor Ausdruck in Seitenansicht anzeigen",       kCheck,  0, 0, 0, 0},
    {4220,   "Button",   "Auswahldialog bei unvollständiger Selektion erneut öffnen", kCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Auszahlungsnachweis",                                 kFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Auszahlungsnachweisformat:",                                SS_LEFT, 0, 0, 0, 0},
    {4067,   "ComboBox", "",                                                          kCombo,  0, 0, 0, 0},
    {1569,   "Button",   "Brutto- und Nettobeträge zusätzlich in ATS anführen",       kCheck,  0, 0, 0, 0},
    {1533,   "Button",   "Urlaubsstand anführen",                                     kCheck,  0, 0, 0, 0},
    {4265,   "Button",   "Urlaubs- / Krankenstands-Tage anderwärtig geführt",         kCheck,  0, 0, 0, 0},
    {1623,   "Button",   "Lohnnebenkosten anführen",                                  kCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Arbeitsbescheinigung",                                kFrame,  0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1631,   "Button",   "Entgeltangabe anführen",                                    kCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Druck Überweisungsliste Dienstgeber",                       kFrame,  0, 0, 0, 0},
    {1998,   "Button",   "Krankenkassen anführen",                                    kCheck,  0, 0, 0, 0},
}};

// WS_GROUP on 1675 opens the group of the two radio buttons, and WS_GROUP on the label
// "Verzeichnis:" closes it. Windows uses these marks to untick the other button of the group and
// to move with the arrow keys, so an entry put between them joins the group. The two rulebook
// boxes are check boxes instead, which allows neither to be ticked; that at most one stays ticked
// after a click is the work of COptionenDlgExport::OnRulebook, which also lets the ISO box 4159
// follow. The narrow edits carry LAYOUT_FIXED with their own width, while the directory and
// parameter edits give none.
const DialogTemplate g_OptionenExportTemplate{241, "Export", kPage, 0, 0, {
    {0xFFFF, "Button",   "Finanzbuchhaltung",                        kFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "FIBU-Programm:",                           SS_LEFT, 0, 0, 0, 0},
    {1632,   "ComboBox", "",                                         kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Belegart:",                                SS_LEFT, 0, 0, 0, 0},
    {1890,   "Edit",     "",                                         kEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "Betriebsnummer:",                          SS_LEFT, 0, 0, 0, 0},
    {2227,   "Edit",     "",                                         kEdit,   0, 0, 50, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "Geschäftsjahr:",                           SS_LEFT, 0, 0, 0, 0},
    {2228,   "Edit",     "",                                         kEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Button",   "Krankenkasse",                             kFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Datenübernehmender Versicherungsträger:",  SS_LEFT, 0, 0, 0, 0},
    {1496,   "Edit",     "",                                         kEdit,   0, 0, 24, 0, LAYOUT_FIXED},
    {1609,   "Button",   "Nur Test-Datenbestand erzeugen",           kCheck,  0, 0, 0, 0},
    {4227,   "Button",   "Dateiheader für Zeichencodierung",         kCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Datenübertragungsprogramm SV",             kFrame,  0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1675,   "Button",   "DOS-Version",                              BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 0, 0, 0},
    {1676,   "Button",   "ELDA für Windows",                         BS_AUTORADIOBUTTON, 0, 0, 0, 0},
    {0xFFFF, "Static",   "Verzeichnis:",                             SS_LEFT | WS_GROUP, 0, 0, 0, 0},
    {1502,   "Edit",     "",                                         kEdit,   0, 0, 0, 0},
    {1503,   "Button",   "...",                                      WS_TABSTOP, 0, 0, 0, 0},
    {0xFFFF, "Static",   "Prog.-Parameter:",                         SS_LEFT, 0, 0, 0, 0},
    {1608,   "Edit",     "",                                         kEdit,   0, 0, 0, 0},
    {0xFFFF, "Button",   "Bankexport - SEPA",                        kFrame,  0, 0, 0, 0},
    {4158,   "Button",   "Rulebook 6.0",                             kCheck,  0, 0, 0, 0},
    {4280,   "Button",   "Rulebook 9.0",                             kCheck,  0, 0, 0, 0},
    {4159,   "Button",   "ISO-Namespace",                            kCheck,  0, 0, 0, 0},
    {4180,   "Button",   "Zeitstempel bei Sammelauftr.",             kCheck,  0, 0, 0, 0},
    {4231,   "Button",   "SALA-Kennzeichen für Lohn-Exporte",        kCheck,  0, 0, 0, 0},
}};

// LAYOUT_SAMEROW puts each "%" beside the edit entered just before it, so the two entries must
// stay together. The date edit 1724 is IDC_OPTIONEN_BILANZSTICHTAG, whose year is adjusted on
// opening, so it can show another year than the one stored. The combo box 2137 is
// IDC_OPTIONEN_RSBMGL; like the other combo boxes it gets no choices from the template.
const DialogTemplate g_OptionenRueckstellungenTemplate{287, "Rückstellungen", kPage, 0, 0, {
    {0xFFFF, "Button",   "Abfertigungsrückstellung",                                        kFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Bilanzstichtag:",                                                 SS_LEFT, 0, 0, 0, 0},
    {1724,   "Edit",     "",                                                                kEdit,   0, 0, 64, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "handelsrechtl. Zinssatz:",                                        SS_LEFT, 0, 0, 0, 0},
    {1725,   "Edit",     "",                                                                kEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "%",                                                               SS_LEFT, 0, 0, 0, 0, LAYOUT_SAMEROW},
    {1726,   "Button",   "steuerrechtl. Prozentsatz = 60 %, wenn DN älter als 50 Jahre",    kCheck,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Wertpapierdeckung:",                                              SS_LEFT, 0, 0, 0, 0},
    {2073,   "Edit",     "",                                                                kEdit,   0, 0, 40, 0, LAYOUT_FIXED},
    {0xFFFF, "Static",   "%",                                                               SS_LEFT, 0, 0, 0, 0, LAYOUT_SAMEROW},
    {0xFFFF, "Static",   "Rückstellungsgrundlage:",                                         SS_LEFT, 0, 0, 0, 0},
    {2137,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
}};

// The check box 2186 comes before the frame and so stands outside it: it concerns when
// garnishments count, not the accounts. The three combo boxes below each follow their own label,
// and since labels share the id 0xFFFF, only this order ties a caption to its box.
const DialogTemplate g_OptionenPfaendungTemplate{291, "Pfändung", kPage, 0, 0, {
    {2186,   "Button",   "Berücksichtigung der Pfändungen ab dem Ende der Einspruchsfrist", kCheck,  0, 0, 0, 0},
    {0xFFFF, "Button",   "Standard FIBU-Konten für die Pfändung",                           kFrame,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Kostenersatz:",                                                   SS_LEFT, 0, 0, 0, 0},
    {2189,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Steuer Kostenersatz:",                                            SS_LEFT, 0, 0, 0, 0},
    {2190,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
    {0xFFFF, "Static",   "Laufende Spesen:",                                                SS_LEFT, 0, 0, 0, 0},
    {2195,   "ComboBox", "",                                                                kCombo,  0, 0, 0, 0},
}};
