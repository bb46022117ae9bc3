// Columns of the stored table mBGMMeldung and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// mBGMMeldung (358)
const CDBFieldDesc g_Fields358[] = {
    {"mBGMMeldungNr",       7,  0, 65535, 65535, 0, 0, nullptr},
    {"mBGMPaketNr",         7,  1, 65535, 338,   0, 0, nullptr},
    {"mBGMReferenz",        44, 1, 65535, 65535, 0, 0, nullptr},
    {"mBGMReferenzUrspr",   44, 1, 65535, 65535, 0, 0, nullptr},
    {"mBGMReferenzVSNrAnf", 44, 1, 65535, 65535, 0, 0, nullptr},
    {"ExportAm",            4,  0, 65535, 65535, 0, 0, nullptr},
    {"StorniertAm",         4,  1, 65535, 65535, 0, 0, nullptr},
    {"AufrollungMonat",     4,  1, 65535, 65535, 0, 0, nullptr},
};
