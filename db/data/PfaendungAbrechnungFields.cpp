// Columns of the stored table PfaendungAbrechnung and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// PfaendungAbrechnung (276)
const CDBFieldDesc g_Fields276[] = {
    {"PfaendungAbrechnungNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"PfaendungNr",           7,  0, 65535, 275,   0, 0, nullptr},
    {"AbrechnungNr",          7,  1, 65535, 150,   0, 0, nullptr},
    {"PfaendungSpesenNr",     7,  1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",                10, 0, 65535, 65535, 1, 0, nullptr},
    {"Kostenersatz",          18, 1, 65535, 65535, 1, 0, nullptr},
    {"SpesenLfd",             18, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezahlt",               0,  1, 65535, 65535, 0, 0, nullptr},
    {"Vormerken",             0,  1, 65535, 65535, 0, 0, nullptr},
    {"Markiert",              0,  1, 65535, 65535, 0, 0, nullptr},
    {"AusUHBetrag",           0,  1, 65535, 65535, 0, 0, nullptr},
    {"Datum",                 4,  1, 65535, 65535, 0, 0, nullptr},
    {"ErsteAbrechnung",       0,  1, 65535, 65535, 0, 0, nullptr},
};
