// Columns of the stored table Angehoeriger and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Angehoeriger (154)
const CDBFieldDesc g_Fields154[] = {
    {"AngehoerigerNr",           7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",           7,  1, 65535, 170,   0, 0, nullptr},
    {"Nachname",                 14, 0, 1138,  65535, 1, 0, nullptr},
    {"Vorname",                  14, 0, 1014,  65535, 1, 0, nullptr},
    {"TitelVorne",               43, 1, 1841,  65535, 0, 0, nullptr},
    {"TitelHinten",              43, 1, 1842,  65535, 0, 0, nullptr},
    {"Geburtsdatum",             4,  0, 1139,  65535, 1, 0, nullptr},
    {"SVNr",                     12, 1, 1114,  65535, 0, 0, nullptr},
    {"Grad",                     2,  1, 2000,  65535, 0, 0, nullptr},
    {"Befreit",                  0,  1, 1256,  65535, 0, 0, nullptr},
    {"Begruendung",              14, 1, 1242,  65535, 0, 0, nullptr},
    {"AngehoerigerECardGebuehr", 0,  0, 2008,  65535, 0, 0, nullptr},
    {"Unterhaltspflicht",        0,  0, 2151,  65535, 0, 0, nullptr},
};

// Angehoeriger (65255), variant
const CDBFieldDesc g_Fields65255[] = {
    {"AngehoerigerNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nachname",        14, 0, 65535, 65535, 1, 0, nullptr},
    {"Vorname",         14, 0, 65535, 65535, 1, 0, nullptr},
    {"TitelVorne",      7,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"TitelVorneTemp",  43, 1, 65535, 65535, 0, 0, nullptr},
    {"TitelHintenTemp", 43, 1, 65535, 65535, 0, 0, nullptr},
};
