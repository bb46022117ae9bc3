// Columns of the stored table UeberweisungslisteDGTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// UeberweisungslisteDGTmp (65388)
const CDBFieldDesc g_Fields65388[] = {
    {"ListeNr",             7,  0, 65535, 65535, 0, 0, nullptr},
    {"Faelligkeit",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Bank",                14, 1, 65535, 65535, 0, 0, nullptr},
    {"BLZ",                 14, 1, 65535, 65535, 0, 0, nullptr},
    {"KontoNr",             14, 1, 65535, 65535, 0, 0, nullptr},
    {"UeberweisungsTyp",    2,  0, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBank",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberBLZ",     14, 1, 65535, 65535, 0, 0, nullptr},
    {"AuftraggeberKontoNr", 14, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText",          14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag",              10, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText2",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag2",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"BetragText3",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"SummeText",           14, 1, 65535, 65535, 0, 0, nullptr},
    {"Betrag3",             10, 1, 65535, 65535, 0, 0, nullptr},
    {"Summe",               10, 1, 65535, 65535, 0, 0, nullptr},
    {"Kundendaten",         14, 1, 65535, 65535, 0, 0, nullptr},
    {"Verwendungszweck",    14, 1, 65535, 65535, 0, 0, nullptr},
    {"ZusatzInformation",   45, 1, 65535, 65535, 0, 0, nullptr},
};
