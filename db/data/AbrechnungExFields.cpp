// Columns of the stored table AbrechnungEx and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// AbrechnungEx (410)
const CDBFieldDesc g_Fields410[] = {
    {"AbrechnungNr",                 7,  0, 65535, 150,   0, 0, nullptr},
    {"BMGLLSt26_5b",                 18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt26_9",                  18, 1, 65535, 65535, 0, 0, nullptr},
    {"TageLSt26_9",                  7,  1, 65535, 65535, 0, 0, nullptr},
    {"TageLSt26_9_OhnePauschale",    35, 1, 4255,  65535, 0, 0, nullptr},
    {"BMGLLSt124bZ408",              18, 1, 65535, 65535, 0, 0, nullptr},
    {"SVLfdSZLSt124bZ408",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_35",                18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_13b",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_15b",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_15c",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_16d",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_17b",               18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt4_1_2",                 18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt4_1_3",                 18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15_2_1",                18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15_2_2_00",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15_2_2_15",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15_2_2_20",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15_2_2_Schn",           18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt15",                    18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLSt3_1_21Unter20",         18, 1, 65535, 65535, 0, 0, nullptr},
    {"BMGLLStFreiZukunftssicherung", 18, 1, 65535, 65535, 0, 0, nullptr},
};
