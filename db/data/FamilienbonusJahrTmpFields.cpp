// Columns of the stored table FamilienbonusJahrTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// FamilienbonusJahrTmp (361)
const CDBFieldDesc g_Fields361[] = {
    {"FamilienbonusJahrTmpNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"FamBonKindNummer",       7, 0, 65535, 65535, 0, 0, nullptr},
    {"FamBonKindAnzahl",       7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",         7, 0, 65535, 65535, 0, 0, nullptr},
    {"AngehoerigerNr",         7, 0, 65535, 65535, 0, 0, nullptr},
    {"Wohnsitzstaat",          7, 0, 65535, 65535, 0, 0, nullptr},
    {"WohnsitzstaatWechsel",   0, 0, 65535, 65535, 0, 0, nullptr},
    {"ZuschussKB",             0, 0, 65535, 65535, 0, 0, nullptr},
    {"ZuschussKBAnzahl",       7, 0, 65535, 65535, 0, 0, nullptr},
    {"FamBeih",                0, 0, 65535, 65535, 0, 0, nullptr},
    {"FamBeihPartner",         0, 0, 65535, 65535, 0, 0, nullptr},
    {"FamUnterhaltszahler",    0, 0, 65535, 65535, 0, 0, nullptr},
    {"FamBonHalbAb",           4, 1, 65535, 65535, 0, 0, nullptr},
    {"FamBonHalbBis",          4, 1, 65535, 65535, 0, 0, nullptr},
    {"FamBonGanzAb",           4, 1, 65535, 65535, 0, 0, nullptr},
    {"FamBonGanzBis",          4, 1, 65535, 65535, 0, 0, nullptr},
};
