// The templates of the company dialog (192 with its eight pages) and of the
// establishment dialogs (list 162, record 163 with its five pages), with the
// texts, ids and kinds their description gives; laid out from the controls'
// order, the larger pages in two columns.
#include "dialogs/master/company/CompanyTemplates.h"

#include "dialogs/master/MasterTemplates.h"

namespace {

using namespace master_styles;

// clang-format off
const DialogTemplate kFirma{IDD_FIRMA, "Firma bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Bezeichnung:",           kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",                       kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "Straße:",                kLabel,     0, 0, 0, 0},
    {1024,     "Edit",            "",                       kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "PLZ/Ort:",               kLabel,     0, 0, 0, 0},
    {1137,     "Edit",            "",                       kEdit,      0, 0, 30, 0},
    {1026,     "Edit",            "",                       kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "Telefon:",               kLabel,     0, 0, 0, 0},
    {1149,     "Edit",            "",                       kEdit,      0, 0, 120, 0},
    {kNoId,    "Static",          "Telefax:",               kLabel,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {1860,     "Edit",            "",                       kEdit,      0, 0, 120, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "E-Mail:",                kLabel,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {1861,     "Edit",            "",                       kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "DVR-Nr.:",               kLabel,     0, 0, 0, 0},
    {1251,     "Edit",            "",                       kEdit,      0, 0, 50, 0},
    {kNoId,    "Static",          "(oder ELDA-Seriennr.)",  kLabel,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "Firmenbuch-Nr.:",        kLabel,     0, 0, 0, 0, LAYOUT_SAMEROW},
    {4270,     "Edit",            "",                       kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {1028,     "SysTabControl32", "",                       kTab,       0, 0, 600, 0},
    {IDOK,     "Button",          "&Ok",                    kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",             kButton,    0, 0, 0, 0},
}};

const DialogTemplate kFirmaCentausgleich{IDD_FIRMA_CENTAUSGLEICH, "Centausgleich", kPage, 0, 0, {
    {kNoId, "Button", "Centausgleich",                           kFrame,      0, 0, 0, 0},
    {1474,  "Button", "Kein",                                    kRadioFirst, 0, 0, 0, 0},
    {1475,  "Button", "auf ganze 10 Cent abrunden",              kRadio,      0, 0, 0, 0},
    {1476,  "Button", "auf ganze Euro abrunden",                 kRadio,      0, 0, 0, 0},
    {1477,  "Button", "auf ganze 10 Cent kaufmännisch runden",   kRadio,      0, 0, 0, 0},
    {1478,  "Button", "auf ganze Euro kaufmännisch runden",      kRadio,      0, 0, 0, 0},
}};

// Postcode and town share one label and one row: 1846 has the fixed width 30, and 1847 follows
// with LAYOUT_SAMEROW and leaves its width to the layout. The flag belongs to the later control
// and refers to the one before it, so swapping the two entries would put the town first and break
// the row.
const DialogTemplate kFirmaBVKasse{IDD_FIRMA_BVKASSE, "BV-Kasse", kPage, 0, 0, {
    {kNoId, "Static", "Bezeichnung:",  kLabel, 0, 0, 0, 0},
    {1844,  "Edit",   "",              kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "Straße:",       kLabel, 0, 0, 0, 0},
    {1845,  "Edit",   "",              kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "PLZ/Ort:",      kLabel, 0, 0, 0, 0},
    {1846,  "Edit",   "",              kEdit,  0, 0, 30, 0},
    {1847,  "Edit",   "",              kEdit,  0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "Leitzahl:",     kLabel, 0, 0, 0, 0},
    {1848,  "Edit",   "",              kEdit,  0, 0, 30, 0},
}};

// The tax number is split over two fields under a single label, 1070 with width 20 and 1044 with
// width 60 beside it. Whoever reads or checks the number has to treat the two as one value. The
// adviser's page repeats this pattern with 1754 and 1755, and a change of the split has to be made
// on both pages.
const DialogTemplate kFirmaFA{IDD_FIRMA_FA, "Finanzamt", kPage, 0, 0, {
    {kNoId, "Static", "Bezeichnung:",    kLabel,  0, 0, 0, 0},
    {1041,  "Edit",   "",                kEdit,   0, 0, 0, 0},
    {2211,  "Button", "...",             kButton, 0, 0, 0, 0},
    {kNoId, "Static", "Straße:",         kLabel,  0, 0, 0, 0},
    {1049,  "Edit",   "",                kEdit,   0, 0, 0, 0},
    {kNoId, "Static", "PLZ/Ort:",        kLabel,  0, 0, 0, 0},
    {1047,  "Edit",   "",                kEdit,   0, 0, 30, 0},
    {1042,  "Edit",   "",                kEdit,   0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "FA-/Steuer-Nr:",  kLabel,  0, 0, 0, 0},
    {1070,  "Edit",   "",                kEdit,   0, 0, 20, 0},
    {1044,  "Edit",   "",                kEdit,   0, 0, 60, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "UID:",            kLabel,  0, 0, 0, 0},
    {4271,  "Edit",   "",                kEdit,   0, 0, 80, 0},
    {4269,  "Button", "verringerten DB mit 3,7 % schon für 2023/24 nutzen", kCheck, 0, 0, 0, 0},
}};

// The two frames separate the paying account, picked from a combo box, from the recipient's bank,
// which is typed in. The radio pair 4065 and 4066 lets the user choose between account number and
// IBAN. WS_GROUP on edit 1117 ends that radio group: a Windows group runs until the next control
// with this style, so without it the group would reach on over the following fields, and a radio
// button added further down would join the pair.
const DialogTemplate kFirmaFABank{IDD_FIRMA_FABANK, "Bank Finanzamt", kPage, 0, 0, {
    {kNoId, "Button",   "Bank Auftraggeber",  kFrame,      0, 0, 0, 0},
    {kNoId, "Static",   "Bankkonto:",         kLabel,      0, 0, 0, 0},
    {1757,  "ComboBox", "",                   kCombo,      0, 0, 0, 0},
    {kNoId, "Button",   "Bank Empfänger",     kFrame,      0, 0, 0, 0},
    {kNoId, "Static",   "Bank:",              kLabel,      0, 0, 0, 0},
    {1038,  "Edit",     "",                   kEdit,       0, 0, 0, 0},
    {4065,  "Button",   "Konto-Nr.:",         kRadioFirst, 0, 0, 0, 0},
    {4066,  "Button",   "IBAN:",              kRadio,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId, "Static",   "Konto-Nr.:",         kLabel,      0, 0, 0, 0},
    {1117,  "Edit",     "",                   kEdit | WS_GROUP, 0, 0, 70, 0},
    {kNoId, "Static",   "BLZ:",               kLabel,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {1033,  "Edit",     "",                   kEdit,       0, 0, 30, 0, LAYOUT_SAMEROW},
    {kNoId, "Static",   "IBAN:",              kLabel,      0, 0, 0, 0},
    {2364,  "Edit",     "",                   kEdit,       0, 0, 130, 0},
    {kNoId, "Static",   "BIC:",               kLabel,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {2365,  "Edit",     "",                   kEdit,       0, 0, 60, 0, LAYOUT_SAMEROW},
}};

// LAYOUT_NEWCOLUMN stands on the label of the tax number and not on its edit field, so that label
// and field move to the second column together. The address and contact entries before it stay on
// the left; the tax number, the DVR number and the check box go to the right. An entry added at
// the end therefore lands in the right column, and one meant for the left has to stand before that
// label.
const DialogTemplate kFirmaBerater{IDD_FIRMA_BERATER, "Steuerberater", kPage, 0, 0, {
    {kNoId, "Static", "Bezeichnung:",    kLabel, 0, 0, 0, 0},
    {1750,  "Edit",   "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "Straße:",         kLabel, 0, 0, 0, 0},
    {1751,  "Edit",   "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "PLZ/Ort:",        kLabel, 0, 0, 0, 0},
    {1752,  "Edit",   "",                kEdit,  0, 0, 30, 0},
    {1753,  "Edit",   "",                kEdit,  0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "Telefon:",        kLabel, 0, 0, 0, 0},
    {1843,  "Edit",   "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "Telefax:",        kLabel, 0, 0, 0, 0},
    {1862,  "Edit",   "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "E-Mail:",         kLabel, 0, 0, 0, 0},
    {1863,  "Edit",   "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "FA-/Steuer-Nr:",  kLabel, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {1754,  "Edit",   "",                kEdit,  0, 0, 20, 0},
    {1755,  "Edit",   "",                kEdit,  0, 0, 60, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "DVR-Nr.:",        kLabel, 0, 0, 0, 0},
    {1756,  "Edit",   "",                kEdit,  0, 0, 40, 0},
    {2128,  "Button", "Steuerberater übermittelt die Daten", kCheck, 0, 0, 0, 0},
}};

// Both accounts are combo boxes that the template leaves empty; their rows have to be filled at
// run time. Each frame is listed directly before the label and combo box it belongs to, and since
// the layout goes by the order of entries, a frame has to move together with its fields. The two
// frames also tell apart two labels that are close in meaning, "Konto" and "Gegenkonto".
const DialogTemplate kFirmaFIBU{IDD_FIRMA_FIBU, "FIBU", kPage, 0, 0, {
    {kNoId, "Button",   "Centausgleich Beitragsnachweisung (für mBGM obsolet)", kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Konto:",          kLabel, 0, 0, 0, 0},
    {1625,  "ComboBox", "",                kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Buchungsbeleg-Export", kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Gegenkonto:",     kLabel, 0, 0, 0, 0},
    {1573,  "ComboBox", "",                kCombo, 0, 0, 0, 0},
}};

// The region and the contact person are free text, while the ISO code is a combo box, so the three
// fields cannot be read through one control type. A label stands directly before its field.
// Windows takes a mnemonic or an accessible name from the static text before a control, so another
// entry must not be put between the two.
const DialogTemplate kFirmaEDI{IDD_FIRMA_EDI, "Auslandsüberweisung", kPage, 0, 0, {
    {kNoId, "Static",   "Bundesland:",     kLabel, 0, 0, 0, 0},
    {2223,  "Edit",     "",                kEdit,  0, 0, 0, 0},
    {kNoId, "Static",   "ISO-Code:",       kLabel, 0, 0, 0, 0},
    {2224,  "ComboBox", "",                kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Kontaktperson:",  kLabel, 0, 0, 0, 0},
    {2225,  "Edit",     "",                kEdit,  0, 0, 0, 0},
}};

// These are two independent check boxes and not a radio pair, so all four combinations can be set.
// Code that reads them has to handle each one by itself: monthly settlement of the marginally
// employed does not imply it for their BV contribution, nor the other way round.
const DialogTemplate kFirmaSV{IDD_FIRMA_SV, "Sozialversicherung", kPage, 0, 0, {
    {1748,  "Button", "geringfügig Beschäftigte monatlich abrechnen",     kCheck, 0, 0, 0, 0},
    {1999,  "Button", "BV geringfügig Beschäftigter monatlich abrechnen", kCheck, 0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kBetriebListe = MasterListTemplate(IDD_BETRIEB_LISTE, "Betriebe-Stamm bearbeiten", false);

// clang-format off
const DialogTemplate kBetrieb{IDD_BETRIEB, "Betrieb bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {1715,     "Button",          "ausgereiht",    kCheck,     0, 0, 0, 0},
    {1028,     "SysTabControl32", "",              kTab,       0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",    kButton,    0, 0, 0, 0},
}};

// CBetriebAllgDlg reaches the controls through its IDC_BETRIEB_ constants, while plain numbers
// stand here; the two have to agree, or its handlers never run. The labels of both founding dates
// also appear in the refusal text of CheckNeugruendung, so rewording them changes that message.
// Field 2268 is 350 by 40 because it takes the text of FormatNeugruendungInfo, which has three
// tabbed lines when all dates are set. The frame "Neugründung" carries the column flag, so its
// fields follow it to the right.
const DialogTemplate kBetriebAllg{IDD_BETRIEB_ALLG, "Allgemein", kPage, 0, 0, {
    {kNoId, "Static",   "Straße:",                              kLabel,  0, 0, 0, 0},
    {1024,  "Edit",     "",                                     kEdit,   0, 0, 0, 0},
    {kNoId, "Static",   "PLZ/Ort:",                             kLabel,  0, 0, 0, 0},
    {1137,  "Edit",     "",                                     kEdit,   0, 0, 30, 0},
    {1026,  "Edit",     "",                                     kEdit,   0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId, "Static",   "Betriebsart:",                         kLabel,  0, 0, 0, 0},
    {2138,  "Edit",     "",                                     kEdit,   0, 0, 0, 0},
    {kNoId, "Static",   "Gemeinde:",                            kLabel,  0, 0, 0, 0},
    {1324,  "ComboBox", "",                                     kCombo,  0, 0, 0, 0},
    {1716,  "Button",   "*",                                    kButton, 0, 0, 0, 0, LAYOUT_SAMEROW | LAYOUT_INLINE},
    {kNoId, "Static",   "Telefon:",                             kLabel,  0, 0, 0, 0},
    {1149,  "Edit",     "",                                     kEdit,   0, 0, 0, 0},
    {kNoId, "Static",   "Betrieb eingestellt am:",              kLabel,  0, 0, 0, 0},
    {4272,  "Edit",     "",                                     kEdit,   0, 0, 60, 0},
    {kNoId, "Button",   "Neugründung",                          kFrame,  0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static",   "Gründungsdatum:",                      kLabel,  0, 0, 0, 0},
    {2266,  "Edit",     "",                                     kEdit,   0, 0, 60, 0},
    {1693,  "Button",   "Neugründung nach NeuFöG",              kCheck,  0, 0, 0, 0},
    {kNoId, "Static",   "Einstellung erster Dienstnehmer am:",  kLabel,  0, 0, 0, 0},
    {2267,  "Edit",     "",                                     kEdit,   0, 0, 60, 0},
    {2268,  "Edit",     "",                                     kInfo,   0, 0, 350, 40},
}};

// Workers and employees have the same four fields, but the ids do not run evenly: name, IBAN and
// BIC are 4150 to 4152 and 4153 to 4155, while the payment references are 4148 and 4149. An id
// worked out by adding 3 is therefore right for the first three fields only; for the reference the
// step is 1. Both groups stand in the right column, as only the first of their frames starts a new
// one. CanClose checks IBAN and BIC of a group only when a sender account is set.
const DialogTemplate kBetriebBR{IDD_BETRIEB_BR, "Betriebsrat", kPage, 0, 0, {
    {kNoId, "Static",   "Betriebsratsumlage (in %):",  kLabel, 0, 0, 0, 0},
    {1309,  "Edit",     "",                            kEdit,  0, 0, 40, 0},
    {kNoId, "Static",   "Höchstbetrag:",               kLabel, 0, 0, 0, 0},
    {1677,  "Edit",     "",                            kEdit,  0, 0, 60, 0},
    {kNoId, "Button",   "Bankverbindung",              kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Auftraggeber:",               kLabel, 0, 0, 0, 0},
    {1102,  "ComboBox", "",                            kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Betriebsrat Arbeiter",        kFrame, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static",   "Bezeichnung:",                kLabel, 0, 0, 0, 0},
    {4150,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
    {kNoId, "Static",   "IBAN:",                       kLabel, 0, 0, 0, 0},
    {4151,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
    {kNoId, "Static",   "BIC:",                        kLabel, 0, 0, 0, 0},
    {4152,  "Edit",     "",                            kEdit,  0, 0, 60, 0},
    {kNoId, "Static",   "SEPA-Zahlungsreferenz:",      kLabel, 0, 0, 0, 0},
    {4148,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
    {kNoId, "Button",   "Betriebsrat Angestellte",     kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Bezeichnung:",                kLabel, 0, 0, 0, 0},
    {4153,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
    {kNoId, "Static",   "IBAN:",                       kLabel, 0, 0, 0, 0},
    {4154,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
    {kNoId, "Static",   "BIC:",                        kLabel, 0, 0, 0, 0},
    {4155,  "Edit",     "",                            kEdit,  0, 0, 60, 0},
    {kNoId, "Static",   "SEPA-Zahlungsreferenz:",      kLabel, 0, 0, 0, 0},
    {4149,  "Edit",     "",                            kEdit,  0, 0, 0, 0},
}};

// The employee accounts 1412 to 1416 repeat the worker accounts 1407 to 1411 in the same order,
// each 5 higher: 1408 and 1413 are both "Dienstgeberbeitrag". The BV contribution breaks the
// pattern with 2051 and 2052. The two "U-Bahn-Steuer" fields are enabled or disabled from the page
// "Allgemein" when the municipality changes, so their state does not come from this template. The
// frame "Allgemein" stands before the column change and so stays on the left below the workers.
const DialogTemplate kBetriebAufwand{IDD_BETRIEB_AUFWAND, "FIBU (Aufwandskonten)", kPage, 0, 0, {
    {kNoId, "Button",   "Arbeiter",              kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "SV-DGA:",               kLabel, 0, 0, 0, 0},
    {1407,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Dienstgeberbeitrag:",   kLabel, 0, 0, 0, 0},
    {1408,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Zuschlag zum DB:",      kLabel, 0, 0, 0, 0},
    {1409,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Kommunal-Steuer:",      kLabel, 0, 0, 0, 0},
    {1410,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "U-Bahn-Steuer:",        kLabel, 0, 0, 0, 0},
    {1411,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "BV-Beitrag:",           kLabel, 0, 0, 0, 0},
    {2051,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Allgemein",             kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Centausgleich:",        kLabel, 0, 0, 0, 0},
    {1501,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Kassa (Bar-KS):",       kLabel, 0, 0, 0, 0},
    {1628,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Angestellte",           kFrame, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static",   "SV-DGA:",               kLabel, 0, 0, 0, 0},
    {1412,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Dienstgeberbeitrag:",   kLabel, 0, 0, 0, 0},
    {1413,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Zuschlag zum DB:",      kLabel, 0, 0, 0, 0},
    {1414,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Kommunal-Steuer:",      kLabel, 0, 0, 0, 0},
    {1415,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "U-Bahn-Steuer:",        kLabel, 0, 0, 0, 0},
    {1416,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "BV-Beitrag:",           kLabel, 0, 0, 0, 0},
    {2052,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
}};

// "Centausgleich" occurs here as 1422 and on the expense page as 1501. They are two separate
// fields, in line with the two rounding columns that CBetriebDlg fills for a new establishment,
// and changing one leaves the other alone. The second column starts at the frame "Finanzamt" and
// also takes the "Ärztekammer" block, because that frame sets no column flag of its own.
const DialogTemplate kBetriebVerrechnung{IDD_BETRIEB_VERRECHNUNG, "FIBU (Verrechnungskonten)", kPage, 0, 0, {
    {kNoId, "Button",   "Verrechnungskonten",    kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Dienstnehmer:",         kLabel, 0, 0, 0, 0},
    {1417,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Betriebsrat:",          kLabel, 0, 0, 0, 0},
    {1420,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Zukunftssicherung:",    kLabel, 0, 0, 0, 0},
    {2216,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Sachbezug:",            kLabel, 0, 0, 0, 0},
    {1421,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Centausgleich:",        kLabel, 0, 0, 0, 0},
    {1422,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Finanzamt",             kFrame, 0, 0, 0, 0, LAYOUT_NEWCOLUMN},
    {kNoId, "Static",   "Dienstgeberbeitrag:",   kLabel, 0, 0, 0, 0},
    {1423,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Zuschlag zum DB:",      kLabel, 0, 0, 0, 0},
    {1424,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Lohnsteuer:",           kLabel, 0, 0, 0, 0},
    {1425,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Button",   "Ärztekammer",           kFrame, 0, 0, 0, 0},
    {kNoId, "Static",   "Ärztekammerumlage:",    kLabel, 0, 0, 0, 0},
    {1736,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Wohlfahrtsfondsb.:",    kLabel, 0, 0, 0, 0},
    {1737,  "ComboBox", "",                      kCombo, 0, 0, 0, 0},
}};

// The house number is a range of two fields in one row: 2202 is the start, and the label "bis:"
// and 2203 both carry LAYOUT_SAMEROW. Each of them needs the flag, since it joins only its own
// entry to the row; without it on 2203 the field would drop below its label. The ids do not follow
// the screen order, as the street above has the higher number 2207.
const DialogTemplate kBetriebArbeitsstaette{IDD_BETRIEB_ARBEITSSTAETTE, "Adresse der Arbeitsstätte", kPage, 0, 0, {
    {kNoId, "Button", "Daten für die Statistik Austria",  kFrame, 0, 0, 0, 0},
    {kNoId, "Static", "Straße:",                          kLabel, 0, 0, 0, 0},
    {2207,  "Edit",   "",                                 kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "Hausnummer von:",                  kLabel, 0, 0, 0, 0},
    {2202,  "Edit",   "",                                 kEdit,  0, 0, 30, 0},
    {kNoId, "Static", "bis:",                             kLabel, 0, 0, 0, 0, LAYOUT_SAMEROW},
    {2203,  "Edit",   "",                                 kEdit,  0, 0, 30, 0, LAYOUT_SAMEROW},
    {kNoId, "Static", "Stiege:",                          kLabel, 0, 0, 0, 0},
    {2204,  "Edit",   "",                                 kEdit,  0, 0, 30, 0},
    {kNoId, "Static", "Tür/Top:",                         kLabel, 0, 0, 0, 0},
    {2205,  "Edit",   "",                                 kEdit,  0, 0, 30, 0},
}};
// clang-format on

}  // namespace

// The templates sit in an unnamed namespace, so other files cannot name them and this function is
// their only way out. It must run before the first of these dialogs or pages is opened, and after
// static initialisation, because kBetriebListe is built by a call at program start.
void RegisterCompanyTemplates()
{
    // A new page needs its entry here as well as its definition above, otherwise it stays
    // unregistered. The list holds 16 addresses: the company dialog with its 8 pages, the
    // establishment list, and the establishment dialog with its 5 pages. The objects have static
    // storage, so the pointers stay valid until the program ends.
    RegisterDialogTemplates({&kFirma, &kFirmaCentausgleich, &kFirmaBVKasse, &kFirmaFA, &kFirmaFABank, &kFirmaBerater,
                             &kFirmaFIBU, &kFirmaEDI, &kFirmaSV, &kBetriebListe, &kBetrieb, &kBetriebAllg, &kBetriebBR,
                             &kBetriebAufwand, &kBetriebVerrechnung, &kBetriebArbeitsstaette});
}
