// Columns of the stored table mBGMDetail and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// mBGMDetail (339)
const CDBFieldDesc g_Fields339[] = {
    {"mBGMDetailNr",            7,  0, 65535, 65535, 0, 0, nullptr},
    {"mBGMMeldungNr",           7,  1, 65535, 358,   0, 0, nullptr},
    {"AbrmBGMZeileNr",          7,  0, 65535, 65535, 0, 0, nullptr},
    {"SortId",                  7,  0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",          7,  0, 65535, 65535, 0, 0, nullptr},
    {"GroupInfo",               37, 0, 65535, 65535, 0, 0, nullptr},
    {"Satzart",                 37, 1, 65535, 65535, 0, 0, nullptr},
    {"Nachname",                14, 1, 65535, 65535, 1, 0, nullptr},
    {"Vorname",                 14, 1, 65535, 65535, 1, 0, nullptr},
    {"SVNr",                    12, 1, 65535, 65535, 0, 0, nullptr},
    {"BeschaeftigtenGruppe",    39, 1, 65535, 65535, 0, 0, nullptr},
    {"BeschaeftigtenGruppeErg", 43, 1, 65535, 65535, 0, 0, nullptr},
    {"Von",                     7,  1, 65535, 65535, 1, 0, nullptr},
    {"Bis",                     7,  1, 65535, 65535, 0, 0, nullptr},
    {"KEoderUE",                0,  1, 65535, 65535, 0, 0, nullptr},
    {"LeererTarifblock",        0,  1, 65535, 65535, 0, 0, nullptr},
    {"VerrechbTyp",             37, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechbBetrag",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosTyp",           38, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosProz",          10, 1, 65535, 65535, 0, 0, nullptr},
    {"VerrechPosBetrag",        10, 1, 65535, 65535, 0, 0, nullptr},
    {"Verrechnungsgrundlage",   14, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaNrExp",              37, 1, 65535, 65535, 0, 0, nullptr},
    {"DGKontoNr",               13, 1, 65535, 65535, 0, 0, nullptr},
    {"KassaTyp",                2,  1, 65535, 65535, 0, 0, nullptr},
};
