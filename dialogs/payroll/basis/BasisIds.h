// The ids of the calculation-basis dialog of a payroll record (141), its
// eight pages and the non-wage labour costs (149): the templates and the
// controls their code touches.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_GRUNDLAGEN = 141,
    IDD_GRUNDLAGEN_ALLG = 142,
    IDD_GRUNDLAGEN_SV = 143,
    IDD_GRUNDLAGEN_ABGABEN = 144,
    IDD_GRUNDLAGEN_BANK = 145,
    IDD_GRUNDLAGEN_URLAUBKS = 146,
    IDD_GRUNDLAGEN_VORBEZUG = 147,
    IDD_GRUNDLAGEN_KORE = 148,
    IDD_GRUNDLAGEN_PFAENDUNG = 279,
    IDD_LOHNNEBENKOSTEN = 149,
};

enum : UINT {
    // the dialog
    IDC_GL_NEUKOPIEREN = 1323,
    // 142 "Allgemein"
    IDC_GL_BETRIEB = 1101,
    IDC_GL_GEMEINDE = 2209,
    IDC_GL_MONATSENTGELT = 1130,
    IDC_GL_NEUGRUENDUNG = 1693,
    IDC_GL_STUNDENENTGELT = 1143,
    IDC_GL_UESTTEILER = 1132,
    IDC_GL_MVTAGE = 1852,
    IDC_GL_TETAGE = 1839,
    IDC_GL_MBGMVERRG = 4228,
    IDC_GL_AUFLOESUNGSABGABE = 2401,
    IDC_GL_AUFR_77_4A = 4230,
    IDC_GL_CENT_KEIN = 1474,
    IDC_GL_CENT_LAST = 1478,
    IDC_GL_J6ERHOEHUNG = 4235,
    // 143 "Sozialversicherung"
    IDC_GL_KRANKENKASSE = 1723,
    IDC_GL_DIENSTVERH = 1113,
    IDC_GL_SELBSTABRECHNER = 1066,
    IDC_GL_VORSCHREIBE = 1067,
    IDC_GL_GRUPPE = 2294,
    IDC_GL_VERRGRUPPE = 1111,
    IDC_GL_KURZVEREINBART = 4219,
    IDC_GL_MVPFLICHTIG = 1851,
    IDC_GL_PVHALB = 4181,
    IDC_GL_AVENTFALL = 4225,
    IDC_GL_PVENTFALLDNA = 4277,
    IDC_GL_AUEG = 2400,
    IDC_GL_GERINGF = 1748,
    IDC_GL_GERINGF_MV = 1999,
    // 144 "Abgaben"
    IDC_GL_LSTTYP = 1371,
    IDC_GL_PENDLEREUROKM = 2371,
    IDC_GL_ALLEINVERDIENER = 1036,
    IDC_GL_GATTE = 2214,
    IDC_GL_DZ = 1069,
    IDC_GL_DZ_REDUZIERT = 2410,
    IDC_GL_UBAHNST = 1150,
    IDC_GL_UBAHNST_WOCHEN = 1377,
    IDC_GL_UBAHNST_GRUND = 1702,
    IDC_GL_GEWERKSCHAFT = 1469,
    IDC_GL_GWB = 1472,
    IDC_GL_MAXGWB = 1468,
    IDC_GL_GWBFIX = 1680,  // "Fixbetrag:" of the union dues
    IDC_GL_GWBFIXBETRAG = 1682,
    IDC_GL_BRUAKTIV = 1309,  // "Betriebsratsumlage:"
    IDC_GL_BRU = 1311,
    IDC_GL_MAXBRU = 1677,
    IDC_GL_BRUFIXBETRAG = 1683,
    // 145 "Bank"
    IDC_GL_BANKKONTO = 1102,
    IDC_GL_BANK = 1031,
    IDC_GL_BLZ = 1013,
    IDC_GL_KONTONR = 1029,
    IDC_GL_IBAN = 2222,
    IDC_GL_SWIFTCODE = 2220,
    IDC_GL_ISOCODE = 2221,
    IDC_GL_INLAND = 4020,
    IDC_GL_SEPA = 4021,
    IDC_GL_AUSLAND = 4022,
    // 147 "Vorbezüge/Abfertigung"
    IDC_GL_SCHNITTMONATSENTGELT = 1314,
    IDC_GL_SCHNITTPFLICHTIG = 1315,
    IDC_GL_SUMMELFD12 = 1319,
    IDC_GL_MVANWARTSCHAFT = 1878,
    IDC_GL_SV_NACHZAHLUNG = 1740,
    // 148 "Kostenrechnung"
    IDC_GL_AUTOMKOSTENSTELLEN = 2208,
    IDC_GL_KOST_AUS_LOHNARTEN = 2243,
    // 146 "Urlaub/Krankenstand"
    IDC_GL_URLAUB_STICHTAG = 1079,  // "Stichtag:"
    IDC_GL_URLAUB_LABEL = 1708,
    IDC_GL_KSTAGE_LABEL = 1699,
    // 279 "Pfändung"
    IDC_GL_PF_FREIBETRAG = 2032,
    IDC_GL_PF_FREIBETRAG_UHF = 2034,
    IDC_GL_PF_AUTOM = 2037,
    IDC_GL_PF_MONATE = 2047,
    IDC_GL_PF_UNPFAENDBAR = 2048,
    IDC_GL_PF_UNTERHALT = 2049,
    IDC_GL_PF_NACHZAHLUNG = 2058,
    // 149 non-wage labour costs (the grid's rows are listed in its code)
    IDC_LNK_UBAHN_BMGL = 2287,  // "U-Bahnsteuer": the basis, in weeks
    IDC_LNK_AUFLOESUNG = 2401,  // "Auflösungsabgabe" of the month
    IDC_LNK_SUMME = 2290,       // "Summe Nebenkosten" of the month
    IDC_LNK_AUFR_SUMME = 2291,  // "Summe Nebenkosten" of the retro-calculation share
    IDC_LNK_GESAMT = 2292,      // "Summe Nebenkosten", both together
    IDC_LNK_BRUTTO = 1119,      // "Brutto", in the last column
    IDC_LNK_KOSTEN = 1398,      // "Summe Kosten", in the last column
};
