// Columns of the stored table BankKonto and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BankKonto (161)
const CDBFieldDesc g_Fields161[] = {
    {"BankKontoNr", 7,  1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung", 14, 1, 1015,  65535, 1, 0, nullptr},
    {"Strasse",     14, 1, 1024,  65535, 0, 0, nullptr},
    {"PLZ",         40, 1, 1137,  65535, 0, 0, nullptr},
    {"Ort",         14, 1, 1026,  65535, 1, 0, nullptr},
    {"BLZ",         40, 1, 1013,  65535, 0, 0, nullptr},
    {"SEPABIC",     14, 1, 4015,  65535, 0, 0, nullptr},
    {"EDIBank",     13, 1, 1774,  65535, 0, 0, nullptr},
    {"SEPAIBAN",    14, 1, 4016,  65535, 1, 0, nullptr},
    {"KontoNr",     13, 1, 1029,  65535, 1, 0, nullptr},
    {"EDIAbsender", 13, 1, 1775,  65535, 0, 0, nullptr},
    {"ausgereiht",  0,  0, 1715,  65535, 0, 0, nullptr},
};
