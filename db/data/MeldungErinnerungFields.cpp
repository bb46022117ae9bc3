// Columns of the stored table MeldungErinnerung and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// MeldungErinnerung (327)
const CDBFieldDesc g_Fields327[] = {
    {"MeldungErinnerungNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Art",                 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DatumAngezeigt",      4, 0, 65535, 65535, 0, 0, nullptr},
    {"DatumMonat",          4, 0, 65535, 65535, 0, 0, nullptr},
};
