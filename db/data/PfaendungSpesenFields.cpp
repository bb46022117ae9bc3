// Columns of the stored table PfaendungSpesen and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// PfaendungSpesen (289)
const CDBFieldDesc g_Fields289[] = {
    {"PfaendungSpesenNr",  7,  0, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",        7,  1, 65535, 275,   0, 0, nullptr},
    {"Datum",              4,  0, 2182,  65535, 1, 0, nullptr},
    {"Art",                14, 0, 2183,  65535, 1, 0, nullptr},
    {"Betrag",             10, 0, 2184,  65535, 1, 0, nullptr},
    {"GepfaendeterBetrag", 18, 1, 65535, 65535, 0, 0, nullptr},
    {"Gepfaendet",         0,  1, 65535, 65535, 0, 0, nullptr},
};
