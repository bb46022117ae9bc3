// Columns of the stored table LohnzettelGruppenTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// LohnzettelGruppenTmp (312)
const CDBFieldDesc g_Fields312[] = {
    {"LohnzettelGruppenTmpNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",         7, 0, 65535, 65535, 0, 0, nullptr},
    {"FirstEinAustrittNr",     7, 0, 65535, 65535, 0, 0, nullptr},
    {"FirstEintritt",          4, 0, 65535, 65535, 0, 0, nullptr},
    {"BisSV",                  4, 1, 65535, 65535, 0, 0, nullptr},
    {"LastAustritt",           4, 1, 65535, 65535, 0, 0, nullptr},
    {"EinAustrittNr",          7, 0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",           7, 0, 65535, 65535, 0, 0, nullptr},
    {"MeldungNr",              7, 1, 65535, 65535, 0, 0, nullptr},
    {"GroupKeySV",             7, 0, 65535, 65535, 0, 0, nullptr},
    {"MaxAbrechnungNr",        7, 0, 65535, 65535, 0, 0, nullptr},
    {"IstUELImNaechstenJahr",  0, 1, 65535, 65535, 0, 0, nullptr},
    {"BVMaxMonat",             7, 0, 65535, 65535, 0, 0, nullptr},
    {"Fallweise",              0, 0, 65535, 65535, 0, 0, nullptr},
    {"Geringfuegig",           0, 0, 65535, 65535, 0, 0, nullptr},
    {"GeringfuegigKuerzer",    0, 0, 65535, 65535, 0, 0, nullptr},
};
