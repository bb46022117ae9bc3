// Columns of the stored table KoStAnteil and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// KoStAnteil (215)
const CDBFieldDesc g_Fields215[] = {
    {"KoStAnteilNr",   7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 170,   0, 0, nullptr},
    {"KostenstelleNr", 7,  0, 1602,  217,   1, 0, nullptr},
    {"AnteilSatz",     54, 0, 1603,  65535, 1, 0, nullptr},
};
