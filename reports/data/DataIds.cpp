// Report or export ids whose main data is another table or query.
#include "reports/data/MainViewIdMaps.h"

const std::vector<CIdMapRow> g_DataIdMap{
    {{65168},                                           65171},  // VLohnzettelFA2019 ("Lohnzettel")
    {{65172},                                           65173},  // VAnAbmeldungFallweise06
    {{65184},                                           65189},  // VVMReduziert_Abmeldung
    {{65185},                                           65190},  // VVMReduziert_Anmeldung
    {{65200},                                           65202},  // VMBGM
    {{65240},                                           65241},  // VArbeitsEntgeltBestaetigungWochengeld
    {{65327},                                           65328},  // VAVKuerzung
    {{65333},                                           65334},  // VSchwerarbeitszeitenMeldung
    {{65346},                                           65347},  // VArbeitsstaette
    {{65365},                                           65366},  // VAvisoAnmeldung
    {{65395},                                           65396},  // VArbeitsEntgeltBestaetigungKrankenGeld
    {{65329, 65330},                                    65410},  // VWerkvertragmeldungELDA
    {{65413},                                           65414},  // VAnAbmeldung
    {{65214},                                           65218},  // VStornoAvisoAnAbmeldung
    {{65308},                                           65419},  // VLohnzettelGesamt
    {{65309, 65417, 65493},                             65421},  // VLohnzettelFA
    {{65483},                                           65447},  // VLohnart
    {{65455},                                           65466},  // VUBahnStAbrechnung
    {{65252, 65473},                                    65474},  // VAuszahlungsnachweisAufrollung
    {{65253, 65475},                                    65476},  // VAuszahlungsnachweis
    {{65452},                                           65487},  // VKrankenschein
    {{65222, 65224, 65320, 65363, 65393, 65408, 65430}, 65490},  // VKostenstellenbelegFirma
    {{65431},                                           65491},  // VKostenstellenbeleg
    {{65456},                                           65500},  // VFinanzamtAbrechnung
    {{65223, 65225, 65227, 65321, 65364, 65394, 65409}, 65509},  // VBuchungsbelegFirma
    {{65345},                                           65516},  // VBeitragsnachweisGF
    // The journal and the account as text: their own records over the
    // queries bind the parameters only; the printed ones name the columns.
    {{65343},                                           65482},  // VLohnjournal
    {{65344},                                           65478},  // VLohnkonto
    {{65426, 65517},                                    65518},  // VBeitragsnachweis
    {{65418},                                           65519},  // VLohnzettelSV
    {{65522},                                           65523},  // VArbeitsbescheinigung
    {{65468},                                           65524},  // VAnmeldung
    {{65469},                                           65529},  // VAbmeldung
};
