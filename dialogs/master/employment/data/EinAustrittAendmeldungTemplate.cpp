// Template 263: page "Änderungsm." of the entry/exit record (change
// registration): the reduced change registration from 2019, the change
// flags up to the end of 2018 and the unpaid leave.
#include "dialogs/master/employment/EmploymentIds.h"
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

// Two kNewColumn entries divide the page into three columns: dates, flags from 2019 and unpaid
// leave; then the flags up to 2018; then a group without caption that carries those flags on. The
// flags are check boxes, not radio buttons, so several changes can be marked at once. Two of them
// take a value from the edit field on their row, "Beitragsgruppe von" and "Prüfung am"; since
// kSameRow places a control beside the one before it, no entry may come between such a pair. The
// same holds for "Felder leeren", which stands on the row of the two change dates.
const DialogTemplate g_EinAustrittAendmeldungTemplate{IDD_EA_AENDMELDUNG, "Änderungsm.", kPage, 0, 0, {
    {0xFFFF,                            "Static", "Änderung ab:",               kLabel,  0, 0, 0,  0},
    {IDC_EA_AENDERUNG,                  "Edit",   "",                           kEdit,   0, 0, 44, 0},
    {0xFFFF,                            "Static", "Änderung bis (optional):",   kLabel,  0, 0, 0,  0, kSameRow},
    {IDC_EA_AENDERUNGBIS,               "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {IDC_EA_FELDER_LEEREN,              "Button", "Felder leeren",              kButton, 0, 0, 0,  0, kSameRow | kInline},
    {0xFFFF,                            "Button", "Änderungsmeldung ab 2019",   kGroup,  0, 0, 0,  0},
    {IDC_EA_RED_BESCHAEFTIGUNGSBEREICH, "Button", "Beschäftigungsbereich",      kCheck,  0, 0, 0,  0},
    {IDC_EA_RED_GERINGFUEGIGKEIT,       "Button", "Geringfügigkeit",            kCheck,  0, 0, 0,  0},
    {IDC_EA_RED_FREIERDIENSTVERTRAG,    "Button", "Freier Dienstvertrag",       kCheck,  0, 0, 0,  0},
    {IDC_EA_RED_BETRIEBLICHEVORSORGE,   "Button", "Betriebliche Vorsorge",      kCheck,  0, 0, 0,  0},
    {0xFFFF,                            "Button", "Unbezahlter Urlaub",         kGroup,  0, 0, 0,  0},
    {0xFFFF,                            "Static", "von",                        kLabel,  0, 0, 0,  0},
    {IDC_EA_UNBURLAUBVON,               "Edit",   "",                           kEdit,   0, 0, 44, 0},
    {0xFFFF,                            "Static", "bis",                        kLabel,  0, 0, 0,  0, kSameRow},
    {IDC_EA_UNBURLAUBBIS,               "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {IDC_EA_UNBURLAUBENDE,              "Button", "Ende des unbezahlten Urlaubs", kCheck, 0, 0, 0, 0},
    {0xFFFF,                            "Button", "Änderungsmeldung bis 2018",  kGroup,  0, 0, 0,  0, kNewColumn},
    {IDC_EA_NAMEAEND,                   "Button", "Name",                       kCheck,  0, 0, 0,  0},
    {IDC_EA_BERUFAEND,                  "Button", "Beruf",                      kCheck,  0, 0, 0,  0},
    {IDC_EA_BESCHAEFTIGUNGSORTAEND,     "Button", "Beschäftigungsort",          kCheck,  0, 0, 0,  0},
    {IDC_EA_ADRESSEAEND,                "Button", "Adresse",                    kCheck,  0, 0, 0,  0},
    {IDC_EA_VOLLVERSICHERUNGAEND,       "Button", "Vollversicherung",           kCheck,  0, 0, 0,  0},
    {IDC_EA_ANGESTELLTERAEND,           "Button", "Angestellter",               kCheck,  0, 0, 0,  0},
    {IDC_EA_LEHRZEITAEND,               "Button", "Lehrzeit",                   kCheck,  0, 0, 0,  0},
    {IDC_EA_SVGRUPPEAEND,               "Button", "Beitragsgruppe von",         kCheck,  0, 0, 0,  0},
    {IDC_EA_SVGRUPPEAENDVON,            "Edit",   "",                           kEdit,   0, 0, 40, 0, kSameRow},
    {IDC_EA_MVAEND,                     "Button", "BV-Beitrag",                 kCheck,  0, 0, 0,  0},
    {IDC_EA_UMLAGENAEND,                "Button", "Umlagen",                    kCheck,  0, 0, 0,  0},
    {IDC_EA_GESETZAEND,                 "Button", "Gesetzliche Grundlage",      kCheck,  0, 0, 0,  0},
    {0xFFFF,                            "Button", "",                           kGroup,  0, 0, 0,  0, kNewColumn},
    {IDC_EA_VERWANDTAEND,               "Button", "Verwandtschaft",             kCheck,  0, 0, 0,  0},
    {IDC_EA_BETEILIGTAEND,              "Button", "Beteiligung",                kCheck,  0, 0, 0,  0},
    {IDC_EA_ENTGELTAEND,                "Button", "Entgelt",                    kCheck,  0, 0, 0,  0},
    {IDC_EA_LEHRJAHRAEND,               "Button", "Lehrjahr",                   kCheck,  0, 0, 0,  0},
    {IDC_EA_LEHRJAHRENDEAEND,           "Button", "Ende des Lehrjahres",        kCheck,  0, 0, 0,  0},
    {IDC_EA_LEHRLINGENDEAEND,           "Button", "Ende der Lehrzeit",          kCheck,  0, 0, 0,  0},
    {IDC_EA_PRUEFUNGAEND,               "Button", "Prüfung am",                 kCheck,  0, 0, 0,  0},
    {IDC_EA_PRUEFUNGAMAEND,             "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {IDC_EA_KUENDIGUNGSENTSCHAEND,      "Button", "Kündigungsentschädigung",    kCheck,  0, 0, 0,  0},
    {IDC_EA_ERSATZLEISTUNGAEND,         "Button", "Ersatzleistung",             kCheck,  0, 0, 0,  0},
}};
