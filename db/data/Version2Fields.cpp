// Columns of the stored table Version2 and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Version2 (65176)
const CDBFieldDesc g_Fields65176[] = {
    {"DBDef", 4, 0, 65535, 65535, 0, 0, nullptr},
};
