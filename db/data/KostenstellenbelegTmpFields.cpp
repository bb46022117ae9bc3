// Columns of the stored table KostenstellenbelegTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// KostenstellenbelegTmp (65530)
const CDBFieldDesc g_Fields65530[] = {
    {"ListeNr",        7,  0, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",      7,  1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",        7,  1, 65535, 65535, 0, 0, nullptr},
    {"KostenstelleNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Soll",           18, 0, 65535, 65535, 0, 0, nullptr},
};
