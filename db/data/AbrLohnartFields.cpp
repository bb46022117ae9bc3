// Columns of the stored table AbrLohnart and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// AbrLohnart (152)
const CDBFieldDesc g_Fields152[] = {
    {"AbrLohnartNr",                 7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",                 7,  1, 65535, 150,   0, 0, nullptr},
    {"LohnartNr",                    7,  0, 1153,  229,   1, 0, nullptr},
    {"Menge",                        27, 1, 1162,  65535, 1, 0, nullptr},
    {"Satz",                         11, 1, 1207,  65535, 1, 0, nullptr},
    {"Betrag",                       10, 1, 1161,  65535, 1, 0, nullptr},
    {"autoaliquot",                  0,  0, 1321,  65535, 0, 0, nullptr},
    {"Aufrollung",                   0,  0, 65535, 65535, 0, 0, nullptr},
    {"Bemerkung",                    14, 1, 1030,  65535, 0, 0, nullptr},
    {"AbrKoStNr",                    7,  1, 2241,  217,   0, 0, nullptr},
    {"Summiert",                     0,  0, 2242,  65535, 0, 0, nullptr},
    {"COV19InnerhalbBruttoGarantie", 0,  0, 4241,  65535, 0, 0, nullptr},
};
