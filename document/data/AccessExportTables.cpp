// The tables of the Access export, in the order they are copied: master data
// first, then the employees with their periods, and the payroll records with
// everything that hangs on them.
#include "document/AccessExport.h"

#include <iterator>

const char* const g_AccessExportTables[] = {
    "FIBUKonto",
    "Kostenstelle",
    "Gemeinde",
    "Gewerkschaft",
    "BankKonto",
    "Betrieb",
    "Kassa",
    "Dienstnehmer",
    "Lohnart",
    "Firma",
    "Angehoeriger",
    "AutoLohnart",
    "EinAustritt",
    "Krankenstand",
    "Nachricht",
    "Ruhezeit",
    "Urlaub",
    "KoStAnteil",
    "AbrKoStAnteil",
    "Abrechnung",
    "AbrechnungEx",
    "AbrLohnart",
    "KScheinFach",
    "KScheinPrakt",
    "KScheinZahn",
    "Schwerarbeit",
    "Pfaendung",
    "PfaendungAbrechnung",
    "PfaendungSpesen",
    "StornoAvisoAnAbmeldung",
};

const int g_nAccessExportTables = static_cast<int>(std::size(g_AccessExportTables));
