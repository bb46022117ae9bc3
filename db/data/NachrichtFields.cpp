// Columns of the stored table Nachricht and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Nachricht (237)
const CDBFieldDesc g_Fields237[] = {
    {"NachrichtNr",    7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  1, 65535, 170,   0, 0, nullptr},
    {"Datum",          4,  0, 1072,  65535, 1, 0, nullptr},
    {"Nachricht",      14, 0, 1074,  65535, 1, 0, nullptr},
};
