// DEFAULTLOHNART: one of the built-in default wage types that every employer
// database starts with and that the schema upgrades keep up to date. The
// table (g_DefaultLohnart) is constant program data in document/data, in its
// stored order: by "Nr", with the four "RAV" wage types last.
//
// Each record fills the "Lohnart" column of the same name. Flags are 0 or 1,
// codes are bytes. "StandardFix" is money with two decimals (300 is 3,00 €)
// or EMPTY_MONEY; "StandardSatz" has two decimals (10000 is 100 %).
// "Grundlohnart" names the nId of another record of the table, not a
// database key, or is EMPTY_LONG; nVersion is the schema version at which an
// existing database receives the wage type, EMPTY_LONG for the initial set.
#pragma once

#include "platform/base/WinTypes.h"

struct DEFAULTLOHNART {
    LONG nId;
    const char* pszNr;
    const char* pszBezeichnung;
    BOOL bAbzug;
    BYTE nSV;
    BYTE nMV;
    BYTE nLSt;
    BOOL bZeitraumMonat;
    LONG nGrundlohnart;
    BOOL bBrutto;
    BOOL bDB;
    BOOL bDZ;
    BOOL bKommSt;
    BOOL bJ6;
    BOOL bSchnitt;
    BOOL bGWB;
    BOOL bBRU;
    BOOL bAKU;
    BOOL bUSt;
    BOOL bUEL;
    BOOL bUELFM;
    BOOL bSachbezug;
    BOOL bCOV19KeineBasis;
    BYTE nSZAliquot;
    BYTE nEingabe;
    BYTE nAngestellter;
    BYTE nStandard;
    LONGLONG nStandardFix;
    LONG nStandardSatz;
    BOOL bVorzug;
    BOOL bautoaliquot;
    BOOL bCOV19InnerhalbBruttoGarantie;
    BYTE nPfaendung;
    LONG nAbrechnungprioritaet;
    LONG nVersion;
    DWORD dwReserved;
};

extern const DEFAULTLOHNART g_DefaultLohnart[];
extern const int g_nDefaultLohnart;

// The record with that nId, or null.
const DEFAULTLOHNART* FindDefaultLohnart(LONG nId);
