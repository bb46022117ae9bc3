// Columns of the stored table Gemeinde and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Gemeinde (197)
const CDBFieldDesc g_Fields197[] = {
    {"GemeindeNr",            7,  0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",           14, 0, 1015,  65535, 1, 0, nullptr},
    {"Strasse",               14, 1, 1024,  65535, 0, 0, nullptr},
    {"PLZ",                   40, 1, 1137,  65535, 1, 0, nullptr},
    {"Ort",                   14, 1, 1026,  65535, 1, 0, nullptr},
    {"Bundesland",            7,  0, 1241,  65535, 0, 0, nullptr},
    {"GemeindeKennziffer",    13, 0, 2053,  65535, 0, 0, nullptr},
    {"PolitischeGemeinde",    14, 1, 2206,  65535, 0, 0, nullptr},
    {"GemeindeKommSt",        0,  1, 2057,  65535, 0, 0, nullptr},
    {"GemeindeNummer",        13, 0, 1336,  65535, 0, 0, nullptr},
    {"GemeindeNummerUBahnSt", 13, 1, 1996,  65535, 0, 0, nullptr},
    {"BankKontoNr",           7,  1, 1102,  161,   0, 0, nullptr},
    {"Bank",                  14, 1, 1031,  65535, 0, 0, nullptr},
    {"BLZ",                   40, 1, 1013,  65535, 0, 0, nullptr},
    {"KontoNr",               13, 1, 1029,  65535, 0, 0, nullptr},
    {"KommStKontoNr",         7,  1, 1406,  191,   0, 0, nullptr},
    {"UBahnStKontoNr",        7,  1, 1405,  191,   0, 0, nullptr},
    {"SEPAIBAN",              14, 1, 2361,  65535, 0, 0, nullptr},
    {"SEPABIC",               14, 1, 2362,  65535, 0, 0, nullptr},
    {"SEPAAktiv",             2,  0, 4050,  65535, 0, 0, nullptr},
    {"ausgereiht",            0,  0, 1715,  65535, 0, 0, nullptr},
};
