// Columns of the stored table BuchungsbelegTmp2 and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BuchungsbelegTmp2 (65531)
const CDBFieldDesc g_Fields65531[] = {
    {"ListeNr",      7,  0, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",    7,  1, 65535, 65535, 0, 0, nullptr},
    {"KassaNr",      7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Angestellter", 2,  0, 65535, 65535, 0, 0, nullptr},
    {"Typ",          2,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",       18, 0, 65535, 65535, 0, 0, nullptr},
};
