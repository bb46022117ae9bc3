// The saved queries of the report preparations run on the full schema and
// give the columns that their readers ask for.
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/ExportLayouts.h"
#include "reports/ReportLayout.h"
#include "reports/data/ReportTables.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/ReportDbFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the reports' saved queries from two directions. The first test opens the queries of one
// table, fills their parameters by type and asks each opened query for a list of named columns.
// The other tests start from the field names a report or export layout uses, take out those
// answered elsewhere or swap them for their source columns, and look the rest up in the query's
// record with FindField. All of them use the fixture's db, and each query object lives for one
// loop pass or one test. Where a query is opened, its parameters are set first.
struct QueryCase {
    // The number the query object is built from. It is the real key of a row, since a name can
    // occur twice: 65464 and 65461 both stand for VUeberweisungsListeDN, and 65281 and 65282 both
    // for VUeberweisungsListeDNSEPA, each with its own column list.
    WORD id;
    // Compared with GetTableName of the query built from the id, so an id that has moved to
    // another query is noticed before its columns are checked.
    const char* name;
    // A minimum, not the full set: each name listed must be found, but a further column in the
    // result goes unnoticed. A column that a reader newly depends on has to be added here to be
    // covered.
    std::vector<const char*> columns;
};

// clang-format off
const QueryCase kQueries[] = {
    {65477, "VLohnkontoTmp",                       {"ListeNr", "Monat", "SummeBrutto", "SummeSVLfd", "SummeSVSZ", "SummeLStLfd", "SummeLStSZ", "SummeLStFest", "SummeLStGesamt", "SummeSVGesamt", "SummeAufrAltersteilzeitDNA", "SummeEinbehalteneSV", "SummeSonstAbzuege", "SummeCentausgleich", "SummeNetto", "MaxJ6", "SummeMV", "SummeBMGLSVLfd", "SummeBMGLSVSZ", "SummeBMGLLStLfd", "SummeBMGLLStSZ", "SummeBMGLLStFest", "SummeBMGLDB", "SummeBMGLDZ", "SummeBMGLKommSt", "SummeBMGLMV", "SummeWF", "PendlerEuro", "SummeSVTage", "SummeLStTage", "SummeUeberstunden", "Pendlerpauschale", "PendlerpauschaleAnteil", "PendlerEuroKm", "Bundesland", "NutzungWerkverkehr", "NutzungFirmenKFZ", "TageLSt26_9", "GemeindeArbeitsstaetteNr", "Betrieb", "GemeindePLZ", "Gemeinde", "GKK"}},
    {65323, "VLohnkontoBetriebTmp",                {"ListeNr", "Monat", "SummeBrutto", "SummeSVLfd", "SummeSVSZ", "SummeLStLfd", "SummeLStSZ", "SummeLStFest", "SummeLStGesamt", "SummeSVGesamt", "SummeAufrAltersteilzeitDNA", "SummeEinbehalteneSV", "SummeSonstAbzuege", "SummeCentausgleich", "SummeNetto", "SummeSVDGA", "SummeMV", "SummeBMGLSVLfd", "SummeBMGLSVSZ", "SummeBMGLLStLfd", "SummeBMGLLStSZ", "SummeBMGLLStFest", "SummeBMGLDB", "SummeBMGLDZ", "SummeBMGLKommSt", "SummeBMGLMV", "SummeWF", "SummeUeberstunden", "GesamtBMGLDB", "GesamtBMGLDZ", "SummeWochenUBahnSt", "MaxAnzDN", "Bundesland", "GemeindeArbeitsstaetteNr"}},
    {65324, "VLohnkontoBetrieb",                   {"ListeNr", "Betrieb", "BetriebStrasse", "BetriebOrt", "BetriebPLZ", "LohnartNr", "LohnartLohnartNr", "Bezeichnung", "Abzug", "SortNr", "Summe1", "Summe12", "Summe", "GesamtMaxAnzDN", "AnzMonate"}},
    {65322, "VLohnkontoBetriebTmp2",               {"ListeNr", "Monat", "Pendlerpauschale", "PendlerpauschaleAnteil", "LStTage"}},
    {65368, "VKommSt1Tmp",                         {"GemeindeNr", "GemeindeKennziffer", "GemeindePLZ", "GemeindeBezeichnung", "Monat", "SummeBMGLKommSt", "GesamtBMGLKommSt", "AnzahlGemeinden"}},
    {65336, "VLohnjournalJahrTmp",                 {"BetriebNr", "EinAustrittNr", "GemeindeArbeitsstaetteNr", "Monat", "BMGLDB", "BMGLDZ", "BMGLKommSt", "WochenUBahnSt"}},
    {65226, "VKostenstellenbelegFirmaOrlando",     {"ListeNr", "Nr", "Bezeichnung", "KoStNr", "KoStBezeichnung", "Soll", "Haben", "MFKontoNr"}},
    {65488, "VKostenstellenbelegTmp",              {"BetriebNr", "AbrechnungNr", "KontoNr", "KostenstelleNr", "Soll", "AnteilSatz"}},
    {65195, "VMBGMExpandTmp",                      {"AbrechnungNr", "AbrmBGMZeileNr", "DienstnehmerNr", "Monat", "GroupInfo", "Satzart"}},
    {65284, "VMeldungPassendZeitraumKorrektur",    {"AbrechnungNr", "Passend"}},
    {65515, "VBeitragsnachweisTmp1Malus",          {"TmpListeNr", "ListeNr", "BetriebNr", "KassaNr", "AbrechnungNr", "Eintritt", "Austritt", "Geburtsdatum", "Geschlecht", "BMGLMalus", "Angestellter"}},
    {65420, "VBeitragsnachweisTmp2MVBerechnung",   {"TmpListeNr", "ListeNr", "MV"}},
    {65371, "VBeitragsnachweisTmp3GFUnterJaehrig", {"TmpListeNr", "ListeNr", "MV"}},
    {65472, "VMuenzListe",                         {"ListeNr", "Betrieb", "Ort", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "Nachname", "Vorname", "Betrag"}},
    {65311, "VKostenstellenNachLohnarten",         {"MonatNr", "DienstnehmerNr", "LohnartNr", "KostenstelleNr", "MonatText", "DienstnehmerNummer", "Nachname", "Vorname", "LohnartNummer", "Lohnart", "KostenstelleNummer", "Kostenstelle", "Menge", "Satz", "Betrag", "AnteilSatz", "SumLohnartMenge", "SumLohnartBetrag"}},
    {65310, "VKostenstellenNachLohnartenSelect",   {"DienstnehmerNr", "Nr", "Nachname", "Vorname"}},
    {65503, "VDienstnehmerListe",                  {"Nr", "Nachname", "Vorname", "TitelVorne", "Strasse", "Hausnummer", "StockTuer", "PLZ", "Ort", "SVNr", "Geburtsdatum", "Beruf", "Eintritt", "Austritt", "Anzahl"}},
    {65502, "VDienstnehmerListeName",              {"Nr", "Nachname", "Vorname", "Eintritt", "Austritt", "Anzahl"}},
    {65453, "VDienstnehmerKoStListe",              {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "KoStNr", "Bezeichnung", "AnteilSatz"}},
    {65316, "VDienstnehmerStammFreiListe",         {"Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Geburtsdatum", "Alter", "DB", "DZ", "KommSt"}},
    {65454, "VDienstnehmerFreiListe",              {"Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Datum", "DB", "DZ", "KommSt", "Brutto"}},
    {65513, "VBetriebListe",                       {"BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "GemeindeBezeichnung"}},
    {65447, "VLohnart",                            {"Nr", "Bezeichnung", "SV", "LSt", "ArbKeineKoSt", "ArbKoStNr", "AngKeineKoSt", "AngKoStNr", "Pfaendung"}},
    {65251, "VBeitragsnachweisGruppenTmpSortiert", {"KassaDGKontoNr", "AbrechnungNr", "EinAustrittNr", "DienstnehmerNr", "SVGruppe", "AVKuerzungLfdGruppe", "AVKuerzungSZGruppe", "NeugruendungSVGruppe1", "NeugruendungSVGruppe2", "ArbeitsUeberlassungGruppe", "GeringfMonatlich", "GeringfMVMonatlich", "Dienstverh", "BMGLSVLfd", "BMGLSVSZ"}},
    {65203, "VBeitragsnachweisAntiNullzeile",      {"TmpListeNr", "CountRow"}},
    {65506, "VBuchungsbelegTmp2",                  {"TmpListeNr", "ListeNr", "KassaNr", "SVGruppe", "SummeBMGLSV", "SummeSV", "SummeBMGLKU", "SummeKU", "SummeBMGLWF", "SummeWF", "SummeBMGLLK", "SummeLK", "SummeBMGLSW", "SummeSW", "SummeBMGLIE", "SummeIE", "SummeBMGLNB", "SummeNB"}},
    {65505, "VBuchungsbelegTmp3",                  {"ListeNr", "BetriebNr", "KassaNr", "AbrechnungNr", "SVGruppe", "Angestellter", "BMGLSV"}},
    {65411, "VBuchungsbelegTmp4",                  {"BetriebNr", "KassaNr", "AbrechnungNr", "Angestellter", "MV"}},
    {65386, "VBuchungsbelegTmp5",                  {"BetriebNr", "KassaNr", "AbrechnungNr", "Angestellter", "MV"}},
    {65370, "VBuchungsbelegTmp6",                  {"BetriebNr", "KassaNr", "AbrechnungNr", "Angestellter", "MV"}},
    {65443, "VAbfertigungsrueckstellung",          {"Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Geburtsdatum", "Geschlecht", "AbfMonatsentgeltSchnitt", "AbfBerechtigtAb", "AbfWeiterBerechnen", "PensionsStichtag"}},
    {65354, "VUrlaubsRS",                          {"Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Stichtag", "Anspruch", "RestUrlaub", "AbfMonatsentgeltSchnitt", "Dienstverh", "SZAnspruch", "SVGruppe", "Beschaeftigungsgruppe", "Lehrling", "KU", "WF", "LK", "NB", "SW", "IE", "MVPflichtig", "DB", "DZ", "KommSt", "Bundesland", "GemeindeArbeitsstaetteNr", "Wochentage", "Geburtsdatum", "SVBonus", "AVEntfall"}},
    {65160, "VUeberweisungsListeMBGM",             {"ListeNr", "Kassa", "KassaBezeichnung", "KassaStrasse", "KassaPLZ", "KassaOrt", "DGKontoNr", "FirmaBezeichnung", "FirmaStrasse", "FirmaPLZ", "FirmaOrt", "FirmaTelefon", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Titel", "SummeBMGLSVLfd", "SummeSVComplete"}},
    {65464, "VUeberweisungsListeDN",               {"ListeNr", "BankBezeichnung", "BankStrasse", "BankPLZ", "BankOrt", "KontoNr", "Anzahl", "Nr", "Nachname", "Vorname", "Titel", "DienstnehmerBank", "DienstnehmerBLZ", "DienstnehmerKontoNr", "DienstnehmerSWIFTCode", "DienstnehmerIBAN", "Betrag", "FirmaBezeichnung", "FirmaStrasse", "FirmaPLZ", "FirmaOrt"}},
    {65461, "VUeberweisungsListeDN",               {"ListeNr", "Nr", "Nachname", "Vorname", "Titel", "DienstnehmerBLZ", "DienstnehmerKontoNr", "Betrag", "BLZ", "KontoNr", "FirmaOrt"}},
    {65331, "VUeberweisungsListeDNAZV",            {"ListeNr", "BankBezeichnung", "KontoNr", "Anzahl", "Nachname", "DienstnehmerBank", "DienstnehmerSWIFTCode", "DienstnehmerIBAN", "Betrag", "FirmaBezeichnung"}},
    {65281, "VUeberweisungsListeDNSEPA",           {"ListeNr", "BetriebBezeichnung", "BankBezeichnung", "BankStrasse", "BankPLZ", "BankOrt", "SEPAIBAN", "Anzahl", "Nr", "Nachname", "Vorname", "Titel", "DienstnehmerBank", "DienstnehmerSWIFTCode", "DienstnehmerIBAN", "Betrag", "FirmaBezeichnung", "FirmaStrasse", "FirmaPLZ", "FirmaOrt"}},
    {65282, "VUeberweisungsListeDNSEPA",           {"ListeNr", "Nr", "Nachname", "Vorname", "BetriebBezeichnung", "Titel", "DienstnehmerSWIFTCode", "DienstnehmerIBAN", "Betrag", "SEPAIBAN", "FirmaOrt"}},
    {65231, "VUeberweisungsListeDNBetriebSEPA",    {"ListeNr", "BetriebBezeichnung", "BankBezeichnung", "SEPAIBAN", "Anzahl", "Nachname", "DienstnehmerSWIFTCode", "DienstnehmerIBAN", "Betrag", "FirmaBezeichnung"}},
    {65510, "VBuchungsbeleg",                      {"ListeNr", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "Bezeichnung", "Soll", "Haben"}},
    {65442, "VAerztekammerabrechnung",             {"ListeNr", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "SummeBMGLAKU", "SummeAKU", "SummeWFF"}},
    {65415, "VNettolohnBestaetigungTageweise",     {"ListeNr", "Nr", "Nachname", "Vorname", "Strasse", "Hausnummer", "StockTuer", "PLZ", "Ort", "SVNr", "Geburtsdatum", "FirmaBezeichnung", "FirmaOrt", "Eintritt", "Austritt", "Tage", "Brutto", "SV", "LSt", "Netto"}},
    {65467, "VSummenkonto",                        {"ListeNr", "BetriebBezeichnung", "BetriebOrt", "Nr", "Bezeichnung", "Abzug", "Summe1", "Summe12", "Summe"}},
    {65166, "VLohnkontoAnhang",                    {"ListeNr", "Nr", "Nachname", "Vorname", "SVNr", "Geburtsdatum", "AngNachname", "AngVorname", "AngSVNr", "AngGeburtsdatum", "Wohnsitzstaat", "Bonustyp", "AenderungAb", "AenderungBis", "FamilienbeihilfeBezieher", "Unterhaltspflicht"}},
    {65509, "VBuchungsbelegFirma",                 {"ListeNr", "Nr", "Bezeichnung", "Soll", "Haben", "MFKontoNr"}},
    {65491, "VKostenstellenbeleg",                 {"ListeNr", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll", "Haben"}},
    {65490, "VKostenstellenbelegFirma",            {"ListeNr", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll", "Haben", "MFKontoNr"}},
    {65462, "VUrlaubListe",                        {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Von", "Bis", "Arbeitstage", "Bemerkung"}},
    {65444, "VUrlaubsBlatt",                       {"DienstnehmerNr", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Anspruch", "Stichtag", "RestVJ", "UrlaubVerbraucht", "RestUrlaub", "Von", "Bis", "Arbeitstage", "Bemerkung"}},
    {65484, "VKrankenstandListe",                  {"KrankenstandNr", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "KSTage", "Von", "Bis", "Arbeitstage", "Grund"}},
    {65470, "VNachrichtListe",                     {"NachrichtNr", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "Datum", "Nachricht"}},
    {65445, "VBuchungsbelegStammblatt",            {"Sortierung", "Tabelle", "Bezeichnung", "Konto", "KontoBez", "KoStBez"}},
    {65498, "VGewerkschaftAbrechnung",             {"ListeNr", "Bezeichnung", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "SummeGWB"}},
    {65497, "VGewerkschaftAbrListe",               {"ListeNr", "Bezeichnung", "BetriebBezeichnung", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "SummeGWB"}},
    {65512, "VBetriebsratAbrechnung",              {"ListeNr", "Angestellter", "Art", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "SummeBRU"}},
    {65314, "VBetriebsratAbrListe",                {"ListeNr", "Angestellter", "Art", "BetriebBezeichnung", "Nr", "Nachname", "Vorname", "TitelVorne", "TitelHinten", "SummeBRU", "GesamtBRU"}},
    {65499, "VGemeindeAbrechnung",                 {"GemeindeNr", "GemeindeBezeichnung", "Bundesland", "GemeindeNummer", "SummeBMGLKommSt", "AufrSummeBMGLKommSt", "GesamtBMGLKommSt", "FirmaBank", "KontoNr", "BLZ", "SEPAIBAN", "SEPABIC", "EDIBank", "EDIAbsender", "GemeindeBank", "GemeindeKontoNr", "GemeindeBLZ", "GemeindeSEPAIBAN", "GemeindeSEPABIC", "GemeindeSEPAAktiv", "FirmaBezeichnung", "FirmaStrasse", "FirmaPLZ", "FirmaOrt"}},
    {65342, "VGemeindeAbrechnungDetail",           {"ListeNr", "GemeindeNr", "GemeindeBezeichnung", "GemeindeStrasse", "GemeindePLZ", "GemeindeOrt", "Bundesland", "GemeindeNummer", "EinAustrittNr", "Nachname", "Vorname", "BetriebBezeichnung", "BMGLKommSt", "AufrBMGLKommSt", "SummeBMGLKommSt", "AufrSummeBMGLKommSt", "GesamtBMGLKommSt"}},
    {65373, "VPfaendungDN",                        {"ListeNr", "Nr", "PfaendungNr", "Datum", "Rang", "AZGericht", "Betrag", "GepfaendeterBetrag", "BezahlterBetrag", "SummeBetrag", "SummeGepfaendeterBetrag", "SummeBezahlterBetrag", "Art", "GlaeubigerName", "VertreterName", "Nachname", "Vorname"}},
    {65350, "VPfaendungAbrechnung",                {"ListeNr", "PfaendungAbrechnungNr", "PfaendungNr", "AZGericht", "GlaeubigerName", "GlaeubigerStrasse", "GlaeubigerPLZ", "GlaeubigerOrt", "VertreterName", "VertreterStrasse", "VertreterPLZ", "VertreterOrt", "Nachname", "Vorname", "Art", "Betrag", "Bezahlt", "Datum", "Kostenersatz", "SpesenLfd", "AusUHBetrag", "SonstigeSpesen", "MonatAbrechnung", "Pfaendungsbetrag", "KostenersatzBetrag", "SummeSonstigeSpesen", "OffenerBetrag"}},
    {65374, "VPfaendungUeberweisungsliste",        {"ListeNr", "PfaendungAbrechnungNr", "PfaendungNr", "PfaendungDatum", "PfaendungBetrag", "Laufend", "Betrag", "GlaeubigerName", "GlaeubigerBank", "GlaeubigerBLZ", "GlaeubigerKontoNr", "InterneAZ", "Kundendaten", "VertreterUeberweisung", "VertreterName", "VertreterBank", "VertreterBLZ", "VertreterKontoNr", "VertreterInterneAZ", "AuftraggeberBank", "AuftraggeberBLZ", "AuftraggeberKontoNr", "MonatAbrechnung", "Nachname", "Vorname", "Auszahlungstag", "MonatsLetzter", "EDIBank", "EDIAbsender", "UeberweisungsTyp"}},
    {65271, "VPfaendungUeberweisungslisteSEPA",    {"ListeNr", "PfaendungAbrechnungNr", "PfaendungNr", "PfaendungDatum", "PfaendungBetrag", "Laufend", "Betrag", "GlaeubigerName", "GlaeubigerBank", "GlaeubigerSEPABIC", "GlaeubigerSEPAIBAN", "InterneAZ", "Kundendaten", "VertreterUeberweisung", "VertreterName", "VertreterBank", "VertreterSEPABIC", "VertreterSEPAIBAN", "VertreterInterneAZ", "AuftraggeberBank", "AuftraggeberSEPABIC", "AuftraggeberSEPAIBAN", "MonatAbrechnung", "Nachname", "Vorname", "Auszahlungstag", "MonatsLetzter", "EDIBank", "EDIAbsender", "UeberweisungsTyp"}},
    {65465, "VUBahnStErklaerung",                  {"ListeNr", "BetriebBezeichnung", "BetriebOrt", "GemeindeNummer", "Monat", "AnzahlAlle", "AnzahlFrei", "AnzahlPflichtig", "WochenPflichtig", "MinMonat", "MaxMonat", "BetriebsEinstellung", "BetriebTelefon", "FirmaTelefon", "FirmaUID"}},
    {65518, "VBeitragsnachweis",                   {"ListeNr", "ExListeNr", "ExKassaDGKontoNr", "KassaBezeichnung", "KassaStrasse", "KassaPLZ", "KassaOrt", "DGKontoNr", "KassaNrExp", "SVGruppe", "BGN_SVGruppe_GPBY", "Angestellter", "Lehrling", "SummeBMGLSVLfd", "SummeBMGLSVSZ", "SummeBMGLSV", "SummeSV", "SummeSVComplete", "SummeSVAVKuerzung", "SummeBMGLKU", "SummeKU", "SummeBMGLNB", "SummeNB", "SummeKSG", "SummeECardGebuehr", "SummeAufloesungsAbgabeBetrag", "SummeBMGLUnbUrlaub", "SummeBMGLMV", "AnzahlArbeiter", "AnzahlAngestellter", "AnzahlArbLehrling", "AnzahlAngLehrling", "AnzahlArbGeringf", "AnzahlAngGeringf", "AnzahlGeschaeftsfuehrer", "SummeBMGLSVLfdGeschaeftsfuehrer", "SummeBMGLSVSZGeschaeftsfuehrer", "CountRow", "FirmaBezeichnung", "FirmaTelefon", "BeraterDVRNr", "FANr", "FASteuerNr"}},
    {65276, "VBeitragsnachweisZahlscheinAll",      {"ListeNr", "ExListeNr", "ExKassaDGKontoNr", "SVGruppe", "SummeBMGLSV", "SummeSVComplete", "SummeBMGLKU", "SummeBMGLWF", "SummeBMGLLK", "SummeBMGLSW", "SummeBMGLIE", "SummeBMGLNB", "SummeECardGebuehr", "SummeAufloesungsAbgabeBetrag", "DGKontoNr", "KassaNrExp", "KassaBezeichnung", "KassaBank", "KassaBLZ", "KassaKontoNr", "Bank", "BLZ", "KontoNr", "UeberweisungsTyp"}},
    {65516, "VBeitragsnachweisGF",                 {"ListeNr", "KassaBezeichnung", "DGKontoNr", "KassaNrExp", "SVGruppe", "SummeBMGLSVLfd", "SummeBMGLSVSZ", "SummeBMGLSV", "SummeSV", "SummeSVComplete", "SummeBMGLIE", "SummeKSG", "SummeECardGebuehr", "SummeBMGLMV", "SummeMV", "AnzahlArbGeringf", "AnzahlAngGeringf", "AnzahlGeschaeftsfuehrer", "FirmaBezeichnung", "FASteuerNr"}},
    {65248, "VBeitragsnachweisGFZahlscheinAll",    {"ListeNr", "SVGruppe", "SummeBMGLSV", "SummeSVComplete", "SummeBMGLKU", "SummeBMGLWF", "SummeBMGLLK", "SummeBMGLSW", "SummeBMGLIE", "SummeBMGLNB", "SummeECardGebuehr", "SummeAufloesungsAbgabeBetrag", "SummeMV", "DGKontoNr", "KassaNrExp", "KassaBezeichnung", "KassaBank", "KassaBLZ", "KassaKontoNr", "Bank", "BLZ", "KontoNr", "UeberweisungsTyp"}},
    {65362, "VDrittschuldnererklaerung",           {"ListeNr", "DienstnehmerNr", "Datum", "AngehoerigerNr", "Kosten", "KostenInklUSt", "SEPAAktiv", "SEPAIBAN", "SEPABIC", "KontoNr", "BLZ", "AnderePfaendungNr", "AndereUHF", "AndereForderungGericht", "GleichrangigeForderung", "VorrangigeForderung"}},
    {65361, "VDritt3",                             {"ListeNr", "GlaeubigerName", "Dienstnehmer", "AZGericht", "VertreterName", "Vorname", "Nachname"}},
    {65360, "VDrittAngehoerige",                   {"AngehoerigerNr", "Vorname", "Nachname", "SVNr", "Geburtsdatum"}},
};
// clang-format on

TEST_F(ReportDbTest, TheQueriesOfTheReportPreparationsRunWithTheirColumns)
{
    // The ASSERT checks in this loop leave the whole test at the first wrong name or failed Open,
    // so the cases after it do not run. A missing column is only an EXPECT, so one run reports all
    // the missing columns of the queries it reaches.
    for (const QueryCase& q : kQueries) {
        // A fresh object per case, so no parameter value set for one query carries over to the
        // next.
        CDBData query(q.id, &db);
        // The conversion to std::string makes this a comparison of the characters. Two plain
        // character pointers would be compared by address.
        ASSERT_EQ(std::string(query.GetTableName()), q.name);
        // The month first; the employee kind 2 and the filter 255 (all) where
        // the query takes them.
        for (int i = 0; i < query.GetUnnamedFieldCount(); ++i) {
            // The parameter's class decides which value it gets, because the table above holds no
            // parameter values. The casts are tried in order and whatever is neither date, byte
            // nor CULong is written as a CKey. A query with a parameter of a further class needs
            // its own branch here. For the CKey branch the id matters too: 65195 gets 14, the
            // other queries get 255.
            CType* param = query.GetUnnamedField(i);
            if (dynamic_cast<CBaseDate*>(param))
                CTypePtr<CSDate>(&query, i) = CDateTime(2026, 3, 1);
            else if (dynamic_cast<CBaseByte*>(param))
                CTypePtr<CByte>(&query, i) = 2;
            else if (dynamic_cast<CULong*>(param))
                CTypePtr<CULong>(&query, i) = 0;  // the insurer type
            else
                CTypePtr<CKey>(&query, i) = q.id == 65195 ? 14 : 255;
        }
        // Open comes after the loop because the query has to run with the values set there. No row
        // is read afterwards, so the test does not depend on the query finding data for March
        // 2026. On failure the message adds the query's name and the last text shown by the ui.
        ASSERT_TRUE(query.Open()) << q.name << ": " << ui.LastMessage();
        // Asks for the columns while the query is open. The later tests use FindField on the
        // record instead, which is a separate check: a column can be wanted here without being a
        // field that a layout prints.
        for (const char* column : q.columns)
            EXPECT_TRUE(HasColumn(&query, column)) << q.name << "." << column;
        // The counter-check: a name that stands in none of the column lists must not be found. If
        // HasColumn answered yes to everything, the loop above would pass without testing
        // anything, and this line would fail.
        EXPECT_FALSE(HasColumn(&query, "Fehlt")) << q.name;
        // Ends this query before the object goes out of scope and the next id is opened on the
        // same db.
        query.Close();
    }
}

// A report prints the fields of its main data's record, not the columns of
// the query row: each transfer list's query binds every column its layout
// names (the company, month and filter of the page header are common
// fields), else its rows print empty. Of the employee lists' fields the
// payment provider answers some, but while printing with the column's
// value (the count, the BIC and the IBANs as stored).
TEST_F(ReportDbTest, TheTransferListsQueriesBindEveryColumnTheirLayoutsPrint)
{
    // Local to this test, as the expected numbers belong to the five layouts listed below and are
    // exact, unlike the lower limits used in later tests.
    struct ListCase {
        WORD id;
        // The exact number of unnamed fields, which are the query's parameters. One more or one
        // fewer stops the test.
        int parameters;
        // Counts distinct names, since the names come as a set: a field printed in several places
        // counts once. The three common names are already gone when it is compared.
        size_t columns;  // printed, without the common fields
    };
    // Of the five, 65160 takes 2 parameters and the four others take 4. Adding a printed column to
    // one of these layouts means raising its last number too: 65160 prints 17 distinct names, and
    // 17 less the 3 common ones gives 14.
    const ListCase lists[] = {{65160, 2, 14}, {65464, 4, 17}, {65331, 4, 17}, {65281, 4, 17}, {65231, 4, 17}};
    for (const ListCase& list : lists) {
        // Adds the id to every failure message inside this pass. The checks below mostly name only
        // a field, which would not tell which list it belongs to.
        SCOPED_TRACE(list.id);
        // A local set that the following lines change, so the next pass starts again from the
        // names of its own layout.
        std::set<std::string> names = PrintedFieldNames(list.id);
        // erase returns how many names it removed, so this line does two things: it takes the
        // common field out and demands that the layout printed it. For 65464 the set shrinks from
        // 20 names to 17. This must happen before the size is compared and before the lookup,
        // where a common field would be taken for a column.
        for (const char* common : {"Firma", "Monat", "FilterReportText"})
            ASSERT_EQ(names.erase(common), 1u) << common;

        // The query is not opened in this test. Parameter count, key field and FindField are all
        // asked of the object as it is after construction, so this checks the binding of the
        // record and not the SQL. For these five ids the SQL is run by the first test or by the
        // payment test.
        CDBData query(list.id, &db);
        ASSERT_EQ(query.GetUnnamedFieldCount(), list.parameters);
        // The key field is asked for twice so that GetFieldName is not called through a null
        // pointer when a query has no key field.
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
        // The exact size catches what the lookup below cannot: a field that has dropped out of the
        // layout leaves every remaining name valid, and only the count shows the loss.
        ASSERT_EQ(names.size(), list.columns);
        for (const std::string& name : names)
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
    }
}

// The same for the lists of the menu "Sonstige" and the booking accounts'
// master sheet, whose one parameter is the payroll month; the title prints
// from the row's two title columns.
TEST_F(ReportDbTest, TheOtherListsQueriesBindEveryColumnTheirLayoutsPrint)
{
    // These ids need no table of expected numbers, because what the test demands is the same for
    // all five: one parameter, and a field in the record for every printed name that is left.
    for (const WORD id : std::initializer_list<WORD>{65462, 65444, 65484, 65470, 65445}) {
        SCOPED_TRACE(id);
        std::set<std::string> names = PrintedFieldNames(id);
        // Unlike in the transfer lists' test, the result of erase is ignored. A layout may print
        // any of these three or none, and erasing an absent name does nothing.
        for (const char* common : {"Firma", "Monat", "Jahr"})
            names.erase(common);
        // erase returns 1 only if the layout prints the title, so the two source columns are
        // demanded just from the queries that need them. If one of them is also printed by itself,
        // the set still holds it once.
        if (names.erase("Titel"))
            names.insert({"TitelVorne", "TitelHinten"});
        // Not opened here either, so the parameter that is counted next never needs a value.
        CDBData query(id, &db);
        EXPECT_EQ(query.GetUnnamedFieldCount(), 1);
        for (const std::string& name : names)
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
    }
}

// The same for the medical-chamber settlement, the casual workers' net-pay
// confirmation, the wage types' sum account, the payroll account's appendix
// and the severance-fund contribution list: every printed field is a column
// of the query's record, or a common or provider field whose columns are.
TEST_F(ReportDbTest, TheSettlementConfirmationSumAccountAndAppendixBindEveryColumnTheyPrint)
{
    // Pairs a printed name that is no column of its own with the columns that have to be there for
    // it.
    struct Derived {
        const char* name;
        // May be empty: the name is then just taken out and nothing is demanded in its place, as
        // for Firma or AKUGesamt.
        std::vector<const char*> columns;  // the columns its value is made of
    };
    // One list serves all five ids below, so a layout need not print every name in it. The order
    // of the entries does not matter, because no source column listed here is itself the name of
    // another entry. An entry that broke this would make the result depend on its position.
    const std::vector<Derived> derived = {
        {"Firma", {}},
        {"Monat", {}},
        {"Jahr", {}},
        {"FilterReportText", {}},
        {"AKUGesamt", {}},
        {"Titel", {"TitelVorne", "TitelHinten"}},
        {"StrasseExp", {"Strasse", "Hausnummer", "StockTuer"}},
        {"FamName", {"AngVorname", "AngNachname", "AngSVNr", "AngGeburtsdatum"}},
        {"FamBonWohnsitzstaatText", {"Wohnsitzstaat"}},
        {"FamBonBonustyp", {"Bonustyp"}},
        {"FamZeile", {"FamilienbeihilfeBezieher", "Unterhaltspflicht"}},
    };
    // The literals are plain integers converted to WORD one by one, and all of them fit into its
    // 16 bits.
    for (WORD id : {65442, 65415, 65467, 65166, 65425}) {
        SCOPED_TRACE(id);
        std::set<std::string> names = PrintedFieldNames(id);
        // Swaps each derived name the layout prints for its source columns. StrasseExp, for
        // instance, leaves the set and Strasse, Hausnummer and StockTuer come in, so that the
        // lookup below tests the columns and not the derived name. A derived name that is not
        // printed adds nothing.
        for (const Derived& d : derived)
            if (names.erase(d.name))
                names.insert(d.columns.begin(), d.columns.end());
        CDBData query(id, &db);
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
        // Counted after the swap. The lookup loop passes without a single check when the set is
        // empty, so this lower limit makes sure there was something to look up.
        EXPECT_GE(names.size(), 10u);
        for (const std::string& name : names)
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
    }
}

// The Vienna employer levy's declaration: every field its layout prints and
// its declaration file writes is a column of the query's record, a common
// field, or one its provider makes of columns that are.
TEST_F(ReportDbTest, TheViennaLevyDeclarationBindsEveryColumnItPrintsAndWrites)
{
    // Starts with the printed names. Those of the declaration file are added to the same set, so a
    // field used by both is looked up once.
    std::set<std::string> names = PrintedFieldNames(65465);
    // Found under the same id as the report layout and the query. The pointer is dereferenced in
    // the loops below, which is why the null check is an ASSERT that leaves the test.
    const EXPORTLAYOUT* layout = FindExportLayout(65465);
    ASSERT_NE(layout, nullptr);
    for (DWORD r = 0; r < layout->nRecordCount; ++r)
        for (DWORD f = 0; f < layout->pRecords[r].nFieldCount; ++f) {
            // Records and fields are plain arrays whose lengths stand beside them, so both loops
            // have to stay within nRecordCount and nFieldCount.
            const EXPORTFIELD& field = layout->pRecords[r].pFields[f];
            // The order of the conditions matters: pszText is tested for null before its first
            // character is read. Entries of type 0 and entries without text contribute no name.
            if (field.nType != 0 && field.pszText && *field.pszText)
                names.insert(field.pszText);
        }
    // Monat is missing as an entry on purpose of the check: here it is a real column that
    // MonatText, BetragMonat and SummeBetrag are made of, and it must be found in the record. In
    // the tests above it is a common field and is taken out.
    const std::map<std::string, std::vector<const char*>> derived = {
        {"Firma", {}},
        {"Jahr", {}},
        {"MonatText", {"Monat"}},
        {"BetragMonat", {"WochenPflichtig", "Monat"}},
        {"SummeBetrag", {"ListeNr", "WochenPflichtig", "Monat"}},
        {"BetrEinstellung", {"BetriebsEinstellung"}},
        {"BetriebsEndeMonat", {"BetriebsEinstellung"}},
        {"BetriebOrFirma_Telefon", {"BetriebTelefon", "FirmaTelefon"}},
    };
    // Stricter than the swap in the test before: each of the eight names has to occur in the
    // layout or the file, so an entry that is no longer used fails here. The map runs in the order
    // of its keys, which has no effect, as no source column is also a key.
    for (const auto& [name, columns] : derived) {
        EXPECT_EQ(names.erase(name), 1u) << name;
        // Several entries share columns and the set keeps each once. The eight entries together
        // bring in at most six names: Monat, WochenPflichtig, ListeNr, BetriebsEinstellung,
        // BetriebTelefon and FirmaTelefon.
        names.insert(columns.begin(), columns.end());
    }
    CDBData query(65465, &db);
    EXPECT_EQ(query.GetUnnamedFieldCount(), 1);
    EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
    // Eight names went out and at most six came in, so layout and file together must name at least
    // 27 different fields to reach this limit.
    EXPECT_GE(names.size(), 25u);
    for (const std::string& name : names)
        EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
}

// The garnishee declaration and the notice of the end of pay: every field
// they print is a column of their query's record, but the declaration's
// fields that its provider makes from the columns.
TEST_F(ReportDbTest, TheGarnisheeDeclarationsQueriesBindEveryColumnTheirLayoutsPrint)
{
    // Both ids go through the same steps with one list of excused names, although that list is
    // about the declaration's fields.
    for (const WORD id : std::initializer_list<WORD>{65362, 65361}) {
        SCOPED_TRACE(id);
        std::set<std::string> names = PrintedFieldNames(id);
        // The results of erase are ignored, since the notice need not print any of these. No
        // common fields are excused in this test: a printed name outside this list has to be a
        // field of the record, whatever it is called.
        for (const char* provided :
             {"TextAngehoerige", "UHPflichten", "KostenText1", "KostenText2", "KostenText3", "KostenText4", "UStText1",
              "UStText2", "UStText3", "UStText4", "KontoNrText", "KontoNrFeld", "BLZText", "BLZFeld", "AndereUHF1",
              "AndereUHF2", "ForderungGericht1", "ForderungGericht2"})
            names.erase(provided);
        CDBData query(id, &db);
        EXPECT_EQ(query.GetUnnamedFieldCount(), 1);
        for (const std::string& name : names)
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
    }
}

// The payment slips, the cover sheet and the transfer files: their queries
// run with the parameters their commands pass, and every field the slip
// prints or the file writes is a column of the query's record, but the
// common fields and those the payment providers answer.
TEST_F(ReportDbTest, ThePaymentQueriesBindEveryColumnTheirSlipsAndFilesRead)
{
    // A name in this set is skipped for all the cases below, so adding one weakens the check for
    // every slip and file at once. For 65464 and 65331 the transfer lists' test still covers names
    // such as Anzahl and Betrag, because it excuses only three common fields.
    const std::set<std::string> answered = {
        // common fields and the payment file's frame
        "Firma", "Monat", "MonatKurz", "FilterReportText", "BeforeFirstTransaction", "AfterLastTransaction",
        "OptSALAHeader", "ReqdExctnDtBegin", "ReqdExctnDtEnd", "KundenReferenz", "Anzahl", "AnzahlSeg",
        "ReferenzNummerUNB", "ReferenzNummerUNH", "ReferenzNummerBGM", "ReferenzNummerRFF11", "EmpfKontoNr", "EmpfBLZ",
        "EmpfBank", "FirmaISOCode", "DienstnehmerISOCode", "&R",
        // the payee providers
        "Betrag", "SummeBetrag", "Betrag00", "Beguenstigter", "Kundendaten", "Ordnungsbegriff", "FAVerwendungszweck",
        "Text1", "Text2", "Text3", "Text4", "Text5", "DelimiterText1", "DelimiterText2", "DelimiterText3",
        "DelimiterText4", "DelimiterText4SEPA", "Text1_1", "Text1_2", "Text2_1", "Text2_2", "Text3_1", "Text3_2",
        "GesamtKommSt", "GesamtKommSt00", "SummeGWB00", "SummeBRU00", "FirmaAdresse", "EmpfaengerAdresse",
        "KontaktName", "KontaktBank", "KontaktKontoNr", "KontaktBLZ", "KontaktSEPAIBAN", "KontaktSEPABIC"};
    // One row per command. The id selects the query, the report layout and the export layout
    // alike.
    struct PaymentCase {
        WORD id;
        int parameters;
        // The key field differs between the groups: ListeNr for most, GemeindeNr for four ids and
        // PfaendungAbrechnungNr for the two without parameters.
        const char* key;
    };
    const PaymentCase cases[] = {
        {65461, 4, "ListeNr"},
        {65282, 4, "ListeNr"},
        {65464, 4, "ListeNr"},
        {65331, 4, "ListeNr"},
        {65228, 4, "ListeNr"},
        {65520, 4, "ListeNr"},
        {65438, 1, "ListeNr"},
        {65278, 1, "ListeNr"},
        {65440, 1, "GemeindeNr"},
        {65280, 1, "GemeindeNr"},
        {65427, 1, "GemeindeNr"},
        {65275, 1, "GemeindeNr"},
        {65230, 1, "ListeNr"},
        {65239, 1, "ListeNr"},
        {65272, 0, "PfaendungAbrechnungNr"},
        {65273, 0, "PfaendungAbrechnungNr"},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Stays empty until one of the two lookups below finds a layout. An id with neither would
        // end with no columns counted and fail at the lower limit.
        std::set<std::string> names;
        // An id may have only a transfer file and no slip, so the printed names are fetched only
        // when a report layout exists. This is also why the check is not an ASSERT.
        if (FindReportLayout(GetReportDefinition(), c.id))
            names = PrintedFieldNames(c.id);
        // Adds the written names to the printed ones. With both layouts present the query has to
        // serve the two together.
        if (const EXPORTLAYOUT* layout = FindExportLayout(c.id))
            for (DWORD r = 0; r < layout->nRecordCount; ++r)
                for (DWORD f = 0; f < layout->pRecords[r].nFieldCount; ++f) {
                    const EXPORTFIELD& field = layout->pRecords[r].pFields[f];
                    if (field.nType != 0 && field.pszText && *field.pszText)
                        names.insert(field.pszText);
                }
        CDBData query(c.id, &db);
        // An ASSERT, because the parameter is written by its index a few lines further on and the
        // count has to be right by then.
        ASSERT_EQ(query.GetUnnamedFieldCount(), c.parameters);
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), c.key);
        // The two queries without parameters have no field at index 0 to write to. Where there are
        // four, only the month is set and the other three keep the values they have after
        // construction.
        if (c.parameters > 0)
            CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        // Only an EXPECT: a query that fails to open is reported, and its columns are still looked
        // up.
        EXPECT_TRUE(query.Open());
        // Counts the names that are really looked up. The size of the set would not do, because it
        // includes the skipped ones.
        size_t columns = 0;
        for (const std::string& name : names) {
            // The garnishment provider answers the ordering account from
            // the "Auftraggeber" columns.
            const bool garnishment = c.id == 65272 || c.id == 65273;
            // The four account names are excused for 65272 and 65273 alone. In any other case,
            // such as 65461, a printed BLZ has to be a field of the record.
            if (answered.count(name) ||
                (garnishment && (name == "BLZ" || name == "KontoNr" || name == "SEPABIC" || name == "SEPAIBAN")))
                continue;
            ++columns;
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
        }
        // Guards against a case that passes because nearly all its names were skipped: with fewer
        // than three lookups it fails.
        EXPECT_GE(columns, 3u);
    }
}

// The health insurers' statements, slips and transfers and the smaller
// reports to the insurers: every column their layouts print or write that
// no provider answers, on the full schema, for a month of 2018.
TEST_F(ReportDbTest, TheHealthInsurersQueriesBindEveryColumnTheirLayoutsPrintAndWrite)
{
    // Skipping a name here does not leave it wholly unchecked. SVGruppe, SummeSV, SummeKU and
    // SummeNB are excused in this test, but the table at the top still demands them as columns of
    // 65518.
    const std::set<std::string> answered = {
        // common fields and the payment file's frame
        "Firma", "Monat", "Jahr", "DVRNr", "FilterReportText", "ReferenzNummerSV", "ExportKassaNr", "ExportProjekt",
        "Hersteller", "HerstellerDVRNr", "HerstellerPLZ", "HerstellerOrt", "HerstellerStrasse", "HerstellerTelefon",
        "HerstellerMail", "HerstellerFANr", "HerstellerFASteuerNr", "SWIDNr", "&N", "&NN", "&R",
        "BeforeFirstTransaction", "AfterLastTransaction", "OptSALAHeader", "ReqdExctnDtBegin", "ReqdExctnDtEnd",
        "Anzahl", "AnzahlSeg", "ReferenzNummerUNB", "ReferenzNummerUNH", "ReferenzNummerBGM", "ReferenzNummerRFF11",
        "EmpfKontoNr", "EmpfBLZ", "EmpfBank",
        // the health insurer's provider
        "GeringfuegigText", "GeringfuegigTextKurz", "Berichtigung", "Zeitraum", "ZeitraumKurz", "SVGruppe",
        "SVGruppeText", "SVProzent", "SummeSV", "KUProzent", "WFProzent", "LKProzent", "SWProzent", "IEProzent",
        "NBProzent", "SummeKU", "SummeWF", "SummeLK", "SummeSW", "SummeIE", "SummeNB", "MalusArb", "MalusAng",
        "MalusArbAnzahl", "MalusAngAnzahl", "SummeMV", "SummeMVZuschlag", "Betrag", "SummeBetrag", "Betrag00",
        "Gesamtsumme", "Verarbeitung", "MonatKurzMMYYYY", "SVGruppeExp", "SummeBMGLSVLfdExp", "SummeBMGLSVSZExp",
        "SVProzentExp", "SummeSVExp", "UmlTextExp", "SummeBMGLUmlExp", "UmlProzentExp", "SummeUmlExp", "Text1",
        "Text1Kurz", "Text2", "Text2_1", "Text2_2", "Text3", "Text4", "Text5", "DelimiterText1", "DelimiterText2",
        "DelimiterText3", "DelimiterText4", "Beguenstigter", "KundenReferenz", "Kundendaten", "AutoBankDGKontoNr",
        // the smaller reports' providers
        "MVZuschlag", "SummeMVOhneZuschlag", "SummeMVExp", "MonatAVKuerzung", "BeitragN25a", "BeitragN25b",
        "BeitragN25c", "BeitragN25d", "BeitragN25e", "JahrTextServiceEntgelt", "AnzahlSeparated", "GeburtsdatumExp6",
        "SVNrExp", "StrasseExp"};
    // Three ids are needed because an export can borrow both its data and its layout. The row for
    // 65426 looks up the export layout of 65426, opens the query 65518 and takes the printed names
    // of layout 65518.
    struct InsurerCase {
        WORD id;      // the report or export
        WORD dataId;  // its data
        WORD layout;  // the report layout it prints with
        int parameters;
    };
    // Several rows open the same query on purpose of the check, since each adds the names of
    // another export layout. 65410, 65329 and 65330 all read the data of 65410, and each of the
    // three has to find its own fields there.
    const InsurerCase cases[] = {
        {65518, 65518, 65518, 2}, {65426, 65518, 65518, 2}, {65516, 65516, 65518, 1}, {65345, 65516, 65518, 1},
        {65436, 65436, 65436, 2}, {65277, 65277, 65277, 2}, {65435, 65435, 65436, 1}, {65274, 65274, 65277, 1},
        {65424, 65424, 65424, 2}, {65249, 65249, 65424, 2}, {65328, 65328, 65328, 2}, {65327, 65328, 65328, 2},
        {65379, 65379, 65379, 1}, {65410, 65410, 65410, 1}, {65329, 65410, 65410, 1}, {65330, 65410, 65410, 1},
    };
    for (const InsurerCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Taken without asking whether the layout exists, unlike in the payment test, as every row
        // names a report layout. The export layout stays optional.
        std::set<std::string> names = PrintedFieldNames(c.layout);
        if (const EXPORTLAYOUT* layout = FindExportLayout(c.id))
            for (DWORD r = 0; r < layout->nRecordCount; ++r)
                for (DWORD f = 0; f < layout->pRecords[r].nFieldCount; ++f) {
                    const EXPORTFIELD& field = layout->pRecords[r].pFields[f];
                    // Works as in the payment test, except that entries of type 28 are left out as
                    // well. Their text is not looked up as a column here.
                    if (field.nType != 0 && field.nType != 28 && field.pszText && *field.pszText)
                        names.insert(field.pszText);
                }
        // Stops before the query is built if the layouts gave no names at all.
        ASSERT_FALSE(names.empty());
        CDBData query(c.dataId, &db);
        // Every row expects at least one parameter, so once this has passed the month can be
        // written at index 0 without a further condition. A row with 0 parameters would need the
        // check that the payment test makes.
        ASSERT_EQ(query.GetUnnamedFieldCount(), c.parameters);
        // Where a query takes two parameters, only this first one is set and the second keeps its
        // value from construction.
        CTypePtr<CSDate>(&query, 0) = CDateTime(2018, 11, 1);
        EXPECT_TRUE(query.Open());
        size_t columns = 0;
        for (const std::string& name : names) {
            if (answered.count(name))
                continue;
            ++columns;
            EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
        }
        // The same lower limit as for the payment queries. It matters more here, as the set of
        // skipped names is much longer and could swallow a small layout's fields entirely.
        EXPECT_GE(columns, 3u);
    }
}

}  // namespace
