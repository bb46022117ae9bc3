// The record objects of the document, in the order they are created, with
// the table or form each one stands for.
#include "document/MainDoc.h"

const WORD g_MainDocRecordIds[] = {
    206,    // splash and about information (memory record)
    239,    // Settings (registry record)
    244,    // PrinterSettings (registry record)
    192,    // Firma
    65315,  // Firma, variant with 2 fields
    238,    // Optionen
    324,    // Optionen, variant with 1 field
    169,    // "Dienstnehmer-Stamm bearbeiten"
    170,    // Dienstnehmer
    184,    // EinAustritt
    184,    // EinAustritt, second object
    322,    // StornoAvisoAnAbmeldung
    322,    // StornoAvisoAnAbmeldung, second object
    228,    // "Lohnart-Stamm bearbeiten"
    65301,  // BerDatenParam
    162,    // "Betriebe-Stamm bearbeiten"
    208,    // "Krankenkassen-Stamm bearbeiten"
    196,    // "Gemeinde-Stamm bearbeiten"
    201,    // "Gewerkschaft-Stamm bearbeiten"
    160,    // "Bankkonten-Stamm bearbeiten"
    190,    // "FIBU-Konten-Stamm bearbeiten"
    216,    // "Kostenstellen-Stamm bearbeiten"
    250,    // "Benutzer-Stamm bearbeiten"
    140,    // "Manuelle Abrechnung"
    150,    // Abrechnung
    150,    // Abrechnung, second object
    150,    // Abrechnung, third object
    152,    // AbrLohnart
    337,    // AbrmBGMZeile
    337,    // AbrmBGMZeile, second object
    151,    // AbrKoStAnteil
    153,    // "Benachrichtigungen des Dienstnehmers"
    253,    // "Änderungen der Abrechnung"
    407,    // MBGMChangelog
    266,    // "Änderungen der Abrechnung"
    218,    // "Dienstnehmer-Verwaltung"
    297,    // Schwerarbeit
    301,    // "Fallweise (tageweise) Beschäftigte - Verwaltung"
    325,    // "Dienstnehmer für Pendlerförderung 2013 bearbeiten"
    323,    // "SEPA-Umstellung"
    330,    // payroll records needing the severance-fund correction
    408,    // memory record with one field
    332,    // "mBGM-Umstellung"
    401,    // "Referenzen gesendeter Meldungen"
    334,    // MeldungReferenz
    272,    // "Dienstnehmer-Pfändung"
    293,    // PfaendungUebersicht
    207,    // InfoAbrechnung
    236,    // "Benachrichtigungen anzeigen"
    254,    // "Änderungen der Abrechnung"
    65437,  // MultiUser
    271,    // ECard
    405,    // Familienbonus
    225,    // KScheinPrakt
    227,    // KScheinZahn
    224,    // KScheinFach
};

const int g_nMainDocRecordIds = static_cast<int>(sizeof g_MainDocRecordIds / sizeof g_MainDocRecordIds[0]);
