// The templates of the payee dialogs (health-insurance funds, municipalities,
// unions) and of the account dialogs (bank accounts, cost centres,
// bookkeeping accounts): their ids and the ids of the controls their code
// touches.
#pragma once

#include "platform/base/WinTypes.h"

enum : WORD {
    IDD_KASSA_LISTE = 208,  // "Krankenkassen-Stamm bearbeiten"
    IDD_KASSA = 209,        // "Krankenkasse bearbeiten"
    IDD_KASSA_PARAMETER = 210,
    IDD_KASSA_DGKONTEN = 255,
    IDD_KASSA_BANK = 211,
    IDD_KASSA_FIBU = 212,
    IDD_KASSA_DGKONTO = 256,   // "Beitragskontonummer bearbeiten"
    IDD_GEMEINDE_LISTE = 196,  // "Gemeinde-Stamm bearbeiten"
    IDD_GEMEINDE = 197,        // "Gemeinde bearbeiten"
    IDD_GEMEINDE_ALLG = 198,
    IDD_GEMEINDE_BANK = 199,
    IDD_GEMEINDE_FIBU = 200,
    IDD_GEWERKSCHAFT_LISTE = 201,  // "Gewerkschaft-Stamm bearbeiten"
    IDD_GEWERKSCHAFT = 202,        // "Gewerkschaft bearbeiten"
    IDD_GEWERKSCHAFT_PARAMETER = 203,
    IDD_GEWERKSCHAFT_BANK = 204,
    IDD_GEWERKSCHAFT_FIBU = 205,
    IDD_BANKKONTO_LISTE = 160,     // "Bankkonten-Stamm bearbeiten"
    IDD_BANKKONTO = 161,           // "Bankkonten bearbeiten"
    IDD_KOSTENSTELLE_LISTE = 216,  // "Kostenstellen-Stamm bearbeiten"
    IDD_KOSTENSTELLE = 217,        // "Kostenstelle bearbeiten"
    IDD_FIBUKONTO_LISTE = 190,     // "FIBU-Konten-Stamm bearbeiten"
    IDD_FIBUKONTO = 191,           // "FIBU-Konto bearbeiten"
};

enum : UINT {
    // the record dialogs
    IDC_ACC_NR = 1048,           // "Nummer:" of cost centres and bookkeeping accounts
    IDC_ACC_BEZEICHNUNG = 1015,  // "Bezeichnung:"
    IDC_ACC_PLZ = 1137,          // "PLZ/Ort:", the postcode
    IDC_ACC_ORT = 1026,          // the town
    // the bank pages of funds, municipalities and unions
    IDC_PAYEE_ABSENDER = 1102,
    IDC_PAYEE_KONTO = 4050,  // radio "Konto-Nr.:", then 4051 "IBAN:"
    IDC_PAYEE_SEPA = 4051,
    IDC_PAYEE_KONTONR = 1029,
    IDC_PAYEE_BLZ = 1013,
    IDC_PAYEE_IBAN = 2361,
    IDC_PAYEE_BIC = 2362,
    // funds
    IDC_KASSA_VORSCHREIBUNG = 1067,
    IDC_KASSA_EXPORTNR = 1473,   // "Kassen-Nr. für Export:"
    IDC_KASSA_DGKONTONR = 1063,  // "Beitragskontonummer:" (256)
    // municipalities
    IDC_GEMEINDE_PLZ = 1137,
    IDC_GEMEINDE_BUNDESLAND = 1241,
    IDC_GEMEINDE_KENNZIFFER = 2053,
    IDC_GEMEINDE_SUCHEN = 2056,
    IDC_GEMEINDE_POLITISCH = 2206,
    IDC_GEMEINDE_KOMMST = 2057,
    IDC_GEMEINDE_SATZ_INFO = 2296,
    IDC_GEMEINDE_UBAHN_KONTO = 1405,
    IDC_GEMEINDE_KONTONR = 1336,      // "Gemeinde-Konto-Nr.:"
    IDC_GEMEINDE_VERR_KOMMST = 1406,  // "Verr.-Kto KommSt:" (list)
    // unions
    IDC_GEWERKSCHAFT_BEITRAG = 1308,  // "Gewerkschaftsbeitrag (in %):"
    // bank accounts
    IDC_BANK_BLZ = 1013,
    IDC_BANK_BIC = 4015,
    IDC_BANK_IBAN = 4016,
    IDC_BANK_KONTONR = 1029,
    IDC_BANK_EDI = 1774,
    IDC_BANK_EDI_SUCHEN = 1837,
};

void RegisterAccountTemplates();
