// The dialog and control ids of the employee administration and of the
// conversions of the employment groups and of the bank accounts, beside the
// form framework's own (search, list, tabs, list buttons).
#pragma once

#include "platform/base/WinTypes.h"

enum : UINT {
    // the administration's list and record dialog and its pages
    IDD_VERWALTUNG_LISTE = 218,
    IDD_VERWALTUNG = 219,
    IDD_VERWALTUNG_URLAUB = 179,        // "Urlaub"
    IDD_VERWALTUNG_KS = 180,            // "Krankenstand"
    IDD_VERWALTUNG_SCHWERARBEIT = 298,  // "Schwerarbeitszeiten"
    // page "Urlaub"
    IDC_URLAUB_STICHTAG = 1079,     // "Stichtag:"
    IDC_URLAUB_ANSPRUCH = 1151,     // "Anspruch:"
    IDC_URLAUB_RESTVJ = 1145,       // "Rest Vorjahr:"
    IDC_URLAUB_VERBRAUCHT = 1142,   // "Verbraucht:"
    IDC_URLAUB_VERFUEGBAR = 1016,   // "Verfügbar:"
    IDC_URLAUB_MONAT_LABEL = 1708,  // "Urlaub <Monat>:"
    IDC_URLAUB_MONAT = 1707,
    IDC_URLAUB_STICHTAG_AKT = 1697,  // "&Stichtag akt."
    // page "Krankenstand"
    IDC_KS_DIENSTBEGINN = 1872,   // "Dienstbeginn:"
    IDC_KS_STICHTAG = 1871,       // "Stichtag:"
    IDC_KS_TAGE = 1303,           // "Tage gesamt:"
    IDC_KS_TAGE_STICHTAG = 1873,  // "Tage seit Stichtag:"
    IDC_KS_MONAT_LABEL = 1699,    // "Tage <Monat>:"
    IDC_KS_MONAT = 1698,
    IDC_KS_STICHTAG_AKT = 1874,  // "&Stichtag akt."
    // page "Schwerarbeitszeiten"
    IDC_SCHWERARBEIT_UEBERNEHMEN = 2218,  // "Übernehmen"

    // the conversions of the employment groups and of the bank accounts
    IDD_MBGM_UMSTELLUNG = 332,      // "mBGM-Umstellung"
    IDD_SEPA_UMSTELLUNG = 323,      // "SEPA-Umstellung"
    IDD_SEPA_BANK = 324,            // "SEPA-Umstellung: Bank auswählen"
    IDD_BV_KORREKTUR = 330,         // the payroll records of the BV correction
    IDC_UMSTELLUNG_ALLE = 1987,     // "Alle"
    IDC_UMSTELLUNG_KEINE = 1988,    // "Keine"
    IDC_MBGM_LANDFORST = 4221,      // "Vorschläge für Land- und Forstwirtschaft"
    IDC_MBGM_AUSGEREIHT = 1715,     // "ausgereiht"
    IDC_MBGM_BEARBEITEN = 1128,     // "DN bearbeiten"
    IDC_MBGM_SPEICHERN = 2358,      // "Speichern"
    IDC_MBGM_KONTROLLLISTE = 4199,  // "Kontrollliste &drucken"
    IDC_SEPA_EXPORT = 1492,         // "Export für Bank"
    IDC_SEPA_IMPORT = 4067,         // "Import von Bank"
    IDC_SEPA_AUTOMATISCH = 2358,    // "autom. umrechnen"
    IDC_SEPA_KONTROLLLISTE = 4068,  // "Kontrollliste &drucken"
    IDC_SEPA_BANK = 4096,           // the bank's account
};
