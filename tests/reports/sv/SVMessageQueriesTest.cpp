// The data queries of the work and earnings confirmations, the workplace
// addresses, the insurance-number requests, the insured addresses and the
// heavy-labour reports on the full-schema file: each opens with the filter
// values its command passes, and every value its export record writes and
// every field its form prints is a column of the query unless the
// providers or the common fields answer it.
#include "db/DBData.h"
#include "db/TypePtr.h"
#include "reports/ExportLayouts.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/support/AppDatabaseTest.h"
#include "tests/support/RecordSeed.h"
#include "db/TableIds.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The names the common fields and the providers answer.
const std::set<std::string> kAnsweredMessages = {
    // the common fields
    "&N",
    "ExportKassaNr",
    "HerstellerDVRNr",
    "Firma",
    "ReferenzNummerSV",
    // the confirmations
    "SVNrExp",
    "GeburtsdatumExp14",
    "StrasseExp",
    "Beschaeftigung",
    "KrankUnglueckExp",
    "TageFrei",
    "GeloestExp",
    "KontoNrOderIBAN",
    "BLZOderBIC",
    "SachbezuegeEnthaltenExp",
    "AnspruchWochenExp",
    "BerechnetJahrExp",
    "BerechnetTagExp",
    "AustrittGrundAEExp",
    "GesetzTextExp",
    "KrankGSachbezuegeWeiterUmfangExp",
    "KrankGAnsprBetragspfSBExp",
    "WochGGeloestExp",
    "WochGGrundAEBestaetigungExp",
    "WochGGeloestMitAbExp",
    "WochGPragmatisiertAbExp",
    "WochGFortbezugEntgeltAnspruch",
    "WochGHalbesEntgeltBisExp",
    "WochGMehrAlsHalbesEntgeltBisExp",
    "WochGAusmassSZMonatsBExp",
    "WochGAusmassSZWochenBExp",
    "WochGPraemProvNettoExp",
    "StornoText",
    "SVNrRep4",
    "SVNrGeburtsdatumRep8_10",
    "VertragsbediensteterRep",
    "FreierDNRep",
    "Kuendigungsentsch",
    "Ersatzleistung",
    "FreiwilligeFortzahlung",
    "Vordienstzeiten",
    "WochGGeloestMitAbRep",
    "WochGAnspruchsArtRep1",
    "WochGAnspruchsArtRep2",
    "WochGHalbesEntgeltBisRep",
    "WochGMehrAlsHalbesEntgeltBisRep",
    "WochGAusmassSZMonatsBRep",
    "WochGAusmassSZWochenBRep",
    // the workplace addresses
    "GeburtsdatumExp6",
    "MonatVon",
    "MonatBis",
    "Beitragsjahr",
    "Austellungsdatum",
    // the insurance-number request, the address, the heavy-labour report
    "Referenz",
    "GeburtsdatumExp8",
    "GeschlechtExp",
    "StaatExp",
    "Taetigkeitsjahr",
    "Taetigkeiten",
};

class SVMessageQueriesTest : public CAppDatabaseTest {};

TEST_F(SVMessageQueriesTest, EveryValueOfTheRecordsAndFormsIsAColumnOrAnswered)
{
    // One row for each query, so that every column is read.
    const LONG nGemeinde = InsertRecord(
        db, DBID_GEMEINDE,
        {{"Bezeichnung", "Wien"}, {"Bundesland", "8"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNummer", "1"}});
    const LONG nBetrieb = InsertRecord(
        db, DBID_BETRIEB,
        {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", std::to_string(nGemeinde)}});
    const LONG nDienstnehmer = InsertRecord(db, DBID_DIENSTNEHMER,
                                            {{"Nr", "1"},
                                             {"Nachname", "Kofler"},
                                             {"BetriebNr", std::to_string(nBetrieb)},
                                             {"GemeindeArbeitsstaetteNr", std::to_string(nGemeinde)}});
    InsertRecord(db, DBID_FIRMA, {{"Bezeichnung", "Muster GmbH"}, {"Monat", "01.01.2026"}});
    InsertRecord(db, DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", std::to_string(nDienstnehmer)},
                  {"Eintritt", "01.03.2015"},
                  {"LetzterArbeitstag", "09.04.2026"},
                  {"WochGLetzterArbeitstag", "09.04.2026"}});
    Sql("INSERT INTO Schwerarbeit (DienstnehmerNr, TaetigkeitArt, TaetigkeitVon, TaetigkeitBis) VALUES (" +
        std::to_string(nDienstnehmer) + ", 1, '2026-01-01', '2026-01-31')");
    struct Case {
        WORD nData;
        WORD nLayout;
        WORD nForm;  // 0: none
    };
    const Case cases[] = {
        {65396, 65396, 65396}, {65396, 65395, 0}, {65241, 65241, 65241}, {65241, 65240, 0}, {65347, 65347, 0},
        {65347, 65346, 0},     {65174, 65174, 0}, {65192, 65192, 0},     {65334, 65334, 0}, {65334, 65333, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nData) + " " + std::to_string(c.nLayout));
        CDBData query(c.nData, &db);
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 4, 1);
        if (query.GetUnnamedFieldCount() == 3) {
            // The workplace addresses: everybody, any employment kind.
            CTypePtr<CByte>(&query, 1) = 2;
            CTypePtr<CKey>(&query, 2) = 255;
        }
        ASSERT_TRUE(query.Open() && query.MoveFirst() && !query.IsEOF()) << ui.LastMessage();
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
        const EXPORTLAYOUT* pLayout = FindExportLayout(c.nLayout);
        ASSERT_NE(pLayout, nullptr);
        std::set<std::string> names;
        for (DWORD r = 0; r < pLayout->nRecordCount; ++r)
            if (pLayout->pRecords[r].nKind == 4)
                for (DWORD i = 0; i < pLayout->pRecords[r].nFieldCount; ++i) {
                    const EXPORTFIELD& field = pLayout->pRecords[r].pFields[i];
                    if (field.nType != 0 && field.pszText && *field.pszText)
                        names.insert(field.pszText);
                }
        if (c.nForm)
            names.merge(PrintedFieldNames(c.nForm));
        for (const std::string& name : names)
            EXPECT_TRUE(kAnsweredMessages.count(name) || query.FindField(name.c_str())) << name;
    }
}

}  // namespace
