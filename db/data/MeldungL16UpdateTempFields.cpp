// Columns of the stored table MeldungL16UpdateTemp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// MeldungL16UpdateTemp (318), variant
const CDBFieldDesc g_Fields318[] = {
    {"PK",                7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",    7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",              4, 0, 65535, 65535, 0, 0, nullptr},
    {"Eintritt",          4, 0, 65535, 65535, 0, 0, nullptr},
    {"Austritt",          4, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",     7, 0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",      7, 0, 65535, 65535, 0, 0, nullptr},
    {"L16ExportAm",       4, 0, 65535, 65535, 0, 0, nullptr},
    {"L16ExportMonatBis", 4, 0, 65535, 65535, 0, 0, nullptr},
};
