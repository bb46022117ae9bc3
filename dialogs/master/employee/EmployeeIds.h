// The ids of the employee dialogs: their templates (the ids of the records
// and pages they show) and the controls their code touches. The tables and
// queries they read have their ids in db/TableIds.h.
#pragma once

#include "db/TableIds.h"
#include "platform/base/WinTypes.h"

// ---- templates -------------------------------------------------------------------
enum : WORD {
    IDD_DIENSTNEHMER_LISTE = 169,  // employee list (form record)
    IDD_DIENSTNEHMER = 170,        // employee record dialog
    IDD_DN_ALLG = 171,             // page "Persönliche Daten"
    IDD_DN_BEMERKUNG = 172,        // page "Bemerkung"
    IDD_DN_ANGEHOERIGE = 173,      // page "Angehörige"
    IDD_DN_KORE = 174,             // page "Kostenrechnung"
    IDD_DN_LOEHNE = 175,           // page "Löhne"
    IDD_DN_SV = 176,               // page "Sozialversicherung"
    IDD_DN_ABGABEN = 177,          // page "Abgaben"
    IDD_DN_BANK = 178,             // page "Bank"
    IDD_DN_VORBEZUG = 181,         // page "Vorbezüge/Ruhezeiten"
    IDD_KOSTANTEIL = 215,          // cost-centre share
    IDD_DN_ABFERTIGUNG = 257,      // page "Rückstellungen"
    IDD_DN_SONSTIGES = 333,        // page "Sonstiges"
};

// ---- controls ----------------------------------------------------------------------
enum : UINT {
    // record dialog 170
    IDC_DN_NR = 1048,
    IDC_DN_NACHNAME = 1138,
    IDC_DN_VORNAME = 1014,
    IDC_DN_TITEL_VORNE = 1841,
    IDC_DN_TITEL_HINTEN = 1842,
    IDC_DN_GEBURTSDATUM = 1139,
    IDC_DN_BERUF = 1018,
    IDC_DN_BETRIEB = 1101,
    IDC_DN_BETRIEB_EDIT = 1717,
    IDC_DN_GEMEINDE = 2209,
    IDC_DN_GEMEINDE_EDIT = 1716,
    IDC_DN_AUSGEREIHT = 1715,  // also the list's check box
    // list 169
    IDC_DN_SORTIERUNG = 2098,
    // references 401
    IDC_MARK_ALL = 1987,
    IDC_MARK_NONE = 1988,
    // page 171
    IDC_DN_STRASSE = 1024,
    IDC_DN_HAUSNUMMER = 4201,
    IDC_DN_STOCKTUER = 4202,
    IDC_DN_LAND = 1487,
    IDC_DN_PLZ = 1137,
    IDC_DN_ORT = 1026,
    IDC_DN_STAAT = 1146,
    IDC_DN_TELEFON1 = 1687,
    IDC_DN_TELEFON2 = 1685,
    IDC_DN_TELEFON3 = 1686,
    IDC_DN_EMAIL = 1788,
    IDC_DN_GESCHLECHT_FIRST = 1050,
    IDC_DN_GESCHLECHT_LAST = 1055,
    IDC_DN_BEHINDERT = 1688,
    IDC_DN_BEHINDERT_SATZ = 1689,
    IDC_DN_PENSIONSSTICHTAG = 2402,
    // page 175
    IDC_DN_WOCHENSTUNDEN = 1021,
    IDC_DN_UESTTEILER = 1132,
    IDC_DN_MONATSTEILER = 1136,
    IDC_DN_TAGESTEILER = 1134,
    IDC_DN_TEILZEIT = 1858,
    IDC_DN_MONATSENTGELT = 1130,
    IDC_DN_STUNDENENTGELT = 1143,
    IDC_DN_AUTOABRECHNUNG = 1335,
    IDC_DN_FALLWEISE_ANZEIGEN = 2265,
    IDC_DN_SCHNITT1 = 1158,
    IDC_DN_SCHNITT2 = 1159,
    IDC_DN_SCHNITT3 = 1160,
    IDC_DN_SCHNITT4 = 1692,
    IDC_DN_AUSZAHLUNGSTAG = 2191,
    IDC_DN_MONATSLETZTER = 2192,
    // page 178
    IDC_DN_BANKKONTO = 1102,
    IDC_DN_BANKKONTO_EDIT = 1720,
    IDC_DN_BANK = 1031,
    IDC_DN_UEBERWEISUNG_INLAND = 4020,
    IDC_DN_UEBERWEISUNG_SEPA = 4021,
    IDC_DN_UEBERWEISUNG_AUSLAND = 4022,
    IDC_DN_KONTONR = 1029,
    IDC_DN_BLZ = 1013,
    IDC_DN_SEPAIBAN = 2216,
    IDC_DN_SEPABIC = 2219,
    IDC_DN_IBAN = 2222,
    IDC_DN_SWIFTCODE = 2220,
    IDC_DN_ISOCODE = 2221,
    // page 172
    IDC_DN_BEMERKUNG_ALLG = 1378,
    IDC_DN_BEMERKUNG = 1030,
    // page 181
    IDC_DN_VDBMGLJ6 = 1484,
    IDC_DN_VDLSTMONATE = 1678,
    IDC_DN_VDBRUTTOSVSZ = 1620,
    IDC_DN_VDBRUTTOLSTSZ = 1621,
    IDC_DN_VD67_1FREI = 1306,
    IDC_DN_VDJ6 = 1305,
    // page 174 and the share dialog 215
    IDC_DN_AUTOMKOSTENSTELLEN = 2208,
    IDC_KOSTANTEIL_KOSTENSTELLE = 1602,
    IDC_KOSTANTEIL_SATZ = 1603,
    // page 257
    IDC_DN_ABFMONATSENTGELT = 1727,
    IDC_DN_ABFSONDERZAHLUNG = 1728,
    IDC_DN_ABFPROVISION = 1729,
    IDC_DN_ABFUEBERSTUNDEN = 1730,
    IDC_DN_ABFSACHBEZUEGE = 1731,
    IDC_DN_ABFSCHNITT = 1732,
    IDC_DN_ABFBERECHTIGTAB = 1733,
    IDC_DN_ABFWEITERBERECHNEN = 1877,
    // page 333
    IDC_DN_REFERENZVSNRANF = 4200,
    IDC_DN_REFERENZ_WAEHLEN = 4204,
    IDC_DN_COV19KURZARBEIT = 4232,
    IDC_DN_COV19BEGINN = 4236,
    IDC_DN_COV19BMGLSV = 4237,
    IDC_DN_COV19BMGLBV = 4238,
    IDC_DN_COV19BRUTTOBASIS = 4239,
    // pages of the social-insurance and tax data, which the save check reads
    IDC_DN_KASSADGKONTO = 1723,
    IDC_DN_SVNR = 1114,
    IDC_DN_SVGRUPPE = 2294,
    IDC_DN_BESCHAEFTIGUNGSGRUPPE = 4198,
    IDC_DN_PVENTFALLDNA = 4277,
    IDC_DN_FANR = 1070,
    IDC_DN_LSTTYP = 1371,
    IDC_DN_PENDLER_AUSMASS = 2366,
    IDC_DN_DZ = 1069,
    IDC_DN_DZ_REDUZIERT = 2410,
    IDC_DN_PENDLEREUROKM = 2371,
    IDC_DN_GATTE = 2214,
    IDC_DN_ALLEINVERDIENER = 1036,
    IDC_DN_GWBFIXBETRAG = 1682,
    IDC_DN_BRUFIXBETRAG = 1683,
};
