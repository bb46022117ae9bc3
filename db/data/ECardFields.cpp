// Columns of the stored table ECard and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// ECard (271)
const CDBFieldDesc g_Fields271[] = {
    {"ECardNr",        7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Datum",          4,  0, 65535, 65535, 0, 0, nullptr},
    {"AngehoerigerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Gebuehr",        18, 0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",   7,  1, 65535, 65535, 0, 0, nullptr},
    {"Markiert",       0,  1, 65535, 65535, 0, 0, nullptr},
};
