// Columns of the stored table Krankenstand and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Krankenstand (223)
const CDBFieldDesc g_Fields223[] = {
    {"KrankenstandNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 219,   0, 0, nullptr},
    {"Von",            4,  0, 1081,  65535, 1, 0, nullptr},
    {"Bis",            4,  1, 1184,  65535, 1, 0, nullptr},
    {"Arbeitstage",    28, 1, 1096,  65535, 1, 0, nullptr},
    {"Grund",          14, 1, 1157,  65535, 1, 0, nullptr},
};
