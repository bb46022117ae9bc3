// Columns of the stored table FIBUKonto and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// FIBUKonto (191)
const CDBFieldDesc g_Fields191[] = {
    {"FIBUKontoNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",          12, 0, 1048,  65535, 1, 0, nullptr},
    {"Bezeichnung", 14, 0, 1015,  65535, 1, 0, nullptr},
};
