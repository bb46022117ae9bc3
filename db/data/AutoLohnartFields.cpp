// Columns of the stored table AutoLohnart and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// AutoLohnart (159)
const CDBFieldDesc g_Fields159[] = {
    {"AutoLohnartNr",                7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",               7,  1, 65535, 170,   0, 0, nullptr},
    {"LohnartNr",                    7,  0, 1153,  229,   1, 0, nullptr},
    {"Menge",                        27, 1, 1162,  65535, 1, 0, nullptr},
    {"Satz",                         11, 1, 1207,  65535, 1, 0, nullptr},
    {"Betrag",                       10, 1, 1161,  65535, 1, 0, nullptr},
    {"autoaliquot",                  0,  0, 1321,  65535, 0, 0, nullptr},
    {"Bemerkung",                    14, 1, 1030,  65535, 0, 0, nullptr},
    {"AbrKoStNr",                    7,  1, 2241,  217,   0, 0, nullptr},
    {"Summiert",                     0,  0, 2242,  65535, 0, 0, nullptr},
    {"Jaenner",                      0,  0, 1974,  65535, 0, 0, nullptr},
    {"Februar",                      0,  0, 1975,  65535, 0, 0, nullptr},
    {"Maerz",                        0,  0, 1976,  65535, 0, 0, nullptr},
    {"April",                        0,  0, 1977,  65535, 0, 0, nullptr},
    {"Mai",                          0,  0, 1978,  65535, 0, 0, nullptr},
    {"Juni",                         0,  0, 1979,  65535, 0, 0, nullptr},
    {"Juli",                         0,  0, 1980,  65535, 0, 0, nullptr},
    {"August",                       0,  0, 1981,  65535, 0, 0, nullptr},
    {"September",                    0,  0, 1982,  65535, 0, 0, nullptr},
    {"Oktober",                      0,  0, 1983,  65535, 0, 0, nullptr},
    {"November",                     0,  0, 1984,  65535, 0, 0, nullptr},
    {"Dezember",                     0,  0, 1985,  65535, 0, 0, nullptr},
    {"LohnartStandardwert",          0,  0, 1986,  65535, 0, 0, nullptr},
    {"COV19InnerhalbBruttoGarantie", 0,  0, 4241,  65535, 0, 0, nullptr},
};
