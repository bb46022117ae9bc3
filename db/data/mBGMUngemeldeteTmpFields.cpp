// Columns of the stored table mBGMUngemeldeteTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// mBGMUngemeldeteTmp (360)
const CDBFieldDesc g_Fields360[] = {
    {"MBGMUngemeldeteTmpNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",       7, 0, 65535, 65535, 0, 0, nullptr},
    {"Monat",                4, 0, 65535, 65535, 0, 0, nullptr},
    {"Anzahl",               7, 0, 65535, 65535, 0, 0, nullptr},
};
