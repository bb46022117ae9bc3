// Columns of the stored table BVKorrekturReadOnly and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BVKorrekturReadOnly (331)
const CDBFieldDesc g_Fields331[] = {
    {"ListeNr",        7,  0, 65535, 65535, 0, 0, nullptr},
    {"Lauf",           7,  0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",   7,  0, 65535, 65535, 1, 0, nullptr},
    {"DienstnehmerNr", 7,  0, 65535, 65535, 1, 0, nullptr},
    {"Eintritt",       4,  0, 65535, 65535, 1, 0, nullptr},
    {"Austritt",       4,  1, 65535, 65535, 1, 0, nullptr},
    {"Monat",          4,  0, 65535, 65535, 1, 0, nullptr},
    {"SVTage",         7,  0, 65535, 65535, 1, 0, nullptr},
    {"MVTage",         7,  0, 65535, 65535, 1, 0, nullptr},
    {"MVPflichtig",    0,  0, 65535, 65535, 1, 0, nullptr},
    {"MV",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVLfd",      10, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLMVSZ",       10, 1, 65535, 65535, 0, 0, nullptr},
};
