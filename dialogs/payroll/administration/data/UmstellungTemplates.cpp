// Templates 332 and 323 of the conversions of the employment groups and of
// the bank accounts, 324, the choice of the bank that converts them, and
// 330, the payroll records of the BV correction.
#include "dialogs/master/DialogStyles.h"
#include "dialogs/payroll/administration/AdministrationIds.h"
#include "dialogs/payroll/administration/AdministrationTemplates.h"

#include "dialogs/payroll/PayrollTemplates.h"
#include "forms/WndDBExt.h"

namespace {

using namespace payroll_styles;

}  // namespace

// The static "&Suchen:" stands directly before the search edit because Windows passes a static's
// mnemonic on to the next control that can take the focus; an entry put between them would get
// Alt+S instead. "Schließen" carries IDCANCEL, the id that Esc sends too, so both ways of closing
// arrive as the same command. The list is the one entry with LAYOUT_GROW in this resizable dialog.
const DialogTemplate g_MBGMUmstellungTemplate{IDD_MBGM_UMSTELLUNG, "mBGM-Umstellung", kResizable, 0, 0, {
    {kNoId,                  "Static",        "&Suchen:",                                kLabel,     0, 0, 0,   0},
    {IDC_DB_SEARCH,          "Edit",          "",                                        kEdit,      0, 0, 0,   0},
    {IDC_UMSTELLUNG_ALLE,    "Button",        "Alle",                                    kButton,    0, 0, 0,   0, kSameRow | kInline},
    {IDC_UMSTELLUNG_KEINE,   "Button",        "Keine",                                   kButton,    0, 0, 0,   0, kSameRow | kInline},
    {IDC_DB_LIST,            "SysListView32", "",                                        kMultiList, 0, 0, 560, 200, LAYOUT_GROW},
    {IDC_MBGM_LANDFORST,     "Button",        "Vorschläge für Land-\nund Forstwirtschaft", kCheck,   0, 0, 0,   0},
    {IDC_MBGM_AUSGEREIHT,    "Button",        "ausgereiht",                              kCheck,     0, 0, 0,   0, kSameRow},
    {IDC_MBGM_BEARBEITEN,    "Button",        "DN bearbeiten",                           kButton,    0, 0, 0,   0},
    {IDC_MBGM_SPEICHERN,     "Button",        "Speichern",                               kButton,    0, 0, 0,   0},
    {IDC_MBGM_KONTROLLLISTE, "Button",        "Kontrollliste &drucken",                  kButton,    0, 0, 0,   0},
    {IDCANCEL,               "Button",        "&Schließen",                              kButton,    0, 0, 0,   0},
}};

// RegisterAdministrationTemplates in VerwaltungTemplates.cpp takes the address of this object. A
// const object at namespace scope is local to its source file in C++ unless an earlier declaration
// makes it extern, so a new template needs such a declaration as well as its entry in the
// registration. Search, selection buttons and list are arranged as in the mBGM template, with the
// same control ids.
const DialogTemplate g_SEPAUmstellungTemplate{IDD_SEPA_UMSTELLUNG, "SEPA-Umstellung", kResizable, 0, 0, {
    {kNoId,                  "Static",        "&Suchen:",               kLabel,     0, 0, 0,   0},
    {IDC_DB_SEARCH,          "Edit",          "",                       kEdit,      0, 0, 0,   0},
    {IDC_UMSTELLUNG_ALLE,    "Button",        "Alle",                   kButton,    0, 0, 0,   0, kSameRow | kInline},
    {IDC_UMSTELLUNG_KEINE,   "Button",        "Keine",                  kButton,    0, 0, 0,   0, kSameRow | kInline},
    {IDC_DB_LIST,            "SysListView32", "",                       kMultiList, 0, 0, 620, 200, LAYOUT_GROW},
    {IDC_SEPA_EXPORT,        "Button",        "Export für Bank",        kButton,    0, 0, 0,   0},
    {IDC_SEPA_IMPORT,        "Button",        "Import von Bank",        kButton,    0, 0, 0,   0},
    {IDC_SEPA_AUTOMATISCH,   "Button",        "autom. umrechnen",       kButton,    0, 0, 0,   0},
    {IDC_SEPA_KONTROLLLISTE, "Button",        "Kontrollliste &drucken", kButton,    0, 0, 0,   0},
    {IDCANCEL,               "Button",        "&Schließen",             kButton,    0, 0, 0,   0},
}};

// A plain dialog without a search or a list: the user picks one account and confirms. "Ok" is the
// default button, so Enter confirms, while "Abbrechen" and Esc both send IDCANCEL. The line breaks
// in the text are fixed by hand for its width of 300; whoever changes the wording has to set them
// again.
const DialogTemplate g_SEPABankTemplate{IDD_SEPA_BANK, "SEPA-Umstellung: Bank auswählen", kDialog, 0, 0, {
    {kNoId,         "Static",   "Bitte wählen Sie ein Konto der Bank aus, welche die SEPA-Umrechnung der\nKontodaten durchführen soll. Bitte beachten Sie, dass sich die Konditionen zw.\nden einzelnen Banken teilweise erheblich unterscheiden und Sie deshalb vorab\ndie Kosten erfragen sollten.", kLabel, 0, 0, 300, 0},
    {IDC_SEPA_BANK, "ComboBox", "",           kCombo,     0, 0, 300, 0},
    {IDOK,          "Button",   "&Ok",        kDefButton, 0, 0, 0,   0},
    {IDCANCEL,      "Button",   "&Abbrechen", kButton,    0, 0, 0,   0},
}};

// The controls have plain numbers here, so code that handles them must use the same numbers; 1040
// is also the list number to which the administration pages bind their table. "Schließen" carries
// IDOK in this template, unlike in the two conversions, so a click on it and Esc arrive as
// different commands. Control 1876 beside "ausgewählt:" starts at "0" and has an id so that code
// can change it, which the label before it lacks.
const DialogTemplate g_BVKorrekturTemplate{IDD_BV_KORREKTUR, "Betroffene Abrechnungen für eine erforderliche BV-Korrektur aufgrund des OGH-Urteils vom 10.06.2016 anzeigen", kResizable, 0, 0, {
    {kNoId,    "Static",        "&Suchen:",                          kLabel,     0, 0, 0,   0},
    {1721,     "Edit",          "",                                  kEdit,      0, 0, 0,   0},
    {1332,     "Button",        "&Alle",                             kButton,    0, 0, 0,   0, kSameRow | kInline},
    {1333,     "Button",        "&Keine",                            kButton,    0, 0, 0,   0, kSameRow | kInline},
    {4183,     "Button",        "An-/Abmeldung\nexportieren",        kButton,    0, 0, 0,   0, kSameRow | kInline},
    {4182,     "Button",        "Storno\nAn-/Abmeldung\nexportieren", kButton,  0, 0, 0,   0, kSameRow | kInline},
    {1040,     "SysListView32", "",                                  kMultiList, 0, 0, 560, 200, LAYOUT_GROW},
    {kNoId,    "Static",        "ausgewählt:",                       kLabel,     0, 0, 0,   0},
    {1876,     "Static",        "0",                                 kLabel,     0, 0, 40,  0, kSameRow | kInline},
    {1128,     "Button",        "&Durchführen",                      kButton,    0, 0, 0,   0, kSameRow | kInline},
    {IDOK,     "Button",        "&Schließen",                        kButton,    0, 0, 0,   0, kSameRow | kInline},
}};
