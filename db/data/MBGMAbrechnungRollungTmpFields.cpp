// Columns of the stored table MBGMAbrechnungRollungTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// MBGMAbrechnungRollungTmp (65152)
const CDBFieldDesc g_Fields65152[] = {
    {"mBGMAbrechnungAufrollungTmpNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",                7, 0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",                 7, 0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",                  7, 0, 65535, 65535, 0, 0, nullptr},
    {"Monat",                         4, 0, 65535, 65535, 0, 0, nullptr},
    {"AufgerolltMonat",               4, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrollungMonat",               4, 1, 65535, 65535, 0, 0, nullptr},
    {"AufrollungAbrechnungNr",        7, 1, 65535, 65535, 0, 0, nullptr},
    {"Anz",                           7, 0, 65535, 65535, 0, 0, nullptr},
    {"AnzNachfolger",                 7, 0, 65535, 65535, 0, 0, nullptr},
};
