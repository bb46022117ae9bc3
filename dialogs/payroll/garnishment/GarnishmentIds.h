// The dialog, record and control ids of the garnishment dialogs.
#pragma once

#include "platform/base/WinTypes.h"

// The WORD base limits these ids to 65535.
enum : WORD {
    IDD_PFAENDUNG_LISTE = 272,  // the employees (form record)
    IDD_PFAENDUNG_DN = 273,     // one employee's garnishments
    IDD_PFAENDUNG = 275,        // the garnishment record
    // Page 278 also passes this id to FindPage to reach the "Daten" page.
    IDD_PFAENDUNG_DATEN = 277,
    IDD_PFAENDUNG_ABRECHNUNG = 278,
    IDD_PFAENDUNG_DSE1 = 282,
    IDD_PFAENDUNG_DSE2 = 283,
    IDD_PFAENDUNG_GLAEUBIGER = 288,
    IDD_PFAENDUNG_SPESEN_STAMM = 289,
    IDD_PFAENDUNG_SPESEN = 290,
    IDD_PFAENDUNG_FIBU = 292,
    IDD_PFAENDUNG_UEBERSICHT = 293,
    // The one value here without a template in GarnishmentTemplates.h.
    ID_VPFAENDUNGSPESENSUMMEN = 65352,
};

// Grouped by the template that uses them; the numbers follow no order across or within the groups,
// so check the whole list before taking a new one.
enum : UINT {
    // 273
    IDC_PF_SUMME_GESAMT = 2027,
    IDC_PF_SUMME_OFFEN = 2028,
    IDC_PF_SUMME_LAUFEND = 2194,
    IDC_PF_RANG_AKT = 2029,
    // 277
    IDC_PF_DATUM = 2010,
    IDC_PF_EINSPRUCHSFRIST = 2181,
    IDC_PF_RANG = 2011,
    IDC_PF_BETRAG = 2012,
    IDC_PF_ZUST_GERICHT = 2172,
    IDC_PF_ZUST_ANDERE = 2174,
    IDC_PF_ZUSTAENDIGER = 2180,
    IDC_PF_AZ = 2061,
    IDC_PF_BANKKONTO = 2025,
    IDC_PF_BANKKONTO_EDIT = 2026,
    // The kinds run from 2153 to 2159. 2158 has no name here, but code that walks from the first
    // to the last passes it too.
    IDC_PF_ART_ERST = 2153,           // "Standard", the first of the kinds
    IDC_PF_ART_UNTERHALT = 2154,      // "Unterhaltsforderung"
    IDC_PF_ART_UNTERHALT_LFD = 2155,  // "Unterhaltsforderung laufend"
    IDC_PF_ART_VERPFAENDUNG = 2156,   // "Verpfändung"
    IDC_PF_ART_KONKURS = 2157,        // "Privatkonkurs"
    IDC_PF_ART_LETZT = 2159,          // "Vorschuss/Darlehen", the last of the kinds
    IDC_PF_ANGEHOERIGER = 2038,
    IDC_PF_FIX = 2166,
    IDC_PF_FIXBETRAG = 2185,
    IDC_PF_INAKTIV = 2165,
    // Page 278 refreshes this control when a payment settles the claim.
    IDC_PF_ABGESCHLOSSEN = 2030,
    // 288
    IDC_PF_GL_NAME = 2018,  // "Gläubiger:"
    IDC_PF_GL_BANK = 2022,
    IDC_PF_GL_BLZ = 2023,
    IDC_PF_GL_KONTO = 2024,
    // This pair, 4055/4056 and 4050/4051 each belong to one set of bank fields. The GL and VT sets
    // share template 288, so their ids must differ.
    IDC_PF_GL_KONTOART = 4060,
    IDC_PF_GL_KONTOART_IBAN = 4061,
    IDC_PF_GL_IBAN = 4001,
    IDC_PF_GL_BIC = 4002,
    IDC_PF_VT_UEBERWEISUNG = 2152,
    IDC_PF_VT_BANK = 2147,
    IDC_PF_VT_KONTO = 2148,
    IDC_PF_VT_BLZ = 2149,
    IDC_PF_VT_KONTOART = 4055,
    IDC_PF_VT_KONTOART_IBAN = 4056,
    IDC_PF_VT_IBAN = 4006,
    IDC_PF_VT_BIC = 4007,
    // 282
    IDC_PF_ANERKENNUNG = 2062,
    IDC_PF_ART_FORDERUNG = 2063,
    IDC_PF_HOEHE = 2067,
    IDC_PF_WEITERE = 2074,
    IDC_PF_VORSCHUSS = 2081,
    IDC_PF_VORSCHUSS_HOEHE = 2082,
    IDC_PF_KLAGE = 2068,
    IDC_PF_KLAGE_GERICHT = 2069,
    IDC_PF_KLAGE_AZ = 2070,
    IDC_PF_GRUENDE = 2071,
    IDC_PF_GRUENDE_TEXT = 2072,
    // 283
    IDC_PF_KOSTEN_ERST = 2083,            // "35 Euro einbehalten", the first of the cost choices
    // Within 2083 to 2086 the amounts alternate, 35, 25, 35, 25, while the first two withhold and
    // the last two charge. Inserting or reordering an id breaks this pattern.
    IDC_PF_KOSTEN_25_EINBEHALTEN = 2084,  // "25 Euro einbehalten"
    IDC_PF_KOSTEN_35_VERRECHNEN = 2085,   // "35 Euro verrechnen"
    IDC_PF_KOSTEN_25_VERRECHNEN = 2086,   // "25 Euro verrechnen"
    IDC_PF_KOSTEN_LETZT = 2087,           // "keine Kosten verrechnen", the last of the cost choices
    // The next id, 2088, is a separate control, so a loop over the choices must stop at this one.
    IDC_PF_KOSTEN_INKL_UST = 2088,
    IDC_PF_KE_ANDERER = 2171,
    IDC_PF_KE_BEZIEHER = 2167,
    IDC_PF_KE_BANK = 2168,
    IDC_PF_KE_BLZ = 2169,
    IDC_PF_KE_KONTO = 2170,
    IDC_PF_KE_KONTOART = 4050,
    IDC_PF_KE_KONTOART_IBAN = 4051,
    IDC_PF_KE_IBAN = 2361,
    IDC_PF_KE_BIC = 2362,
    // 278
    IDC_PF_BEZAHLT = 2031,
    IDC_PF_VORMERKEN = 2097,
    IDC_PF_GEPFAENDET = 2013,
    // Refreshed after each successful change of a row's paid state.
    IDC_PF_BEZAHLT_BETRAG = 2014,
    // 290
    IDC_PF_LFD_SPESEN = 2197,
    // 292
    IDC_PF_FIBU_KE = 2187,
    IDC_PF_FIBU_KE_STEUER = 2188,
    IDC_PF_FIBU_SPESEN = 2196,
    // 293
    IDC_PF_UEBERSICHT_LISTE = 2193,
};
