// The saved queries of the report preparations run on the full schema and
// give the columns that their readers ask for.
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/ReportLayout.h"
#include "reports/data/ReportTables.h"
#include "reports/fields/ReportRow.h"
#include "tests/reports/ReportDbFixture.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct QueryCase {
    WORD id;
    const char* name;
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
    {65510, "VBuchungsbeleg",                      {"ListeNr", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "Bezeichnung", "Soll", "Haben"}},
    {65509, "VBuchungsbelegFirma",                 {"ListeNr", "Nr", "Bezeichnung", "Soll", "Haben", "MFKontoNr"}},
    {65491, "VKostenstellenbeleg",                 {"ListeNr", "BetriebBezeichnung", "BetriebStrasse", "BetriebPLZ", "BetriebOrt", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll", "Haben"}},
    {65490, "VKostenstellenbelegFirma",            {"ListeNr", "Nr", "KoStNr", "Bezeichnung", "KoStBezeichnung", "Soll", "Haben", "MFKontoNr"}},
};
// clang-format on

}  // namespace

TEST_F(ReportDbTest, TheQueriesOfTheReportPreparationsRunWithTheirColumns)
{
    for (const QueryCase& q : kQueries) {
        CDBData query(q.id, &db);
        ASSERT_EQ(std::string(query.GetTableName()), q.name);
        // The month first; the employee kind 2 and the filter 255 (all) where
        // the query takes them.
        for (int i = 0; i < query.GetUnnamedFieldCount(); ++i) {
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
        ASSERT_TRUE(query.Open()) << q.name << ": " << ui.LastMessage();
        for (const char* column : q.columns)
            EXPECT_TRUE(HasRowColumn(&query, column)) << q.name << "." << column;
        EXPECT_FALSE(HasRowColumn(&query, "Fehlt")) << q.name;
        query.Close();
    }
}

// A report prints the fields of its main data's record, not the columns of
// the query row: the transfer list's query binds every column its layout
// names (the company, month and filter of the page header are common
// fields), else its rows print empty.
TEST_F(ReportDbTest, TheMbgmTransferListsQueryBindsEveryColumnItsLayoutPrints)
{
    const REPORTLAYOUT* layout = FindReportLayout(GetReportDefinition(), 65160);
    ASSERT_NE(layout, nullptr);
    std::set<std::string> names;
    const auto collect = [&names](const REPORTITEM* items, WORD count) {
        for (WORD i = 0; i < count; ++i) {
            const bool field = items[i].type == ITEM_FIELD;
            if (!field && items[i].type != ITEM_CONSTTEXT)
                continue;
            // A field item names its field before the first "\r", a
            // constant text its fields after it.
            std::istringstream parts(items[i].text ? items[i].text : "");
            bool first = true;
            for (std::string part; std::getline(parts, part, '\r'); first = false)
                if (field == first)
                    names.insert(part.starts_with("SumGroup1:") ? part.substr(10) : part);
        }
    };
    collect(layout->header, layout->headerCount);
    for (WORD s = 0; s < layout->sectionCount; ++s)
        collect(layout->sections[s].items, layout->sections[s].count);
    for (const char* common : {"Firma", "Monat", "FilterReportText"})
        ASSERT_EQ(names.erase(common), 1u) << common;

    CDBData query(65160, &db);
    ASSERT_EQ(query.GetUnnamedFieldCount(), 2);
    EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
    ASSERT_EQ(names.size(), 14u);
    for (const std::string& name : names)
        EXPECT_NE(query.FindField(name.c_str()), nullptr) << name;
}
