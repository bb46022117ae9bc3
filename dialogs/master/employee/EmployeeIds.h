// The ids of the employee dialogs: their templates (the ids of the records
// and pages they show) and the controls their code and their tests touch,
// each named after the field it shows or the text it carries. The tables and
// queries they read have their ids in db/TableIds.h; the record list, the
// search edit, the tab control and the list buttons every data dialog shares
// in forms/WndDBExt.h.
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
    IDD_MELDUNG_REFERENZ = 401,    // references of sent messages
};

// ---- controls ----------------------------------------------------------------------
enum : UINT {
    // record dialog 170
    IDC_DN_NR = 1048,             // "Nr.:"
    IDC_DN_NACHNAME = 1138,       // "Nachname:"
    IDC_DN_VORNAME = 1014,        // "Vorname:"
    IDC_DN_TITEL_VORNE = 1841,    // "Titel (vor/nach):", the title before the name
    IDC_DN_TITEL_HINTEN = 1842,   // the title after the name
    IDC_DN_GEBURTSDATUM = 1139,   // "Geburtsdatum:"
    IDC_DN_BERUF = 1018,          // "Beruf:"
    IDC_DN_BETRIEB = 1101,        // "Betrieb:" (list)
    IDC_DN_BETRIEB_EDIT = 1717,   // "*": edits the establishment chosen
    IDC_DN_GEMEINDE = 2209,       // "Gemeinde:" of the workplace (list)
    IDC_DN_GEMEINDE_EDIT = 1716,  // "*": edits the municipality chosen
    IDC_DN_AUSGEREIHT = 1715,     // "ausgereiht" (also the list's check box)
    // list 169
    IDC_DN_SORTIERUNG = 2098,  // "Sortierung" of the list
    // references 401
    IDC_MARK_ALL = 1987,   // "Alle"
    IDC_MARK_NONE = 1988,  // "Keine"
    // page 171
    IDC_DN_STRASSE = 1024,           // "Str./Nr./St.Tür:", the street
    IDC_DN_HAUSNUMMER = 4201,        // the house number
    IDC_DN_STOCKTUER = 4202,         // the staircase, floor and door
    IDC_DN_LAND = 1487,              // "Land/PLZ/Ort:", the country code
    IDC_DN_PLZ = 1137,               // the postcode
    IDC_DN_ORT = 1026,               // the town
    IDC_DN_STAAT = 1146,             // "Staatsangehörigkeit:" (list)
    IDC_DN_TELEFON1 = 1687,          // "Telefon 1:"
    IDC_DN_TELEFON2 = 1685,          // "Telefon 2:"
    IDC_DN_TELEFON3 = 1686,          // "Telefon 3:"
    IDC_DN_EMAIL = 1788,             // "E-Mail:"
    IDC_DN_GESCHLECHT_FIRST = 1050,  // radio "männlich", the first of the sex
    IDC_DN_WEIBLICH = 1051,          // radio "weiblich"
    IDC_DN_DIVERS = 1052,            // radio "divers"
    IDC_DN_OFFEN = 1053,             // radio "offen"
    IDC_DN_INTER = 1054,             // radio "inter"
    IDC_DN_GESCHLECHT_LAST = 1055,   // radio "keine Angabe", the last of the sex
    IDC_DN_BEHINDERT = 1688,         // "behindert zu"
    IDC_DN_BEHINDERT_SATZ = 1689,    // the degree of disability
    IDC_DN_PENSIONSSTICHTAG = 2402,  // "Pensionsstichtag:"
    // page 175
    IDC_DN_WOCHENSTUNDEN = 1021,       // "Wochenstunden:"
    IDC_DN_UESTTEILER = 1132,          // "ÜSt.-Teiler:"
    IDC_DN_MONATSTEILER = 1136,        // "Monatsteiler:"
    IDC_DN_TAGESTEILER = 1134,         // "Tagesteiler:"
    IDC_DN_TEILZEIT = 1858,            // "teilzeitbeschäftigt"
    IDC_DN_MONATSENTGELT = 1130,       // "Monatsentgelt:"
    IDC_DN_STUNDENENTGELT = 1143,      // "Stundenentgelt:"
    IDC_DN_AUTOABRECHNUNG = 1335,      // "automatisch abrechnen"
    IDC_DN_FALLWEISE_ANZEIGEN = 2265,  // "in Fallweise Beschäftigung- Verwaltung anzeigen"
    IDC_DN_SCHNITT1 = 1158,            // "Schnitt 1:"
    IDC_DN_SCHNITT2 = 1159,            // "Schnitt 2:"
    IDC_DN_SCHNITT3 = 1160,            // "Schnitt 3:"
    IDC_DN_SCHNITT4 = 1692,            // "Schnitt 4:"
    IDC_DN_AUSZAHLUNGSTAG = 2191,      // "Anderer Tag:" of the payment
    IDC_DN_MONATSLETZTER = 2192,       // "Monatsletzter" as the day of the payment
    // page 176 (and the calculation basis's page 143, which the same class shows)
    IDC_DN_KASSADGKONTO = 1723,           // "Krankenkasse:", the contribution account (list)
    IDC_DN_KASSATYP = 1066,               // the insurer's kind (page 143)
    IDC_DN_KASSATYP_BUTTON = 1067,        // the button beside the insurer's kind (page 143)
    IDC_DN_DIENSTVERH = 1113,             // "Dienstverhältnis:", the employment kind (list)
    IDC_DN_SVGRUPPE = 2294,               // "Gruppe:", the contribution group (list)
    IDC_DN_ZWEITE_GRUPPE = 1111,          // the record's own contribution group (page 143)
    IDC_DN_BESCHAEFTIGUNGSGRUPPE = 4198,  // "Gruppe:", the employment group (list)
    IDC_DN_SVNR = 1114,                   // "SV-Nr.:"
    IDC_DN_SCHWERARBEIT = 2217,           // "Schwerarbeit:" (list)
    IDC_DN_SZANSPRUCH = 1879,             // "Dienstverhältnis mit Sonderzahlungsanspruch"
    IDC_DN_ECARD = 2007,                  // "E-Card Gebühr verrechnen"
    IDC_DN_ARBEITSUEBERLASSUNG = 2400,    // "Arbeitskräfteüberlassung"
    IDC_DN_ARBEITER = 1372,               // radio "Arbeiter", the first of the worker kind
    IDC_DN_ANGESTELLTER = 1373,           // radio "Angestellter"
    IDC_DN_ANGESTELLTER_LAST = 1374,      // the last radio of the worker kind (page 143)
    IDC_DN_LEHRLING_KEIN = 2420,          // radio "Kein" apprentice, the first of the apprentice years
    IDC_DN_LEHRLING_1 = 2421,             // radio "1. Lehrjahr"
    IDC_DN_LEHRLING_2 = 2422,             // radio "2. Lehrjahr"
    IDC_DN_LEHRLING_3 = 2423,             // radio "3. Lehrjahr"
    IDC_DN_LEHRLING_LETZTES = 2424,       // radio "Letztes Lehrjahr"
    IDC_DN_LEHRLING_AB2016 = 2425,        // radio "Lehrzeitbeginn ab 2016"
    IDC_DN_PAUSCHALIERTE_DGA = 2295,      // "Pauschalierte Dienstgeberabgabe"
    IDC_DN_PAUSCHALIERTE_DGA_ABR = 4219,  // its box on the calculation basis (page 143)
    IDC_DN_BONUS = 1301,                  // "Bonus"
    IDC_DN_GESCHAEFTSFUEHRER = 1337,      // "Geschäftsführer"
    IDC_DN_MVPFLICHTIG = 1851,            // "BV-pflichtig"
    IDC_DN_PVHALB = 4181,                 // "PV Halb. § 51 Abs. 7"
    IDC_DN_AVENTFALL = 4225,              // "Entfall AV § 22 Abs. 1"
    IDC_DN_PVENTFALLDNA = 4277,           // "PV Entfall DNA § 54b Abs. 1"
    IDC_DN_AK = 1076,                     // "Arbeiterkammerumlage (AK)"
    IDC_DN_WF = 1095,                     // "Wohnbauförderungsbeitrag (WF)"
    IDC_DN_LK = 1080,                     // "Landarbeiterkammerumlage (LK)"
    IDC_DN_SW = 1097,                     // "Schlechtwetterentschädigungsb. (SW)"
    IDC_DN_IE = 1099,                     // "Insolvenz-Entgeltsicherungszuschlag (IE)"
    IDC_DN_NB = 1100,                     // "Nachtschwerarbeitsbeitrag (NB)"
    IDC_DN_AKU = 1734,                    // "Ärzte-KU Min/Max/%"
    IDC_DN_AKU_MIN = 4186,                // its minimum
    IDC_DN_AKU_MAX = 4187,                // its maximum
    IDC_DN_AKU_PROZENT = 4188,            // its rate
    IDC_DN_WFF = 1738,                    // "Wohlfahrtfonds (w.o.)"
    IDC_DN_WFF_MIN = 4189,                // its minimum
    IDC_DN_WFF_MAX = 4190,                // its maximum
    IDC_DN_WFF_PROZENT = 4191,            // its rate
    // page 177 (and the calculation basis's page 144, which the same class shows)
    IDC_DN_LSTTYP = 1371,                  // "LSt-Berechnung:" (list)
    IDC_DN_PENDLERPAUSCHALE = 1129,        // "Pendlerpauschale:" (list)
    IDC_DN_PENDLER_AUSMASS = 2366,         // "Ausmaß:" of the commuter allowance (list)
    IDC_DN_PENDLEREUROKM = 2371,           // "Pendlereuro (km):"
    IDC_DN_FANR = 1070,                    // "FA-/Steuer-Nr:", the tax office's number
    IDC_DN_FASTEUERNR = 1044,              // the tax number at the office
    IDC_DN_FREIBETRAG = 1144,              // "Freibetrag:"
    IDC_DN_NEUGRUENDUNGZEITRAUM = 2264,    // "Zeitraum Neugründung:" (list)
    IDC_DN_LANDARBEITERFREIBETRAG = 2258,  // "Landarbeiterfreibetrag"
    IDC_DN_NUTZUNGWERKVERKEHR = 2372,      // "Nutzung Werkverkehr"
    IDC_DN_NUTZUNGFIRMENKFZ = 2373,        // "Nutzung Firmen-KFZ"
    IDC_DN_ABSETZ_KEIN = 1035,             // radio "Kein" tax credit, the first of the tax credits
    IDC_DN_ALLEINVERDIENER = 1036,         // radio "Alleinverdiener"
    IDC_DN_ABSETZ_ALLEINERZIEHER = 1037,   // radio "Alleinerzieher"
    IDC_DN_ANZAHLKINDER = 1973,            // "Anzahl der Kinder:"
    IDC_DN_GATTE_LABEL = 1470,             // the text "Gatte/Kind:"
    IDC_DN_GATTE = 2214,                   // the spouse or child of the tax credit (list)
    IDC_DN_DB = 1746,                      // "Dienstgeberbeitrag"
    IDC_DN_DZ = 1069,                      // "Zuschlag zum Dienstgeberbeitrag"
    IDC_DN_DZ_REDUZIERT = 2410,            // "Reduzierter DZ (20 % der BMGL)"
    IDC_DN_KOMMST = 1025,                  // "Kommunalsteuer"
    IDC_DN_UBAHNST = 1150,                 // "U-Bahnsteuer"
    IDC_DN_UBAHNST_GRUND = 1702,           // "U-BahnSt befreit, weil", the reason
    IDC_DN_GEWERKSCHAFT = 1469,            // "Gewerkschaft:" (list)
    IDC_DN_GEWERKSCHAFT_EDIT = 1719,       // "*": edits the union chosen
    IDC_DN_GWBFIX = 1680,                  // "Fixbetrag:" of the union fee
    IDC_DN_GWBFIXBETRAG = 1682,            // the union fee's fixed amount
    IDC_DN_BRU = 1309,                     // "Betriebsratsumlage:"
    IDC_DN_BRUFIX = 1679,                  // "Fixbetrag:" of the works-council levy
    IDC_DN_BRUFIXBETRAG = 1683,            // the works-council levy's fixed amount
    IDC_DN_ABR_BRU = 1311,                 // the establishment's levy rate (page 144)
    IDC_DN_ABR_BRU2 = 1677,                // the levy's maximum (page 144)
    // page 178
    IDC_DN_BANKKONTO = 1102,             // "Konto:", the paying account (list)
    IDC_DN_BANKKONTO_EDIT = 1720,        // "*": edits the account chosen
    IDC_DN_BANK = 1031,                  // "Bezeichnung:" of the recipient's bank
    IDC_DN_UEBERWEISUNG_INLAND = 4020,   // radio "Inlands-Kto-Nr.:", the first of the transfer kinds
    IDC_DN_UEBERWEISUNG_SEPA = 4021,     // radio "SEPA-IBAN:"
    IDC_DN_UEBERWEISUNG_AUSLAND = 4022,  // radio "Auslands-IBAN:"
    IDC_DN_KONTONR = 1029,               // "Kto-Nr.:"
    IDC_DN_BLZ = 1013,                   // "BLZ:"
    IDC_DN_SEPAIBAN = 2216,              // "IBAN:"
    IDC_DN_SEPABIC = 2219,               // "BIC:"
    IDC_DN_IBAN = 2222,                  // "IBAN (Ausland):"
    IDC_DN_SWIFTCODE = 2220,             // "SWIFT-Code (BIC):"
    IDC_DN_ISOCODE = 2221,               // "ISO-Code:" (list)
    // page 172
    IDC_DN_BEMERKUNG_ALLG = 1378,  // the general remark
    IDC_DN_BEMERKUNG = 1030,       // the remark of the list's line
    // page 181
    IDC_DN_VDBMGLJ6 = 1484,       // "Brutto ohne SZ (BMGL J6):"
    IDC_DN_VDLSTMONATE = 1678,    // "LSt-Monate:"
    IDC_DN_VDBRUTTOSVSZ = 1620,   // "Brutto SZ SV-pflichtig:"
    IDC_DN_VDBRUTTOLSTSZ = 1621,  // "Brutto SZ LSt-pflichtig (§ 67/1):"
    IDC_DN_VD67_1FREI = 1306,     // "verbrauchter Freibetrag § 67/1:"
    IDC_DN_VDJ6 = 1305,           // "Jahressechstel:"
    // page 174 and the share dialog 215
    IDC_DN_AUTOMKOSTENSTELLEN = 2208,    // "Kostenstellen automatisch anteilsmäßig aus den Lohnarten übernehmen"
    IDC_KOSTANTEIL_KOSTENSTELLE = 1602,  // "Kostenstelle:" (list)
    IDC_KOSTANTEIL_SATZ = 1603,          // "Anteil:"
    // page 257
    IDC_DN_ABFMONATSENTGELT = 1727,    // "letztes laufendes Monatsentgelt:"
    IDC_DN_ABFSONDERZAHLUNG = 1728,    // "+ aliquote regelmäßige Sonderzahlungen:"
    IDC_DN_ABFPROVISION = 1729,        // "+ durchschnittliche regelmäßige Provisionen, Leistungsprämien, Zulagen:"
    IDC_DN_ABFUEBERSTUNDEN = 1730,     // "+ regelmäßig geleistete Überstunden, Überstundenpauschale:"
    IDC_DN_ABFSACHBEZUEGE = 1731,      // "+ regelmäßige Sachbezüge:"
    IDC_DN_ABFSCHNITT = 1732,          // "durchschnittliches Monatsentgelt:" (a text)
    IDC_DN_ABFBERECHTIGTAB = 1733,     // "abfertigungsberechtigt ab:"
    IDC_DN_ABFWEITERBERECHNEN = 1877,  // "Abfertigung bei Austritt des Dienstnehmers weiterhin berechnen"
    // page 333
    IDC_DN_REFERENZVSNRANF = 4200,   // "VSNr-Anforderung:", the reference of the request
    IDC_DN_REFERENZ_WAEHLEN = 4204,  // "...": chooses the reference
    IDC_DN_COV19KURZARBEIT = 4232,   // "Kurzarbeit aktiv"
    IDC_DN_COV19BEGINN = 4236,       // "Beginn Kurzarbeit:"
    IDC_DN_COV19BMGLSV = 4237,       // "SV-Beitragsgrundlage vor Kurzarbeit:"
    IDC_DN_COV19BMGLBV = 4238,       // "BV-Beitragsgrundlage vor Kurzarbeit:"
    IDC_DN_COV19BRUTTOBASIS = 4239,  // "Bruttobasis vor Kurzarbeit:"
};
