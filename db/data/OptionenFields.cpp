// Columns of the stored table Optionen and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// Optionen (238)
const CDBFieldDesc g_Fields238[] = {
    {"KScheinStichtag",              50, 0, 1380, 65535, 0, 0, nullptr},
    {"StichtagMeldung",              0,  0, 1836, 65535, 0, 0, nullptr},
    {"ForceWith3Dec",                0,  0, 2210, 65535, 0, 0, nullptr},
    {"Bilanzstichtag",               4,  0, 1724, 65535, 0, 0, nullptr},
    {"Zinssatz",                     54, 0, 1725, 65535, 0, 0, nullptr},
    {"Altersunterscheidung",         0,  0, 1726, 65535, 0, 0, nullptr},
    {"Wertpapierdeckung",            54, 1, 2073, 65535, 0, 0, nullptr},
    {"Preview",                      0,  0, 1510, 65535, 0, 0, nullptr},
    {"PrintATS",                     0,  0, 1569, 65535, 0, 0, nullptr},
    {"PrintUrlaub",                  0,  0, 1533, 65535, 0, 0, nullptr},
    {"PrintKosten",                  0,  0, 1623, 65535, 0, 0, nullptr},
    {"PrintDatum",                   0,  0, 1684, 65535, 0, 0, nullptr},
    {"PrintQuarter",                 0,  0, 1749, 65535, 0, 0, nullptr},
    {"PrintKSQuer",                  0,  0, 1714, 65535, 0, 0, nullptr},
    {"PrintEntgelt",                 0,  0, 1631, 65535, 0, 0, nullptr},
    {"PrintGKK",                     0,  0, 1998, 65535, 0, 0, nullptr},
    {"PrintAuszahlungsnachweisTyp",  7,  0, 4067, 65535, 0, 0, nullptr},
    {"ExportFIBUTyp",                7,  0, 1632, 65535, 0, 0, nullptr},
    {"ExportBelegart",               40, 1, 1890, 65535, 0, 0, nullptr},
    {"ExportKlientennummer",         8,  1, 2227, 65535, 0, 0, nullptr},
    {"ExportGeschaeftsjahr",         40, 1, 2228, 65535, 0, 0, nullptr},
    {"ExportKassaNr",                37, 0, 1496, 65535, 0, 0, nullptr},
    {"ExportSVTest",                 0,  0, 1609, 65535, 0, 0, nullptr},
    {"ExportSVProgTyp",              2,  0, 1675, 65535, 0, 0, nullptr},
    {"ExportSVProgDir",              45, 0, 1502, 65535, 0, 0, nullptr},
    {"ExportSVProgParam",            14, 1, 1608, 65535, 0, 0, nullptr},
    {"ExportBankFile",               45, 1, 1492, 65535, 0, 0, nullptr},
    {"ExportFIBUFile",               45, 1, 1570, 65535, 0, 0, nullptr},
    {"ExportSVFile",                 45, 1, 1493, 65535, 0, 0, nullptr},
    {"ExportFAFile",                 45, 1, 1494, 65535, 0, 0, nullptr},
    {"ExportGemeindeFile",           45, 1, 2054, 65535, 0, 0, nullptr},
    {"ExportLogDir",                 45, 1, 1495, 65535, 0, 0, nullptr},
    {"RSBMGL",                       7,  1, 2137, 65535, 0, 0, nullptr},
    {"PfaendenEinspruchsfrist",      0,  0, 2186, 65535, 0, 0, nullptr},
    {"StandardKEFibuKontoNr",        7,  1, 2189, 191,   0, 0, nullptr},
    {"StandardKESteuerFibuKontoNr",  7,  1, 2190, 191,   0, 0, nullptr},
    {"StandardSpesenLfdFibuKontoNr", 7,  1, 2195, 191,   0, 0, nullptr},
    {"SEPAUmstellungBankKontoNr",    7,  1, 4096, 161,   0, 0, nullptr},
    {"ExportBankRulebook60",         0,  0, 4158, 65535, 0, 0, nullptr},
    {"ExportBankRulebookISO",        0,  0, 4159, 65535, 0, 0, nullptr},
    {"ExportBankSEPATimestamp",      0,  0, 4180, 65535, 0, 0, nullptr},
    {"ELDAHeader",                   0,  0, 4227, 65535, 0, 0, nullptr},
    {"HinweisUnterJL16",             0,  0, 4143, 65535, 0, 0, nullptr},
    {"HinweisAnAb",                  0,  0, 4144, 65535, 0, 0, nullptr},
    {"HinweisECard",                 0,  0, 4145, 65535, 0, 0, nullptr},
    {"PreviewAgain",                 0,  0, 4220, 65535, 0, 0, nullptr},
    {"ExportBankSALA",               0,  0, 4231, 65535, 0, 0, nullptr},
    {"UrlaubKSNichtVerw",            0,  0, 4265, 65535, 0, 0, nullptr},
    {"KeineIBANPruefungWarn",        0,  0, 4267, 65535, 0, 0, nullptr},
    {"KeineAutoLohnartenWarn",       0,  0, 4268, 65535, 0, 0, nullptr},
    {"ExportBankRulebook90",         0,  0, 4280, 65535, 0, 0, nullptr},
};

// Optionen (324), variant
const CDBFieldDesc g_Fields324[] = {
    {"SEPAUmstellungBankKontoNr", 7, 0, 4096, 161, 0, 0, nullptr},
};
