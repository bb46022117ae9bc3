// The templates of the wage-type dialogs and of the wage-type line dialog:
// their ids and the ids of the controls their code touches.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_LOHNART_LISTE = 228,  // form record and list "Lohnart-Stamm bearbeiten"
    IDD_LOHNART = 229,        // record dialog "Lohnart bearbeiten"
    IDD_LOHNART_SV = 230,
    IDD_LOHNART_LST = 231,
    IDD_LOHNART_BMGL = 232,
    IDD_LOHNART_EINGABE = 233,
    IDD_LOHNART_FIBU = 234,
    IDD_LOHNART_KORE = 235,
    IDD_LOHNART_PFAENDUNG = 280,
    IDD_ABR_LOHNART = 152,   // "Lohnart auswählen": a line of a payroll record
    IDD_AUTO_LOHNART = 159,  // "Automatische Lohnart auswählen": an employee's automatic line
};

enum : UINT {
    // the record dialog
    IDC_LA_NR = 1048,
    IDC_LA_BEZEICHNUNG = 1015,
    IDC_LA_ABZUG = 1118,
    IDC_LA_AUSGEREIHT = 1715,  // "ausgereiht"
    // page 230
    IDC_LA_SV_KEINE = 1103,    // "BMGL Sozialversicherung": "keine"
    IDC_LA_SV_LAUFEND = 1104,  // "laufend"
    IDC_LA_BV_KEINE = 1853,    // "BMGL Betriebliche Vorsorge": "keine"
    IDC_LA_BV_LAUFEND = 1854,  // "laufend"
    // page 231
    IDC_LA_LST_FIRST = 2301,
    IDC_LA_LST_LAST = 2343,
    IDC_LA_LST_LAUFEND = 2302,        // "laufend"
    IDC_LA_LST_SZ = 2303,             // "§ 67/1 (Sonderzahlungen)"
    IDC_LA_LST_UEST_ZUSCHLAG = 2312,  // "§ 68/2 (Überstundenzuschläge)"
    IDC_LA_LST_26Z4 = 2338,           // "§ 26 Z 4 (Reisekostenentschädigungen)"
    IDC_LA_LST_26Z5B = 2339,          // "§ 26 Z 5b (Öffi-Ticket)"
    IDC_LA_LST_26Z7 = 2340,           // "§ 26 Z 7 (Arbeitgeberb. an ausl. Pensionsk.)"
    IDC_LA_LST_26Z9 = 2341,           // "§ 26 Z 9 (Homeoffice-Pauschale)"
    IDC_LA_LST_26 = 2342,             // "§ 26 (sonstige Ziffern)"
    IDC_LA_MONATLICH = 1739,          // "monatlicher Abrechnungszeitraum"
    IDC_LA_GRUNDLOHNART = 2201,
    // page 232
    IDC_LA_BRUTTO = 1119,
    IDC_LA_DB = 1746,              // "DB (Dienstgeberbeitrag)"
    IDC_LA_DZ = 1069,              // "DZ (Zuschlag zum DB)"
    IDC_LA_KOMMST = 1025,          // "Kommunalsteuer"
    IDC_LA_JAHRESSECHSTEL = 1198,  // "Jahressechstel"
    IDC_LA_SCHNITT = 1154,         // "Schnitt"
    IDC_LA_GWB = 1308,             // "Gewerkschaftsbeitrag"
    IDC_LA_BRU = 1309,             // "Betriebsratsumlage"
    IDC_LA_AEKU = 1734,            // "Ärztekammerumlage"
    IDC_LA_UEL = 1992,
    IDC_LA_UELFM = 1993,
    IDC_LA_SZALIQUOT_FIRST = 1741,
    IDC_LA_SZALIQUOT_LAST = 1743,
    IDC_LA_SZALIQUOT_JA = 1742,  // "Ja" between the two
    // page 233
    IDC_LA_BETRAG = 1211,
    IDC_LA_MENGE_SATZ = 1212,
    IDC_LA_BEIDE = 1374,              // "Lohnart möglich bei": "beide"
    IDC_LA_VORZUG = 1297,             // "Vorzugslohnart"
    IDC_LA_AUTOALIQUOT = 1321,        // "automatisch aliquotieren"
    IDC_LA_STANDARD_STUNDE = 1352,    // "Stundenentgelt"
    IDC_LA_STANDARD_SCHNITT2 = 1354,  // "Schnitt 2"
    IDC_LA_STANDARD_FIXWERT = 1357,   // "Fixwert:"
    IDC_LA_STANDARD_FIRST = 1345,
    IDC_LA_STANDARD_LAST = 1359,
    IDC_LA_STANDARD_FIX = 1701,
    IDC_LA_STANDARD_SATZ = 1690,
    // page 234
    IDC_LA_KONTO_ARB = 1155,  // "Konto Arbeiter:"
    IDC_LA_STEUER_FIRST = 1125,
    IDC_LA_STEUER_LAST = 1126,
    IDC_LA_STEUERSATZ = 1127,
    IDC_LA_STEUERKONTO = 1156,
    // page 235
    IDC_LA_ARB_KOST = 1600,
    IDC_LA_ANG_KOST = 1601,
    IDC_LA_ARB_KEINE_KOST = 1626,
    IDC_LA_ANG_KEINE_KOST = 1627,
    // page 280
    IDC_LA_UNPFAENDBAR = 2039,  // "Unpfändbar", the first of the kinds
    IDC_LA_PF_LAUFEND = 2040,   // "Lfd. Bezug"
    // the line dialogs 152 and 159
    IDC_LINE_LOHNART = 1153,
    IDC_LINE_MENGE = 1162,
    IDC_LINE_SATZ = 1207,
    IDC_LINE_BETRAG = 1161,
    IDC_LINE_AUTOALIQUOT = 1321,
    IDC_LINE_BEMERKUNG = 1030,
    IDC_LINE_KOSTENSTELLE = 2241,
    IDC_LINE_SUMMIERT = 2242,
    IDC_LINE_COV19 = 4241,
    IDC_LINE_NETTO = 1163,
    IDC_LINE_STANDARDWERT = 1986,
    IDC_LINE_ALLE_MONATE = 1987,
    IDC_LINE_KEINE_MONATE = 1988,
};

void RegisterWageTypeTemplates();
