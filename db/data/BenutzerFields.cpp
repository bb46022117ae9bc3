// Columns of the stored table Benutzer and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Benutzer (249)
const CDBFieldDesc g_Fields249[] = {
    {"BenutzerNr",        7,  0, 65535, 65535, 0, 0, nullptr},
    {"Name",              14, 0, 1023,  65535, 1, 0, nullptr},
    {"Kennwort",          45, 1, 65535, 65535, 0, 0, nullptr},
    {"Salz",              14, 1, 65535, 65535, 0, 0, nullptr},
    {"Admin",             0,  0, 65535, 65535, 1, 0, nullptr},
    {"Rechte",            2,  0, 2297,  65535, 0, 0, nullptr},
    {"RechteEinAustritt", 0,  0, 1712,  65535, 0, 0, nullptr},
    {"RechteVerwaltung",  0,  0, 1713,  65535, 0, 0, nullptr},
};

// Benutzer (65295), variant
const CDBFieldDesc g_Fields65295[] = {
    {"BenutzerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Kennwort",   45, 1, 65535, 65535, 0, 0, nullptr},
    {"Salz",       14, 1, 65535, 65535, 0, 0, nullptr},
};
