// Columns of the stored table BeitragsnachweisAntiNullZeile and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BeitragsnachweisAntiNullZeile (356)
const CDBFieldDesc g_Fields356[] = {
    {"PK",         7, 0, 65535, 65535, 0, 0, nullptr},
    {"TmpListeNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"CountRow",   7, 0, 65535, 65535, 0, 0, nullptr},
};
