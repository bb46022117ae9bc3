// Columns of the stored table KassaDGKonto and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// KassaDGKonto (256)
const CDBFieldDesc g_Fields256[] = {
    {"KassaDGKontoNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"KassaNr",        7,  1, 65535, 209,   0, 0, nullptr},
    {"Bezeichnung",    13, 0, 1015,  65535, 1, 0, nullptr},
    {"DGKontoNr",      13, 0, 1063,  65535, 1, 0, nullptr},
    {"ausgereiht",     0,  0, 1715,  65535, 0, 0, nullptr},
};
