// The templates of the payee and account dialogs, with the texts, ids and
// kinds their description gives; laid out from the controls' order. The
// bank pages of funds, municipalities and unions share one table of rows;
// only the receiver's label differs.
#include "dialogs/master/accounts/AccountTemplates.h"

#include "dialogs/master/MasterTemplates.h"

#include <string>

namespace {

using namespace master_styles;

// The bank page of a payee; the receiver's label differs.
DialogTemplate BankPage(UINT id, const char* caption, const char* receiver)
{
    // clang-format off
    return DialogTemplate{id, caption, kPage, 0, 0, {
        {kNoId, "Button",   "Auftraggeber",  kFrame,      0, 0, 0, 0},
        {kNoId, "Static",   "Bankkonto:",    kLabel,      0, 0, 0, 0},
        {1102,  "ComboBox", "",              kCombo,      0, 0, 0, 0},
        {kNoId, "Button",   "Empfänger",     kFrame,      0, 0, 0, 0},
        {kNoId, "Static",   receiver,        kLabel,      0, 0, 0, 0},
        {1031,  "Edit",     "",              kEdit,       0, 0, 0, 0},
        {4050,  "Button",   "Konto-Nr.:",    kRadioFirst, 0, 0, 0, 0},
        {4051,  "Button",   "IBAN:",         kRadio,      0, 0, 0, 0, LAYOUT_SAMEROW},
        {kNoId, "Static",   "Konto-Nr.:",    kLabel,      0, 0, 0, 0},
        {1029,  "Edit",     "",              kEdit | WS_GROUP, 0, 0, 70, 0},
        {kNoId, "Static",   "BLZ:",          kLabel,      0, 0, 0, 0, LAYOUT_SAMEROW},
        {1013,  "Edit",     "",              kEdit,       0, 0, 30, 0, LAYOUT_SAMEROW},
        {kNoId, "Static",   "IBAN:",         kLabel,      0, 0, 0, 0},
        {2361,  "Edit",     "",              kEdit,       0, 0, 130, 0},
        {kNoId, "Static",   "BIC:",          kLabel,      0, 0, 0, 0, LAYOUT_SAMEROW},
        {2362,  "Edit",     "",              kEdit,       0, 0, 60, 0, LAYOUT_SAMEROW},
    }};
    // clang-format on
}

// The list templates are built by a function call when the program starts, not from a table of
// rows written here. With false as the last argument the search label and edit are missing, which
// leaves six controls: the list, the check box 1715, the three list commands and the close button.
// The cost centres and the bookkeeping accounts are the two lists in this file that ask for the
// search.
const DialogTemplate kKassaListe = MasterListTemplate(IDD_KASSA_LISTE, "Krankenkassen-Stamm bearbeiten", false);

// clang-format off
const DialogTemplate kKassa{IDD_KASSA, "Krankenkasse bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "Straße:",       kLabel,     0, 0, 0, 0},
    {1024,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "PLZ/Ort:",      kLabel,     0, 0, 0, 0},
    {1137,     "Edit",            "",              kEdit,      0, 0, 30, 0},
    {1026,     "Edit",            "",              kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "Bez. KS:",      kLabel,     0, 0, 0, 0},
    {1691,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {1715,     "Button",          "ausgereiht",    kCheck,     0, 0, 0, 0},
    {1028,     "SysTabControl32", "",              kTab,       0, 0, 320, 0},
    {IDOK,     "Button",          "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",    kButton,    0, 0, 0, 0},
}};

// The order of the rows forms the radio group. 1066 opens it with WS_GROUP and 1067 joins it
// without, so checking one clears the other; WS_GROUP on the edit 1473 closes it again. A third
// choice belongs directly after 1067 with kRadio. With kRadioFirst it would open a second group,
// and two buttons could be checked at the same time. Only the first button carries the tab stop.
const DialogTemplate kKassaParameter{IDD_KASSA_PARAMETER, "Abrechnungsparameter", kPage, 0, 0, {
    {kNoId, "Button", "Abrechnungsverfahren",     kFrame,      0, 0, 0, 0},
    {1066,  "Button", "Selbstabrechner",          kRadioFirst, 0, 0, 0, 0},
    {1067,  "Button", "Vorschreibeverfahren",     kRadio,      0, 0, 0, 0},
    {kNoId, "Static", "Kassen-Nr. für Export:",   kLabel,      0, 0, 0, 0, LAYOUT_ENDGROUP},
    {1473,  "Edit",   "",                         kEdit | WS_GROUP, 0, 0, 20, 0},
}};

// A page inside the fund dialog that uses the same ids for the list and its commands as the master
// lists do. Unlike there, \"&Bearbeiten\" is a plain button here, because the dialog around the
// page already has \"&Ok\" as its default and a dialog should have only one. The page has no
// closing button either. kList allows one selected row and keeps it visible when the focus moves
// to a button, so the user still sees which row a command will hit.
const DialogTemplate kKassaDGKonten{IDD_KASSA_DGKONTEN, "Beitragskontonummer", kPage, 0, 0, {
    {1040,  "SysListView32", "",             kList,      0, 0, 0, 80},
    {1027,  "Button",        "&Neu",         kButton,    0, 0, 0, 0},
    {1128,  "Button",        "&Bearbeiten",  kButton,    0, 0, 0, 0},
    {1032,  "Button",        "&Löschen",     kButton,    0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kKassaBank = BankPage(IDD_KASSA_BANK, "Bank", "Bank:");

// clang-format off
const DialogTemplate kKassaFIBU{IDD_KASSA_FIBU, "FIBU", kPage, 0, 0, {
    {kNoId, "Static",   "Verr.-Konto SV:",      kLabel, 0, 0, 0, 0},
    {1466,  "ComboBox", "",                     kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "VK Service-Entgelt:",  kLabel, 0, 0, 0, 0},
    {2009,  "ComboBox", "",                     kCombo, 0, 0, 0, 0},
}};

// The dialog for a single row of the list page above, despite the nearly equal name. It is a popup
// with its own \"&Ok\" and \"&Abbrechen\", not a page. The ids 1015 and 1715 occur in the fund
// dialog as well; that causes no clash, since an id has to be unique only within its own dialog
// window, and a lookup starts from the window it is given.
const DialogTemplate kKassaDGKonto{IDD_KASSA_DGKONTO, "Beitragskontonummer bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Bezeichnung:",          kLabel,     0, 0, 0, 0},
    {1015,     "Edit",   "",                      kEdit,      0, 0, 0, 0},
    {kNoId,    "Static", "Beitragskontonummer:",  kLabel,     0, 0, 0, 0},
    {1063,     "Edit",   "",                      kEdit,      0, 0, 0, 0},
    {1715,     "Button", "ausgereiht",            kCheck,     0, 0, 0, 0},
    {IDOK,     "Button", "&Ok",                   kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",            kButton,    0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kGemeindeListe = MasterListTemplate(IDD_GEMEINDE_LISTE, "Gemeinde-Stamm bearbeiten", false);

// clang-format off
const DialogTemplate kGemeinde{IDD_GEMEINDE, "Gemeinde bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Bezeichnung:",          kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",                      kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "Straße:",               kLabel,     0, 0, 0, 0},
    {1024,     "Edit",            "",                      kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "PLZ/Ort:",              kLabel,     0, 0, 0, 0},
    {1137,     "Edit",            "",                      kEdit,      0, 0, 30, 0},
    {1026,     "Edit",            "",                      kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static",          "Bundesland:",           kLabel,     0, 0, 0, 0},
    {1241,     "ComboBox",        "",                      kCombo,     0, 0, 0, 0},
    {kNoId,    "Static",          "Gemeindekennziffer:",   kLabel,     0, 0, 0, 0},
    {2053,     "Edit",            "",                      kEdit,      0, 0, 40, 0},
    {2056,     "Button",          "...",                   kButton,    0, 0, 0, 0},
    {kNoId,    "Static",          "Politische Gemeinde:",  kLabel,     0, 0, 0, 0},
    {2206,     "Edit",            "",                      kEdit,      0, 0, 0, 0},
    {2057,     "Button",          "Kommunalsteuer-Erklärung an diese Gemeinde melden", kCheck, 0, 0, 0, 0},
    {1715,     "Button",          "ausgereiht",            kCheck,     0, 0, 0, 0},
    {1028,     "SysTabControl32", "",                      kTab,       0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",                   kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",            kButton,    0, 0, 0, 0},
}};

// Four of the five rows are label and edit pairs. The last one is a static control that starts
// without text, yet has an id, 2296, where the other labels use kNoId. The id lets code find this
// one control and write to it; the labels with kNoId share the value 0xFFFF and cannot be told
// apart that way. It also states its size, 220 by 10, which must leave enough room for any text
// put there.
const DialogTemplate kGemeindeAllg{IDD_GEMEINDE_ALLG, "Allgemein", kPage, 0, 0, {
    {kNoId, "Static", "Gemeinde-Konto-Nr.:",  kLabel, 0, 0, 0, 0},
    {1336,  "Edit",   "",                     kEdit,  0, 0, 0, 0},
    {kNoId, "Static", "Konto-Nr. UBahnSt.:",  kLabel, 0, 0, 0, 0},
    {1996,  "Edit",   "",                     kEdit,  0, 0, 0, 0},
    {2296,  "Static", "",                     kLabel, 0, 0, 220, 10},
}};
// clang-format on

const DialogTemplate kGemeindeBank = BankPage(IDD_GEMEINDE_BANK, "Bankverbindung", "Bank:");

// clang-format off
const DialogTemplate kGemeindeFIBU{IDD_GEMEINDE_FIBU, "FIBU", kPage, 0, 0, {
    {kNoId, "Static",   "Verr.-Kto KommSt:",    kLabel, 0, 0, 0, 0},
    {1406,  "ComboBox", "",                     kCombo, 0, 0, 0, 0},
    {kNoId, "Static",   "Verr.-Kto U-BahnSt:",  kLabel, 0, 0, 0, 0},
    {1405,  "ComboBox", "",                     kCombo, 0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kGewerkschaftListe =
    MasterListTemplate(IDD_GEWERKSCHAFT_LISTE, "Gewerkschaft-Stamm bearbeiten", false);

// clang-format off
const DialogTemplate kGewerkschaft{IDD_GEWERKSCHAFT, "Gewerkschaft bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static",          "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "Straße:",       kLabel,     0, 0, 0, 0},
    {1024,     "Edit",            "",              kEdit,      0, 0, 0, 0},
    {kNoId,    "Static",          "PLZ/Ort:",      kLabel,     0, 0, 0, 0},
    {1137,     "Edit",            "",              kEdit,      0, 0, 30, 0},
    {1026,     "Edit",            "",              kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {1715,     "Button",          "ausgereiht",    kCheck,     0, 0, 0, 0},
    {1028,     "SysTabControl32", "",              kTab,       0, 0, 0, 0},
    {IDOK,     "Button",          "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button",          "&Abbrechen",    kButton,    0, 0, 0, 0},
}};

// The edits use plain kEdit, without ES_NUMBER, so the percentage and the maximum amount accept
// any characters, including a decimal comma; the template itself enforces neither a number nor a
// range. The widths 40 and 60 are no length limits either, because ES_AUTOHSCROLL scrolls longer
// input sideways. Rows are also the tab order, so a new field goes in as a label followed directly
// by its edit, at the place where the user should reach it.
const DialogTemplate kGewerkschaftParameter{IDD_GEWERKSCHAFT_PARAMETER, "Abrechnungsparameter", kPage, 0, 0, {
    {kNoId, "Static", "Gewerkschaftsbeitrag (in %):",  kLabel, 0, 0, 0, 0},
    {1308,  "Edit",   "",                              kEdit,  0, 0, 40, 0},
    {kNoId, "Static", "Höchstbetrag:",                 kLabel, 0, 0, 0, 0},
    {1468,  "Edit",   "",                              kEdit,  0, 0, 60, 0},
    {kNoId, "Static", "Beitragskontonummer:",          kLabel, 0, 0, 0, 0},
    {4147,  "Edit",   "",                              kEdit,  0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kGewerkschaftBank = BankPage(IDD_GEWERKSCHAFT_BANK, "Bankverbindung", "Empfänger:");

// clang-format off
const DialogTemplate kGewerkschaftFIBU{IDD_GEWERKSCHAFT_FIBU, "FIBU", kPage, 0, 0, {
    {kNoId, "Static",   "Verr.-Konto:",  kLabel, 0, 0, 0, 0},
    {1404,  "ComboBox", "",              kCombo, 0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kBankKontoListe = MasterListTemplate(IDD_BANKKONTO_LISTE, "Bankkonten-Stamm bearbeiten", false);

// clang-format off
const DialogTemplate kBankKonto{IDD_BANKKONTO, "Bankkonten bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Button", "Bank",          kFrame,     0, 0, 0, 0},
    {kNoId,    "Static", "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",   "",              kEdit,      0, 0, 150, 0},
    {kNoId,    "Static", "Straße:",       kLabel,     0, 0, 0, 0},
    {1024,     "Edit",   "",              kEdit,      0, 0, 0, 0},
    {kNoId,    "Static", "PLZ/Ort:",      kLabel,     0, 0, 0, 0},
    {1137,     "Edit",   "",              kEdit,      0, 0, 30, 0},
    {1026,     "Edit",   "",              kEdit,      0, 0, 0, 0, LAYOUT_SAMEROW},
    {kNoId,    "Static", "BLZ:",          kLabel,     0, 0, 0, 0},
    {1013,     "Edit",   "",              kEdit,      0, 0, 30, 0},
    {kNoId,    "Static", "BIC:",          kLabel,     0, 0, 0, 0},
    {4015,     "Edit",   "",              kEdit,      0, 0, 60, 0},
    {kNoId,    "Static", "EDI-Kennung:",  kLabel,     0, 0, 0, 0},
    {1774,     "Edit",   "",              kEdit,      0, 0, 60, 0},
    {1837,     "Button", "...",           kButton,    0, 0, 0, 0},
    {kNoId,    "Button", "Konto",         kFrame,     0, 0, 0, 0},
    {kNoId,    "Static", "Nummer:",       kLabel,     0, 0, 0, 0},
    {1029,     "Edit",   "",              kEdit,      0, 0, 70, 0},
    {kNoId,    "Static", "IBAN:",         kLabel,     0, 0, 0, 0},
    {4016,     "Edit",   "",              kEdit,      0, 0, 130, 0},
    {kNoId,    "Button", "Absender",      kFrame,     0, 0, 0, 0},
    {kNoId,    "Static", "EDI-Kennung:",  kLabel,     0, 0, 0, 0},
    {1775,     "Edit",   "",              kEdit,      0, 0, 50, 0},
    {1715,     "Button", "ausgereiht",    kCheck,     0, 0, 0, 0, LAYOUT_ENDGROUP},
    {IDOK,     "Button", "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",    kButton,    0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kKostenstelleListe =
    MasterListTemplate(IDD_KOSTENSTELLE_LISTE, "Kostenstellen-Stamm bearbeiten", true);

// clang-format off
const DialogTemplate kKostenstelle{IDD_KOSTENSTELLE, "Kostenstelle bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Nummer:",       kLabel,     0, 0, 0, 0},
    {1048,     "Edit",   "",              kEdit,      0, 0, 50, 0},
    {kNoId,    "Static", "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",   "",              kEdit,      0, 0, 150, 0},
    {1715,     "Button", "ausgereiht",    kCheck,     0, 0, 0, 0},
    {IDOK,     "Button", "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",    kButton,    0, 0, 0, 0},
}};
// clang-format on

const DialogTemplate kFIBUKontoListe = [] {
    // The template has to be changed after it is built, while the constant itself stays const. The
    // lambda, called on the spot, allows both: it works on a local copy and only the finished
    // result becomes kFIBUKontoListe. Passing true matters for the next step as well, because the
    // index used there counts the two search rows.
    DialogTemplate tmpl = MasterListTemplate(IDD_FIBUKONTO_LISTE, "FIBU-Konten-Stamm bearbeiten", true);
    // With search, the rows are the label at 0, the edit 1721 at 1, the list 1040 at 2 and the
    // check box 1715 at 3, so this removes the check box. The index depends on both the argument
    // above and the row order in MasterListTemplate. Without the search rows, index 3 would be the
    // button 1128, and the list would lose its edit command while keeping the check box. A row
    // inserted before the check box would shift the target too.
    tmpl.items.erase(tmpl.items.begin() + 3);  // no retired accounts
    // Seven of the eight rows are left: search label and edit, list, three commands and the close
    // button. The record dialog kFIBUKonto matches this, as it has no check box 1715 either,
    // unlike the record dialogs of the other tables here.
    return tmpl;
}();

// clang-format off
const DialogTemplate kFIBUKonto{IDD_FIBUKONTO, "FIBU-Konto bearbeiten", kDialog, 0, 0, {
    {kNoId,    "Static", "Nummer:",       kLabel,     0, 0, 0, 0},
    {1048,     "Edit",   "",              kEdit,      0, 0, 50, 0},
    {kNoId,    "Static", "Bezeichnung:",  kLabel,     0, 0, 0, 0},
    {1015,     "Edit",   "",              kEdit,      0, 0, 150, 0},
    {IDOK,     "Button", "&Ok",           kDefButton, 0, 0, 0, 0},
    {IDCANCEL, "Button", "&Abbrechen",    kButton,    0, 0, 0, 0},
}};
// clang-format on

}  // namespace

// The only way out of this file for the templates: they sit in an unnamed namespace, so no other
// file can name them. RegisterMasterTemplates calls this together with the other folders. The list
// templates are filled at run time during static initialisation, and C++ does not fix the order of
// that between files. The call therefore belongs in normal program flow, not in the initialiser of
// a global object elsewhere, which might run while the templates are still empty.
void RegisterAccountTemplates()
{
    // Passes addresses, not copies. The templates are constants at namespace scope, so the
    // addresses stay valid until the program ends; a template built as a local variable could not
    // be handed over this way. The list follows the order of the definitions and names all 23 of
    // them. A new template needs its entry here as well: if it is forgotten, the file still
    // compiles, but the template is not registered by this call.
    RegisterDialogTemplates({&kKassaListe,
                             &kKassa,
                             &kKassaParameter,
                             &kKassaDGKonten,
                             &kKassaBank,
                             &kKassaFIBU,
                             &kKassaDGKonto,
                             &kGemeindeListe,
                             &kGemeinde,
                             &kGemeindeAllg,
                             &kGemeindeBank,
                             &kGemeindeFIBU,
                             &kGewerkschaftListe,
                             &kGewerkschaft,
                             &kGewerkschaftParameter,
                             &kGewerkschaftBank,
                             &kGewerkschaftFIBU,
                             &kBankKontoListe,
                             &kBankKonto,
                             &kKostenstelleListe,
                             &kKostenstelle,
                             &kFIBUKontoListe,
                             &kFIBUKonto});
}
