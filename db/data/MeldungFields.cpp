// Columns of the stored table Meldung and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Meldung (316)
const CDBFieldDesc g_Fields316[] = {
    {"MeldungNr",             7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",        7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",                  4, 0, 65535, 65535, 0, 0, nullptr},
    {"FirstEinAustrittNr",    7, 0, 65535, 65535, 0, 0, nullptr},
    {"Von",                   4, 0, 65535, 65535, 0, 0, nullptr},
    {"Bis",                   4, 0, 65535, 65535, 0, 0, nullptr},
    {"BisSV",                 4, 0, 65535, 65535, 0, 0, nullptr},
    {"IstUELImNaechstenJahr", 0, 1, 65535, 65535, 0, 0, nullptr},
    {"L16FAExportAm",         4, 1, 65535, 65535, 0, 0, nullptr},
    {"L16SVExportAm",         4, 1, 65535, 65535, 0, 0, nullptr},
};

// Meldung (65290), variant
const CDBFieldDesc g_Fields65290[] = {
    {"MeldungNr",          7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",     7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",               4, 0, 65535, 65535, 0, 0, nullptr},
    {"FirstEinAustrittNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Von",                4, 0, 65535, 65535, 0, 0, nullptr},
    {"Bis",                4, 1, 65535, 65535, 0, 0, nullptr},
    {"L16FAExportAm",      4, 1, 65535, 65535, 0, 0, nullptr},
    {"L16SVExportAm",      4, 1, 65535, 65535, 0, 0, nullptr},
};
