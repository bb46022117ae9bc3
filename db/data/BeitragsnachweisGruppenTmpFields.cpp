// Columns of the stored table BeitragsnachweisGruppenTmp and of the descriptors over it.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// BeitragsnachweisGruppenTmp (65250)
const CDBFieldDesc g_Fields65250[] = {
    {"BeitragsnachweisGruppenTmpNr",    7, 0, 65535, 65535, 0, 0, nullptr},
    {"TmpListeNr",                      7, 0, 65535, 65535, 0, 0, nullptr},
    {"KassaDGKontoNr",                  7, 0, 65535, 65535, 0, 0, nullptr},
    {"AbrechnungNr",                    7, 0, 65535, 65535, 0, 0, nullptr},
    {"EintrittNr",                      7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr",                  7, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_SVGruppe",                    7, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_SVGruppe_GPBY",               0, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_AVKuerzungLfdGruppe",         7, 1, 65535, 65535, 0, 0, nullptr},
    {"BGN_AVKuerzungLfdGruppe_GPBY",    0, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_AVKuerzungSZGruppe",          7, 1, 65535, 65535, 0, 0, nullptr},
    {"BGN_AVKuerzungSZGruppe_GPBY",     0, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_NeugruendungSVGruppe1",       7, 1, 65535, 65535, 0, 0, nullptr},
    {"BGN_NeugruendungSVGruppe1_GPBY",  0, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_NeugruendungSVGruppe2",       7, 1, 65535, 65535, 0, 0, nullptr},
    {"BGN_NeugruendungSVGruppe2_GPBY",  0, 0, 65535, 65535, 0, 0, nullptr},
    {"BGN_ArbeitsUeberlassungGruppe",   7, 1, 65535, 65535, 0, 0, nullptr},
    {"BGN_ArbeitsUeberlassungGrp_GPBY", 0, 0, 65535, 65535, 0, 0, nullptr},
};
