// Columns of the stored table Schwerarbeit and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Schwerarbeit (297)
const CDBFieldDesc g_Fields297[] = {
    {"SchwerarbeitNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7, 0, 65535, 219,   0, 0, nullptr},
    {"TaetigkeitArt",  7, 0, 2217,  65535, 1, 0, nullptr},
    {"TaetigkeitVon",  4, 0, 1081,  65535, 1, 0, nullptr},
    {"TaetigkeitBis",  4, 0, 1184,  65535, 1, 0, nullptr},
};
