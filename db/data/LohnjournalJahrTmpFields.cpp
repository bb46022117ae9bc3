// Columns of the stored table LohnjournalJahrTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// LohnjournalJahrTmp (65337)
const CDBFieldDesc g_Fields65337[] = {
    {"ListeNr",       7,  0, 65535, 65535, 0, 0, nullptr},
    {"BetriebNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"DB",            18, 1, 65535, 65535, 0, 0, nullptr},
    {"DZ",            18, 1, 65535, 65535, 0, 0, nullptr},
    {"KommSt",        18, 1, 65535, 65535, 0, 0, nullptr},
    {"UBahnSt",       18, 1, 65535, 65535, 0, 0, nullptr},
};
