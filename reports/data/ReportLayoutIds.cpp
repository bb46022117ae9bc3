// Report ids drawn with the layout of another id.
#include "reports/data/MainViewIdMaps.h"

const std::vector<CIdMapRow> g_ReportLayoutIdMap{
    {{65214, 65217, 65218},        65213},  // "AvisoAnAbmeldung"
    {{65240},                      65241},  // "Arbeits- und Entgeltbestätigung für Wochengeld"
    {{65249},                      65424},  // "Betrieblicher Vorsorgebeitrag - Meldung"
    {{65252},                      65253},  // "Auszahlungsnachweis Briefkopf"
    {{65274},                      65277},  // "SEPA-Zahlschein (Krankenkassa)"
    {{65329, 65330},               65410},  // "Werkvertragmeldung"
    {{65333},                      65334},
    {{65345, 65426, 65516, 65517}, 65518},  // "Beitragsnachweisung"
    {{65346},                      65347},
    {{65365},                      65366},  // "Mindestangaben-Anmeldung"
    {{65395},                      65396},  // "Arbeits- und Entgeltbestätigung für Krankengeld"
    {{65413},                      65414},  // "AnAbmeldung"
    {{65418},                      65519},
    {{65435},                      65436},  // "Zahlschein (Krankenkassa)"
    {{65452},                      65487},  // "Krankenschein"
    {{65468},                      65524},  // "Anmeldung"
    {{65469},                      65529},  // "Abmeldung"
    {{65473, 65474, 65475},        65476},  // "Auszahlungsnachweis"
    {{65502},                      65503},  // "Dienstnehmer - Liste"
};
