// Columns of the stored table mBGMPaket and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// mBGMPaket (338)
const CDBFieldDesc g_Fields338[] = {
    {"mBGMPaketNr",       7,  0, 65535, 65535, 0, 0, nullptr},
    {"Monat",             4,  0, 65535, 65535, 0, 0, nullptr},
    {"Paketreferenzwert", 44, 1, 65535, 65535, 0, 0, nullptr},
    {"Paketkennung",      43, 1, 65535, 65535, 0, 0, nullptr},
    {"GeringfJaehrlich",  0,  0, 65535, 65535, 0, 0, nullptr},
    {"Storno",            0,  0, 65535, 65535, 0, 0, nullptr},
};
