// The templates of the wage-type dialogs and of the wage-type line dialog:
// their ids and the ids of the controls their code touches.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_LOHNART_LISTE = 228,       // form record and list "Lohnart-Stamm bearbeiten"
    IDD_LOHNART = 229,             // record dialog "Lohnart bearbeiten"
    IDD_LOHNART_SV = 230,
    IDD_LOHNART_LST = 231,
    IDD_LOHNART_BMGL = 232,
    IDD_LOHNART_EINGABE = 233,
    IDD_LOHNART_FIBU = 234,
    IDD_LOHNART_KORE = 235,
    IDD_LOHNART_PFAENDUNG = 280,
    IDD_ABR_LOHNART = 152,         // "Lohnart auswählen": a line of a payroll record
    IDD_AUTO_LOHNART = 159,        // "Automatische Lohnart auswählen": an employee's automatic line
};

enum : UINT {
    // the record dialog
    IDC_LA_NR = 1048,
    IDC_LA_BEZEICHNUNG = 1015,
    IDC_LA_ABZUG = 1118,
    // page 231
    IDC_LA_LST_FIRST = 2301,
    IDC_LA_LST_LAST = 2343,
    IDC_LA_GRUNDLOHNART = 2201,
    // page 232
    IDC_LA_BRUTTO = 1119,
    IDC_LA_UEL = 1992,
    IDC_LA_UELFM = 1993,
    IDC_LA_SZALIQUOT_FIRST = 1741,
    IDC_LA_SZALIQUOT_LAST = 1743,
    // page 233
    IDC_LA_BETRAG = 1211,
    IDC_LA_MENGE_SATZ = 1212,
    IDC_LA_STANDARD_FIRST = 1345,
    IDC_LA_STANDARD_LAST = 1359,
    IDC_LA_STANDARD_FIX = 1701,
    IDC_LA_STANDARD_SATZ = 1690,
    // page 234
    IDC_LA_STEUER_FIRST = 1125,
    IDC_LA_STEUER_LAST = 1126,
    IDC_LA_STEUERSATZ = 1127,
    IDC_LA_STEUERKONTO = 1156,
    // page 235
    IDC_LA_ARB_KOST = 1600,
    IDC_LA_ANG_KOST = 1601,
    IDC_LA_ARB_KEINE_KOST = 1626,
    IDC_LA_ANG_KEINE_KOST = 1627,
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
