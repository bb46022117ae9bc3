// Template 263: page "Änderungsm." of the entry/exit record (change
// registration): the reduced change registration from 2019, the change
// flags up to the end of 2018 and the unpaid leave.
#include "dialogs/master/employment/EmploymentTemplates.h"

using namespace employee_tmpl;

const DialogTemplate g_EinAustrittAendmeldungTemplate{263, "Änderungsm.", kPage, 0, 0, {
    {0xFFFF, "Static", "Änderung ab:",               kLabel,  0, 0, 0,  0},
    {1599,   "Edit",   "",                           kEdit,   0, 0, 44, 0},
    {0xFFFF, "Static", "Änderung bis (optional):",   kLabel,  0, 0, 0,  0, kSameRow},
    {4203,   "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {2293,   "Button", "Felder leeren",              kButton, 0, 0, 0,  0, kSameRow | kInline},
    {0xFFFF, "Button", "Änderungsmeldung ab 2019",   kGroup,  0, 0, 0,  0},
    {4213,   "Button", "Beschäftigungsbereich",      kCheck,  0, 0, 0,  0},
    {4214,   "Button", "Geringfügigkeit",            kCheck,  0, 0, 0,  0},
    {4215,   "Button", "Freier Dienstvertrag",       kCheck,  0, 0, 0,  0},
    {4216,   "Button", "Betriebliche Vorsorge",      kCheck,  0, 0, 0,  0},
    {0xFFFF, "Button", "Unbezahlter Urlaub",         kGroup,  0, 0, 0,  0},
    {0xFFFF, "Static", "von",                        kLabel,  0, 0, 0,  0},
    {2004,   "Edit",   "",                           kEdit,   0, 0, 44, 0},
    {0xFFFF, "Static", "bis",                        kLabel,  0, 0, 0,  0, kSameRow},
    {2005,   "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {2006,   "Button", "Ende des unbezahlten Urlaubs", kCheck, 0, 0, 0, 0},
    {0xFFFF, "Button", "Änderungsmeldung bis 2018",  kGroup,  0, 0, 0,  0, kNewColumn},
    {1760,   "Button", "Name",                       kCheck,  0, 0, 0,  0},
    {1864,   "Button", "Beruf",                      kCheck,  0, 0, 0,  0},
    {1865,   "Button", "Beschäftigungsort",          kCheck,  0, 0, 0,  0},
    {1761,   "Button", "Adresse",                    kCheck,  0, 0, 0,  0},
    {1763,   "Button", "Vollversicherung",           kCheck,  0, 0, 0,  0},
    {1762,   "Button", "Angestellter",               kCheck,  0, 0, 0,  0},
    {1866,   "Button", "Lehrzeit",                   kCheck,  0, 0, 0,  0},
    {1765,   "Button", "Beitragsgruppe von",         kCheck,  0, 0, 0,  0},
    {1766,   "Edit",   "",                           kEdit,   0, 0, 40, 0, kSameRow},
    {1857,   "Button", "BV-Beitrag",                 kCheck,  0, 0, 0,  0},
    {1867,   "Button", "Umlagen",                    kCheck,  0, 0, 0,  0},
    {1868,   "Button", "Gesetzliche Grundlage",      kCheck,  0, 0, 0,  0},
    {0xFFFF, "Button", "",                           kGroup,  0, 0, 0,  0, kNewColumn},
    {1869,   "Button", "Verwandtschaft",             kCheck,  0, 0, 0,  0},
    {1870,   "Button", "Beteiligung",                kCheck,  0, 0, 0,  0},
    {1759,   "Button", "Entgelt",                    kCheck,  0, 0, 0,  0},
    {1769,   "Button", "Lehrjahr",                   kCheck,  0, 0, 0,  0},
    {1770,   "Button", "Ende des Lehrjahres",        kCheck,  0, 0, 0,  0},
    {1771,   "Button", "Ende der Lehrzeit",          kCheck,  0, 0, 0,  0},
    {1772,   "Button", "Prüfung am",                 kCheck,  0, 0, 0,  0},
    {1773,   "Edit",   "",                           kEdit,   0, 0, 44, 0, kSameRow},
    {1767,   "Button", "Kündigungsentschädigung",    kCheck,  0, 0, 0,  0},
    {1768,   "Button", "Ersatzleistung",             kCheck,  0, 0, 0,  0},
}};
