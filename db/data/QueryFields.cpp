// Fields of the dynasets and queries: result columns, then the parameters Param0, Param1, ... in order.
// Generated once from the registry tables; edit rows in place.
#include "db/data/RegistryData.h"

// Field rows: column name (null: parameter or lookup slot), type code, may be empty,
// dialog control (65535 none), referenced table (65535 none), display flag, synced flag, shared column.

// 65199 VFallweiseEinAustrittStamm
CDBFieldDesc g_Fields65199[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65348 Lohnart by Nr, write-protected
CDBFieldDesc g_Fields65348[] = {
    {"LohnartNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {nullptr,     12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65443 VAbfertigungsrueckstellung
CDBFieldDesc g_Fields65443[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65529 VAbmeldung
CDBFieldDesc g_Fields65529[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65288 VAbmeldungRichtigstellung
CDBFieldDesc g_Fields65288[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65527 VAbrechnung
CDBFieldDesc g_Fields65527[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65162 VAbrechnungAbStichtag
CDBFieldDesc g_Fields65162[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65161 VAbrechnungAbStichtagUEL
CDBFieldDesc g_Fields65161[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65528 VAbrechnungListe
CDBFieldDesc g_Fields65528[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65157 VAbrechnungSelbesMonat
CDBFieldDesc g_Fields65157[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65526 VAbrNachricht
CDBFieldDesc g_Fields65526[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65192 VAdresseVersicherter
CDBFieldDesc g_Fields65192[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65525 VAenderungsmeldung
CDBFieldDesc g_Fields65525[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65442 VAerztekammerabrechnung
CDBFieldDesc g_Fields65442[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65414 VAnAbmeldung
CDBFieldDesc g_Fields65414[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65173 VAnAbmeldungFallweise06
CDBFieldDesc g_Fields65173[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65384 VAngehoerige
CDBFieldDesc g_Fields65384[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65383 VAngehoerigerAbrechnung
CDBFieldDesc g_Fields65383[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65385 VAngehoerigerCount
CDBFieldDesc g_Fields65385[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65169 VAngehoerigerCountAb2019
CDBFieldDesc g_Fields65169[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65524 VAnmeldung
CDBFieldDesc g_Fields65524[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65287 VAnmeldungRichtigstellung
CDBFieldDesc g_Fields65287[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65325 VAnzahlDNAbrechnungenMonat
CDBFieldDesc g_Fields65325[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65523 VArbeitsbescheinigung
CDBFieldDesc g_Fields65523[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65396 VArbeitsEntgeltBestaetigungKrankenGeld
CDBFieldDesc g_Fields65396[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65241 VArbeitsEntgeltBestaetigungWochengeld
CDBFieldDesc g_Fields65241[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65347 VArbeitsstaette
CDBFieldDesc g_Fields65347[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65521 VAufrollung
CDBFieldDesc g_Fields65521[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65243 VAufrollungenPendlerFoederung
CDBFieldDesc g_Fields65243[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65319 VAufrollungenSteuerReform2009
CDBFieldDesc g_Fields65319[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65158 VAufrollungenSteuerReform2020
CDBFieldDesc g_Fields65158[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65149 VAufrollungenTeuerungsEntlastungspaket2022Fabo
CDBFieldDesc g_Fields65149[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65148 VAufrollungenTeuerungsEntlastungspaket2022Praemie
CDBFieldDesc g_Fields65148[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65159 VAufrollungMBGMStatus
CDBFieldDesc g_Fields65159[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65476 VAuszahlungsnachweis
CDBFieldDesc g_Fields65476[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65253 VAuszahlungsnachweis
CDBFieldDesc g_Fields65253[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65474 VAuszahlungsnachweisAufrollung
CDBFieldDesc g_Fields65474[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65213 VAvisoAnAbmeldung
CDBFieldDesc g_Fields65213[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65366 VAvisoAnmeldung
CDBFieldDesc g_Fields65366[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65328 VAVKuerzung
CDBFieldDesc g_Fields65328[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65326 VAVKuerzungMonat
CDBFieldDesc g_Fields65326[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65232 VBankKontoStamm
CDBFieldDesc g_Fields65232[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65520 VBegleitzettel
CDBFieldDesc g_Fields65520[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65518 VBeitragsnachweis
CDBFieldDesc g_Fields65518[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65203 VBeitragsnachweisAntiNullzeile
CDBFieldDesc g_Fields65203[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65516 VBeitragsnachweisGF
CDBFieldDesc g_Fields65516[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65435 VBeitragsnachweisGFZahlschein
CDBFieldDesc g_Fields65435[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65248 VBeitragsnachweisGFZahlscheinAll
CDBFieldDesc g_Fields65248[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65274 VBeitragsnachweisGFZahlscheinSEPA
CDBFieldDesc g_Fields65274[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65251 VBeitragsnachweisGruppenTmpSortiert
CDBFieldDesc g_Fields65251[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65515 VBeitragsnachweisTmp1Malus
CDBFieldDesc g_Fields65515[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65420 VBeitragsnachweisTmp2MVBerechnung
CDBFieldDesc g_Fields65420[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65371 VBeitragsnachweisTmp3GFUnterJaehrig
CDBFieldDesc g_Fields65371[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65436 VBeitragsnachweisZahlschein
CDBFieldDesc g_Fields65436[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65276 VBeitragsnachweisZahlscheinAll
CDBFieldDesc g_Fields65276[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65277 VBeitragsnachweisZahlscheinSEPA
CDBFieldDesc g_Fields65277[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65512 VBetriebsratAbrechnung
CDBFieldDesc g_Fields65512[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65239 VBetriebsratAbrechnungSEPA
CDBFieldDesc g_Fields65239[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65314 VBetriebsratAbrListe
CDBFieldDesc g_Fields65314[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65237 VBetriebStamm
CDBFieldDesc g_Fields65237[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65511 VBruttobezugsliste
CDBFieldDesc g_Fields65511[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65510 VBuchungsbeleg
CDBFieldDesc g_Fields65510[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65509 VBuchungsbelegFirma
CDBFieldDesc g_Fields65509[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65445 VBuchungsbelegStammblatt
CDBFieldDesc g_Fields65445[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65507 VBuchungsbelegTmp
CDBFieldDesc g_Fields65507[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65506 VBuchungsbelegTmp2
CDBFieldDesc g_Fields65506[] = {
    {nullptr, 4,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 17, 1, 65535, 65535, 0, 0, nullptr},
};

// 65505 VBuchungsbelegTmp3
CDBFieldDesc g_Fields65505[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65411 VBuchungsbelegTmp4
CDBFieldDesc g_Fields65411[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65386 VBuchungsbelegTmp5
CDBFieldDesc g_Fields65386[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65370 VBuchungsbelegTmp6
CDBFieldDesc g_Fields65370[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65307 VCheckGemeldetBisDatum
CDBFieldDesc g_Fields65307[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65306 VCheckGemeldetBisMonatGleich
CDBFieldDesc g_Fields65306[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65305 VCheckGemeldetBisMonatVoriges
CDBFieldDesc g_Fields65305[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65446 VCheckGeringfuegig
CDBFieldDesc g_Fields65446[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65460 VCheckKrankenschein
CDBFieldDesc g_Fields65460[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65155 VCOV19AbrechnungMonatOrg
CDBFieldDesc g_Fields65155[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65390 VDBDZJahresListe
CDBFieldDesc g_Fields65390[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65454 VDienstnehmerFreiListe
CDBFieldDesc g_Fields65454[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65453 VDienstnehmerKoStListe
CDBFieldDesc g_Fields65453[] = {
    {"DienstnehmerNr", 7,  0, 65535, 65535, 0, 0, nullptr},
    {"Nr",             14, 0, 65535, 65535, 0, 0, nullptr},
    {"Nachname",       14, 0, 65535, 65535, 0, 0, nullptr},
    {"Vorname",        14, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelVorne",     43, 0, 65535, 65535, 0, 0, nullptr},
    {"TitelHinten",    43, 0, 65535, 65535, 0, 0, nullptr},
    {"KoStNr",         14, 0, 65535, 65535, 0, 0, nullptr},
    {"Bezeichnung",    14, 0, 65535, 65535, 0, 0, nullptr},
    {"AnteilSatz",     54, 0, 65535, 65535, 0, 0, nullptr},
};

// 65242 VDienstnehmerPendlerFoederung
CDBFieldDesc g_Fields65242[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65451 VDienstnehmerStamm
CDBFieldDesc g_Fields65451[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65359 VDNPfaendungExists
CDBFieldDesc g_Fields65359[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65361 VDritt3
CDBFieldDesc g_Fields65361[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65360 VDrittAngehoerige
CDBFieldDesc g_Fields65360[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65362 VDrittschuldnererklaerung
CDBFieldDesc g_Fields65362[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65380 VECardDNJahr
CDBFieldDesc g_Fields65380[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65254 VExportSEPAUmstellung
CDBFieldDesc g_Fields65254[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 302 VFallweise
CDBFieldDesc g_Fields302[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65170 VFamilienbonusJahr
CDBFieldDesc g_Fields65170[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65500 VFinanzamtAbrechnung
CDBFieldDesc g_Fields65500[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65438 VFinanzamtAbrechnungZahlschein
CDBFieldDesc g_Fields65438[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65279 VFinanzamtAbrechnungZahlscheinAll
CDBFieldDesc g_Fields65279[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65278 VFinanzamtAbrechnungZahlscheinSEPA
CDBFieldDesc g_Fields65278[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65382 VFreibetraege68Monat
CDBFieldDesc g_Fields65382[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65499 VGemeindeAbrechnung
CDBFieldDesc g_Fields65499[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65342 VGemeindeAbrechnungDetail
CDBFieldDesc g_Fields65342[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65440 VGemeindeAbrechnungZahlschein
CDBFieldDesc g_Fields65440[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65280 VGemeindeAbrechnungZahlscheinSEPA
CDBFieldDesc g_Fields65280[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65236 VGemeindeStamm
CDBFieldDesc g_Fields65236[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65332 VGetSchwerarbeitMonate
CDBFieldDesc g_Fields65332[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65498 VGewerkschaftAbrechnung
CDBFieldDesc g_Fields65498[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65230 VGewerkschaftAbrechnungSEPA
CDBFieldDesc g_Fields65230[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65497 VGewerkschaftAbrListe
CDBFieldDesc g_Fields65497[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65234 VGewerkschaftStamm
CDBFieldDesc g_Fields65234[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65233 VKassaDGKontoStamm
CDBFieldDesc g_Fields65233[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65235 VKassaStamm
CDBFieldDesc g_Fields65235[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65369 VKommSt1
CDBFieldDesc g_Fields65369[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65368 VKommSt1Tmp
CDBFieldDesc g_Fields65368[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65492 VKommStErklaerung
CDBFieldDesc g_Fields65492[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65488 VKostenstellenbelegTmp
CDBFieldDesc g_Fields65488[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65311 VKostenstellenNachLohnarten
CDBFieldDesc g_Fields65311[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65310 VKostenstellenNachLohnartenSelect
CDBFieldDesc g_Fields65310[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65238 VKostenstelleStamm
CDBFieldDesc g_Fields65238[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65487 VKrankenschein
CDBFieldDesc g_Fields65487[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65486 VKrankenscheinBest
CDBFieldDesc g_Fields65486[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65485 VKrankenscheinListe
CDBFieldDesc g_Fields65485[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65484 VKrankenstandListe
CDBFieldDesc g_Fields65484[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65412 VKSGebuehrMeldung
CDBFieldDesc g_Fields65412[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65392 VLohnartKey
CDBFieldDesc g_Fields65392[] = {
    {nullptr, 12, 1, 65535, 65535, 0, 0, nullptr},
};

// 65448 VLohnartStamm
CDBFieldDesc g_Fields65448[] = {
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65381 VLohnGehaltAenderungsmeldung
CDBFieldDesc g_Fields65381[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65482 VLohnjournal
CDBFieldDesc g_Fields65482[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65343 VLohnjournal
CDBFieldDesc g_Fields65343[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65481 VLohnjournalJahr
CDBFieldDesc g_Fields65481[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65480 VLohnjournalJahrKoSt
CDBFieldDesc g_Fields65480[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65336 VLohnjournalJahrTmp
CDBFieldDesc g_Fields65336[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65479 VLohnjournalKoSt
CDBFieldDesc g_Fields65479[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65478 VLohnkonto
CDBFieldDesc g_Fields65478[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65344 VLohnkonto
CDBFieldDesc g_Fields65344[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65166 VLohnkontoAnhang
CDBFieldDesc g_Fields65166[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65324 VLohnkontoBetrieb
CDBFieldDesc g_Fields65324[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65323 VLohnkontoBetriebTmp
CDBFieldDesc g_Fields65323[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65322 VLohnkontoBetriebTmp2
CDBFieldDesc g_Fields65322[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65450 VLohnkontoSelect
CDBFieldDesc g_Fields65450[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65477 VLohnkontoTmp
CDBFieldDesc g_Fields65477[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65421 VLohnzettelFA
CDBFieldDesc g_Fields65421[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65171 VLohnzettelFA2019
CDBFieldDesc g_Fields65171[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65419 VLohnzettelGesamt
CDBFieldDesc g_Fields65419[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65312 VLohnzettelGruppenTmp
CDBFieldDesc g_Fields65312[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65304 VLohnzettelGruppenTmpStoredMeldung
CDBFieldDesc g_Fields65304[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65449 VLohnzettelSelect
CDBFieldDesc g_Fields65449[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65519 VLohnzettelSV
CDBFieldDesc g_Fields65519[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65202 VMBGM
CDBFieldDesc g_Fields65202[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65167 VMBGMAbrechnungCheck
CDBFieldDesc g_Fields65167[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65151 VMBGMAbrechnungRollungTmp
CDBFieldDesc g_Fields65151[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65195 VMBGMExpandTmp
CDBFieldDesc g_Fields65195[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65201 VMBGMSelect
CDBFieldDesc g_Fields65201[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65194 VmBGMUngemeldeteTmp
CDBFieldDesc g_Fields65194[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65198 VMBGMZeilenTmp
CDBFieldDesc g_Fields65198[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65229 VMeldungBenachrichtigungCheck
CDBFieldDesc g_Fields65229[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65286 VMeldungPassendZeitraum
CDBFieldDesc g_Fields65286[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65284 VMeldungPassendZeitraumKorrektur
CDBFieldDesc g_Fields65284[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65175 VMeldungReferenz
CDBFieldDesc g_Fields65175[] = {
    {nullptr, 7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7,  1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 14, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 14, 1, 65535, 65535, 0, 0, nullptr},
};

// 65291 VMeldungUpdateEndeEntgeltAnspruch
CDBFieldDesc g_Fields65291[] = {
    {"MeldungNr",      7, 0, 65535, 65535, 0, 0, nullptr},
    {"DienstnehmerNr", 7, 0, 65535, 65535, 0, 0, nullptr},
    {"Jahr",           4, 0, 65535, 65535, 0, 0, nullptr},
    {"Von",            4, 0, 65535, 65535, 0, 0, nullptr},
    {"Bis",            4, 0, 65535, 65535, 0, 0, nullptr},
    {"MinEintritt",    4, 1, 65535, 65535, 0, 0, nullptr},
    {"MaxAustritt",    4, 1, 65535, 65535, 0, 0, nullptr},
    {"BisSV",          4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65217 VMindestangabenAnAbmeldung
CDBFieldDesc g_Fields65217[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65472 VMuenzListe
CDBFieldDesc g_Fields65472[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65425 VMVListe
CDBFieldDesc g_Fields65425[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65424 VMVMeldung
CDBFieldDesc g_Fields65424[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65249 VMVMeldungNullmeldung
CDBFieldDesc g_Fields65249[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65357 VMVMeldungTmp
CDBFieldDesc g_Fields65357[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65471 VNachricht
CDBFieldDesc g_Fields65471[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65470 VNachrichtListe
CDBFieldDesc g_Fields65470[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65415 VNettolohnBestaetigungTageweise
CDBFieldDesc g_Fields65415[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65378 VPfaendung
CDBFieldDesc g_Fields65378[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65375 VPfaendungAbrechnungBezahlt
CDBFieldDesc g_Fields65375[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65376 VPfaendungAbrechnungSummen
CDBFieldDesc g_Fields65376[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65377 VPfaendungDaten
CDBFieldDesc g_Fields65377[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 0, 1, 65535, 65535, 0, 0, nullptr},
};

// 65351 VPfaendungSpesenAbrechnung
CDBFieldDesc g_Fields65351[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65353 VPfaendungSpesenOffen
CDBFieldDesc g_Fields65353[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65352 VPfaendungSpesenSummen
CDBFieldDesc g_Fields65352[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65372 VPfaendungUHFAnzahlAngehoerige
CDBFieldDesc g_Fields65372[] = {
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65355 VSchnittRS
CDBFieldDesc g_Fields65355[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65334 VSchwerarbeitszeitenMeldung
CDBFieldDesc g_Fields65334[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65379 VServiceEntgelt
CDBFieldDesc g_Fields65379[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65214 VStornoAvisoAnAbmeldung
CDBFieldDesc g_Fields65214[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65218 VStornoAvisoAnAbmeldung
CDBFieldDesc g_Fields65218[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65467 VSummenkonto
CDBFieldDesc g_Fields65467[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65441 VSZAliquot
CDBFieldDesc g_Fields65441[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
};

// 65439 VSZMeldung
CDBFieldDesc g_Fields65439[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65302 VSZMeldung
CDBFieldDesc g_Fields65302[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65466 VUBahnStAbrechnung
CDBFieldDesc g_Fields65466[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65427 VUBahnStAbrechnungZahlschein
CDBFieldDesc g_Fields65427[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65275 VUBahnStAbrechnungZahlscheinSEPA
CDBFieldDesc g_Fields65275[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65458 VUBahnStAbrListe
CDBFieldDesc g_Fields65458[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65465 VUBahnStErklaerung
CDBFieldDesc g_Fields65465[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65387 VUeberweisungsListeDGGemeinde
CDBFieldDesc g_Fields65387[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65461 VUeberweisungsListeDN
CDBFieldDesc g_Fields65461[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65464 VUeberweisungsListeDN
CDBFieldDesc g_Fields65464[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65331 VUeberweisungsListeDNAZV
CDBFieldDesc g_Fields65331[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65231 VUeberweisungsListeDNBetriebSEPA
CDBFieldDesc g_Fields65231[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65282 VUeberweisungsListeDNSEPA
CDBFieldDesc g_Fields65282[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65281 VUeberweisungsListeDNSEPA
CDBFieldDesc g_Fields65281[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65160 VUeberweisungsListeMBGM
CDBFieldDesc g_Fields65160[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65462 VUrlaubListe
CDBFieldDesc g_Fields65462[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65444 VUrlaubsBlatt
CDBFieldDesc g_Fields65444[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65354 VUrlaubsRS
CDBFieldDesc g_Fields65354[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65457 VVerwaltung
CDBFieldDesc g_Fields65457[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};

// 65189 VVMReduziert_Abmeldung
CDBFieldDesc g_Fields65189[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65187 VVMReduziert_Abmeldung_Richtigstellung
CDBFieldDesc g_Fields65187[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65188 VVMReduziert_Aenderung
CDBFieldDesc g_Fields65188[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65190 VVMReduziert_Anmeldung
CDBFieldDesc g_Fields65190[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65186 VVMReduziert_Anmeldung_Richtigstellung
CDBFieldDesc g_Fields65186[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65174 VVSNRAnforderung
CDBFieldDesc g_Fields65174[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65410 VWerkvertragmeldungELDA
CDBFieldDesc g_Fields65410[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
};

// 65228 VZahlscheinDNBetriebSEPA
CDBFieldDesc g_Fields65228[] = {
    {nullptr, 4, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 2, 1, 65535, 65535, 0, 0, nullptr},
    {nullptr, 7, 1, 65535, 65535, 0, 0, nullptr},
};
