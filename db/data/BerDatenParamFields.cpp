// Columns of the stored table BerDatenParam and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BerDatenParam (65301)
const CDBFieldDesc g_Fields65301[] = {
    {"BerDatenParamNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"BerDatenParam",   7, 0, 65535, 65535, 0, 0, nullptr},
    {"MonatAb",         4, 0, 65535, 65535, 0, 0, nullptr},
    {"MonatBis",        4, 1, 65535, 65535, 0, 0, nullptr},
    {"Schluessel",      7, 1, 65535, 65535, 0, 0, nullptr},
    {"Wert",            8, 0, 65535, 65535, 0, 0, nullptr},
};
