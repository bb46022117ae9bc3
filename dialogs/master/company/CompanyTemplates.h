// The templates of the company dialog and of the establishment dialogs:
// their ids and the ids of the controls their code touches.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_FIRMA = 192,  // "Firma bearbeiten"
    IDD_FIRMA_CENTAUSGLEICH = 258,
    IDD_FIRMA_BVKASSE = 270,
    IDD_FIRMA_FA = 259,
    IDD_FIRMA_FABANK = 262,
    IDD_FIRMA_BERATER = 260,
    IDD_FIRMA_FIBU = 261,
    IDD_FIRMA_EDI = 299,
    IDD_FIRMA_SV = 313,
    IDD_BETRIEB_LISTE = 162,  // form record and list "Betriebe-Stamm bearbeiten"
    IDD_BETRIEB = 163,        // "Betrieb bearbeiten"
    IDD_BETRIEB_ALLG = 164,
    IDD_BETRIEB_BR = 328,
    IDD_BETRIEB_AUFWAND = 165,
    IDD_BETRIEB_VERRECHNUNG = 166,
    IDD_BETRIEB_ARBEITSSTAETTE = 294,
};

enum : UINT {
    // company
    IDC_FIRMA_BEZEICHNUNG = 1015,           // "Bezeichnung:"
    IDC_FIRMA_STRASSE = 1024,               // "Straße:"
    IDC_FIRMA_PLZ = 1137,                   // "PLZ/Ort:", the postcode
    IDC_FIRMA_ORT = 1026,                   // the town
    IDC_FIRMA_FA_STEUERNR = 1044,           // "FA-/Steuer-Nr:"
    IDC_FIRMA_FA_BANKKONTO = 1757,          // "Bankkonto:" of the tax office's payments (list)
    IDC_FIRMA_BERATER_UEBERMITTELT = 2128,  // "Steuerberater übermittelt die Daten"
    IDC_FIRMA_DVRNR = 1251,
    IDC_FIRMA_FA_BEZEICHNUNG = 1041,
    IDC_FIRMA_FA_STRASSE = 1049,
    IDC_FIRMA_FA_PLZ = 1047,
    IDC_FIRMA_FA_ORT = 1042,
    IDC_FIRMA_FANR = 1070,
    IDC_FIRMA_FA_SUCHEN = 2211,
    IDC_FIRMA_DB_VERRINGERT = 4269,
    IDC_FIRMA_FA_BANK = 1038,
    IDC_FIRMA_FA_BLZ = 1033,
    IDC_FIRMA_FA_KONTONR = 1117,
    IDC_FIRMA_FA_IBAN = 2364,
    IDC_FIRMA_FA_BIC = 2365,
    IDC_FIRMA_FA_KONTO = 4065,  // radio "Konto-Nr.:", then 4066 "IBAN:"
    IDC_FIRMA_FA_SEPA = 4066,
    IDC_FIRMA_BERATER = 1750,
    IDC_FIRMA_BERATER_STRASSE = 1751,
    IDC_FIRMA_BERATER_PLZ = 1752,
    IDC_FIRMA_BERATER_ORT = 1753,
    IDC_FIRMA_BERATER_TELEFON = 1843,
    IDC_FIRMA_BERATER_TELEFAX = 1862,
    IDC_FIRMA_BERATER_EMAIL = 1863,
    IDC_FIRMA_BERATER_FANR = 1754,
    IDC_FIRMA_BERATER_STEUERNR = 1755,
    IDC_FIRMA_BERATER_DVRNR = 1756,
    IDC_FIRMA_ISOCODE = 2224,
    IDC_FIRMA_GERINGF = 1748,
    IDC_FIRMA_GERINGF_MV = 1999,
    // establishment
    IDC_BETRIEB_BEZEICHNUNG = 1015,   // "Bezeichnung:"
    IDC_BETRIEB_STRASSE = 1024,       // "Straße:"
    IDC_BETRIEB_PLZ = 1137,           // "PLZ/Ort:", the postcode
    IDC_BETRIEB_ORT = 1026,           // the town
    IDC_BETRIEB_AUFTRAGGEBER = 1102,  // "Auftraggeber:" of the works council's levy (list)
    IDC_BETRIEB_KOMMST_KONTO = 1410,  // "Kommunal-Steuer:", its expense account (list)
    IDC_BETRIEB_GEMEINDE = 1324,
    IDC_BETRIEB_NEUE_GEMEINDE = 1716,
    IDC_BETRIEB_GEGRUENDET = 2266,
    IDC_BETRIEB_ERSTER_DN = 2267,
    IDC_BETRIEB_NEUGRUENDUNG = 1693,
    IDC_BETRIEB_NEUFOEG_INFO = 2268,
    IDC_BETRIEB_ARB_UBAHN = 1411,
    IDC_BETRIEB_ANG_UBAHN = 1416,
    IDC_BETRIEB_BR_IBAN_ARB = 4151,
    IDC_BETRIEB_BR_BIC_ARB = 4152,
    IDC_BETRIEB_BR_IBAN_ANG = 4154,
    IDC_BETRIEB_BR_BIC_ANG = 4155,
};

void RegisterCompanyTemplates();
