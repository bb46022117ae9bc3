// Columns of the stored table MeldungReferenz and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// MeldungReferenz (334)
const CDBFieldDesc g_Fields334[] = {
    {"MeldungReferenzNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",    7,  0, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Typ",               37, 0, 65535, 65535, 1, 0, nullptr},
    {"Zeitpunkt",         5,  0, 65535, 65535, 1, 0, nullptr},
    {"Referenz",          14, 0, 65535, 65535, 1, 0, nullptr},
};
