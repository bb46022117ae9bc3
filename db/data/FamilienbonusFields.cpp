// Columns of the stored table Familienbonus and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Familienbonus (405)
const CDBFieldDesc g_Fields405[] = {
    {"FamilienbonusNr",          7, 0, 65535, 65535, 0, 0, nullptr},
    {"AngehoerigerNr",           7, 1, 65535, 154,   0, 0, nullptr},
    {"AenderungAb",              4, 0, 1599,  65535, 1, 0, nullptr},
    {"AenderungBis",             4, 1, 4203,  65535, 1, 0, nullptr},
    {"Bonustyp",                 2, 0, 4210,  65535, 1, 0, nullptr},
    {"Wohnsitzstaat",            7, 0, 1146,  65535, 1, 0, nullptr},
    {"Unterhaltspflicht",        0, 0, 4218,  65535, 1, 0, nullptr},
    {"FamilienbeihilfeBezieher", 0, 0, 4217,  65535, 1, 0, nullptr},
    {"ZuschussKB",               0, 0, 4281,  65535, 1, 0, nullptr},
};
