// Columns of the stored table KScheinFach and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// KScheinFach (224)
const CDBFieldDesc g_Fields224[] = {
    {"KScheinFachNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 219,   0, 0, nullptr},
    {"Datum",          4,  0, 1072,  65535, 1, 0, nullptr},
    {"Quartal",        25, 0, 65535, 65535, 1, 0, nullptr},
    {"AngehoerigerNr", 7,  1, 1243,  154,   0, 0, nullptr},
    {"Urlaub",         0,  0, 1700,  65535, 0, 0, nullptr},
    {"Von",            4,  1, 1081,  65535, 0, 0, nullptr},
    {"Bis",            4,  1, 1184,  65535, 0, 0, nullptr},
    {"Gebuehr",        2,  0, 1252,  65535, 0, 0, nullptr},
    {"Begruendung",    14, 1, 1242,  65535, 0, 0, nullptr},
    {"gedruckt",       0,  0, 1722,  65535, 0, 0, nullptr},
    {"AbrechnungNr",   7,  1, 65535, 150,   0, 0, nullptr},
    {"Markiert",       0,  0, 65535, 65535, 0, 0, nullptr},
};
