// Columns of the stored table mBGMExpandTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// mBGMExpandTmp (359)
const CDBFieldDesc g_Fields359[] = {
    {"mBGMExpandTmpNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrmBGMZeileNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"GroupInfo",       37, 1, 65535, 65535, 0, 0, nullptr},
    {"Satzart",         37, 1, 65535, 65535, 0, 0, nullptr},
    {"Storno",          0,  0, 65535, 65535, 0, 0, nullptr},
    {"mBGMWechselFlag", 13, 1, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"Monat",           4,  0, 65535, 65535, 0, 0, nullptr},
    {"GroupInfoOrig",   37, 1, 65535, 65535, 0, 0, nullptr},
};
