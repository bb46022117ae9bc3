// Columns of the stored table AbrKoStAnteil and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// AbrKoStAnteil (151)
const CDBFieldDesc g_Fields151[] = {
    {"AbrKostAnteilNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",    7,  1, 65535, 150,   0, 0, nullptr},
    {"KostenstelleNr",  7,  0, 1602,  217,   1, 0, nullptr},
    {"AnteilSatz",      54, 0, 1603,  65535, 1, 0, nullptr},
};
