// Columns of the stored table StornoAvisoAnAbmeldung and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// StornoAvisoAnAbmeldung (322)
const CDBFieldDesc g_Fields322[] = {
    {"StornoAvisoAnAbmeldungNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",           7, 0, 65535, 170,   0, 0, nullptr},
    {"StornoVon",                4, 0, 2259,  65535, 0, 0, nullptr},
    {"StornoBis",                4, 0, 2260,  65535, 0, 0, nullptr},
    {"StornoAvisoAnAbExportAm",  4, 1, 65535, 65535, 0, 0, nullptr},
};
