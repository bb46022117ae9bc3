// Columns of the stored table Firma and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Firma (192)
const CDBFieldDesc g_Fields192[] = {
    {"Bezeichnung",                      14, 0, 1015,  65535, 0, 0, nullptr},
    {"Strasse",                          14, 1, 1024,  65535, 0, 0, nullptr},
    {"PLZ",                              40, 1, 1137,  65535, 0, 0, nullptr},
    {"Ort",                              14, 1, 1026,  65535, 0, 0, nullptr},
    {"Telefon",                          13, 1, 1149,  65535, 0, 0, nullptr},
    {"Telefax",                          13, 1, 1860,  65535, 0, 0, nullptr},
    {"Mail",                             14, 1, 1861,  65535, 0, 0, nullptr},
    {"DVRNr",                            41, 1, 1251,  65535, 0, 0, nullptr},
    {"Centausgleich",                    2,  0, 1474,  65535, 0, 0, nullptr},
    {"MVKBezeichnung",                   14, 1, 1844,  65535, 0, 0, nullptr},
    {"MVKStrasse",                       14, 1, 1845,  65535, 0, 0, nullptr},
    {"MVKPLZ",                           40, 1, 1846,  65535, 0, 0, nullptr},
    {"MVKOrt",                           14, 1, 1847,  65535, 0, 0, nullptr},
    {"MVKLeitzahl",                      40, 1, 1848,  65535, 0, 0, nullptr},
    {"FABezeichnung",                    14, 1, 1041,  65535, 0, 0, nullptr},
    {"FAStrasse",                        14, 1, 1049,  65535, 0, 0, nullptr},
    {"FAPLZ",                            40, 1, 1047,  65535, 0, 0, nullptr},
    {"FAOrt",                            14, 1, 1042,  65535, 0, 0, nullptr},
    {"FANr",                             12, 1, 1070,  65535, 0, 0, nullptr},
    {"FASteuerNr",                       13, 1, 1044,  65535, 0, 0, nullptr},
    {"FABankKontoNr",                    7,  1, 1757,  161,   0, 0, nullptr},
    {"FABank",                           14, 1, 1038,  65535, 0, 0, nullptr},
    {"FABLZ",                            40, 1, 1033,  65535, 0, 0, nullptr},
    {"FAKontoNr",                        13, 1, 1117,  65535, 0, 0, nullptr},
    {"BeraterBezeichnung",               14, 1, 1750,  65535, 0, 0, nullptr},
    {"BeraterStrasse",                   14, 1, 1751,  65535, 0, 0, nullptr},
    {"BeraterPLZ",                       40, 1, 1752,  65535, 0, 0, nullptr},
    {"BeraterOrt",                       14, 1, 1753,  65535, 0, 0, nullptr},
    {"BeraterTelefon",                   13, 1, 1843,  65535, 0, 0, nullptr},
    {"BeraterTelefax",                   13, 1, 1862,  65535, 0, 0, nullptr},
    {"BeraterMail",                      14, 1, 1863,  65535, 0, 0, nullptr},
    {"BeraterFANr",                      12, 1, 1754,  65535, 0, 0, nullptr},
    {"BeraterFASteuerNr",                13, 1, 1755,  65535, 0, 0, nullptr},
    {"BeraterDVRNr",                     41, 1, 1756,  65535, 0, 0, nullptr},
    {"ExportSteuerberater",              0,  0, 2128,  65535, 0, 0, nullptr},
    {"BNWCentausgleichKontoNr",          7,  1, 1625,  191,   0, 0, nullptr},
    {"MFKontoNr",                        7,  1, 1573,  191,   0, 0, nullptr},
    {"Monat",                            4,  0, 65535, 65535, 0, 0, nullptr},
    {"Bundesland",                       14, 1, 2223,  65535, 0, 0, nullptr},
    {"ISOCode",                          7,  1, 2224,  65535, 0, 0, nullptr},
    {"Kontaktperson",                    14, 1, 2225,  65535, 0, 0, nullptr},
    {"GeringfMonatlich",                 0,  0, 1748,  65535, 0, 0, nullptr},
    {"GeringfMVMonatlich",               0,  0, 1999,  65535, 0, 0, nullptr},
    {"FASEPAIBAN",                       14, 1, 2364,  65535, 0, 0, nullptr},
    {"FASEPABIC",                        14, 1, 2365,  65535, 0, 0, nullptr},
    {"FASEPAAktiv",                      2,  0, 4065,  65535, 0, 0, nullptr},
    {"FAKontoUmstellungErfolgt",         2,  0, 65535, 65535, 0, 0, nullptr},
    {"DNAdressumstellungErfolgt",        2,  0, 65535, 65535, 0, 0, nullptr},
    {"WFKorrekturErledigt",              0,  0, 65535, 65535, 0, 0, nullptr},
    {"DBVerringert2023_2024",            0,  0, 4269,  65535, 0, 0, nullptr},
    {"DBVerringert2023_2024_Bestaetigt", 0,  0, 65535, 65535, 0, 0, nullptr},
    {"UID",                              13, 1, 4271,  65535, 0, 0, nullptr},
    {"FirmenbuchNr",                     13, 1, 4270,  65535, 0, 0, nullptr},
};

// Firma (65315), variant
const CDBFieldDesc g_Fields65315[] = {
    {"Bezeichnung", 14, 0, 1015,  65535, 0, 0, nullptr},
    {"Monat",       4,  0, 65535, 65535, 0, 0, nullptr},
};

// Firma (65294), variant
const CDBFieldDesc g_Fields65294[] = {
    {"Monat", 4, 0, 65535, 65535, 0, 0, nullptr},
};
