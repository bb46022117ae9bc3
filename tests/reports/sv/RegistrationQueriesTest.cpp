// The data queries of the registrations on the full-schema file: each opens
// with the payroll month, and every value its export record writes is a
// column of the query unless the registration providers or the common
// fields answer it.
#include "db/DBData.h"
#include "db/TableIds.h"
#include "db/TypePtr.h"
#include "reports/ExportLayouts.h"
#include "reports/fields/MeldungQuelle.h"
#include "tests/reports/ReportDbFixture.h"
#include "tests/support/AppDatabaseTest.h"
#include "tests/support/RecordSeed.h"
#include "values/TypeBool.h"
#include "values/TypeDate.h"
#include "values/TypeNum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The names the registration providers and the common fields answer.
const std::set<std::string> kAnswered = {
    // the common fields
    "&N",
    "ExportKassaNr",
    "HerstellerDVRNr",
    "Firma",
    "ReferenzNummerSV",
    // the reduced record's provider
    "Satzart",
    "Referenz",
    "ReferenzUrspr",
    "GeburtsdatumExp14",
    "SVNrExp",
    "GeburtsdatumExp6",
    "ADAT",
    "RDAT",
    "BDAT",
    "BBER",
    "GERF",
    "FRDV",
    "BVJN",
    "EBSV",
    "Grund",
    "GrundText",
    "KEAB",
    "KEBI",
    "UEAB",
    "UEBI",
    "BVAB",
    "BVEN",
    // the full records' provider
    "GeschlechtExp",
    "StaatExp",
    "StrasseExp",
    "SVGruppe",
    "Zugehoerigkeit",
    "GesetzTextExp",
    "VerwandtCode",
    "SachbezuegeCode",
    "SachbezuegeCodeEnde",
    "Austritt",
    "AufloesungsAbgabe",
    "EntgeltanspruchMonat",
    "Tage",
};

// The names the forms' provider and the common fields answer besides, with
// the columns their values are made of ("Tag1" to "Tag31", the days worked
// of a casual worker, come from the month's prepared days).
const std::map<std::string, std::vector<const char*>> kFormAnswered = {
    {"MonatKurz", {}},
    {"StornoText", {}},
    {"SVNrRep4", {"SVNr"}},
    {"SVNrGeburtsdatumRep8_10", {"SVNr", "Geburtsdatum"}},
    {"GeschlechtText", {"Geschlecht"}},
    {"StaatText", {"Staat"}},
    {"VollversichertJa", {"Geringf"}},
    {"VollversichertNein", {"Geringf"}},
    {"Adresse", {"PLZ", "Ort", "Strasse", "Hausnummer", "StockTuer"}},
    {"SonstigeAend", {"BerufAend", "Beruf", "BeschaeftigungsortAend", "BetriebOrt", "UmlagenAend"}},
    {"SonstigeAendText", {"BerufAend", "Beruf", "BeschaeftigungsortAend", "BetriebOrt", "UmlagenAend"}},
    {"Kassenvermerk1", {"UnbUrlaubVon", "UnbUrlaubEnde"}},
    {"Kassenvermerk2", {"UnbUrlaubVon", "UnbUrlaubBis"}},
    {"Kassenvermerk3", {"UnbUrlaubVon"}},
    {"Titel", {"TitelVorne", "TitelHinten"}},
    {"StrasseExp", {"Strasse", "Hausnummer", "StockTuer"}},
    {"MonatText", {"Monat"}},
};

class RegistrationQueriesTest : public CAppDatabaseTest {
protected:
    // The keys of a municipality, an establishment in it and an insurer
    // account, as an employee's master record names them.
    struct CPlaces {
        std::string gemeinde, betrieb, konto;
    };
    CPlaces SeedPlaces()
    {
        CPlaces p;
        p.gemeinde =
            std::to_string(InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"GemeindeNummer", "1"}}));
        p.betrieb = std::to_string(
            InsertRecord(db, DBID_BETRIEB,
                         {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", p.gemeinde}}));
        const std::string kassa =
            std::to_string(InsertRecord(db, DBID_KASSA,
                                        {{"Bezeichnung", "ÖGK"}, {"KassaTyp", "0"}, {"KassaNrExp", "19"}}));
        p.konto =
            std::to_string(InsertRecord(db, DBID_KASSADGKONTO,
                                        {{"Bezeichnung", "ÖGK Wien"}, {"DGKontoNr", "123456"}, {"KassaNr", kassa}}));
        return p;
    }
};

TEST_F(RegistrationQueriesTest, EveryValueOfTheRecordsIsAColumnOrAnswered)
{
    struct Case {
        WORD nData;
        WORD nLayout;
        int nParameters;
    };
    const Case cases[] = {
        {65190, 65183, 2}, {65186, 65183, 1}, {65188, 65183, 1}, {65189, 65183, 2},
        {65187, 65183, 1}, {65524, 65524, 2}, {65287, 65287, 1}, {65525, 65525, 1},
        {65529, 65529, 2}, {65288, 65288, 1}, {65524, 65468, 2}, {65529, 65469, 2},
        {65366, 65366, 1}, {65501, 65501, 0}, {65439, 65439, 2}, {65302, 65302, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nData) + " " + std::to_string(c.nLayout));
        CDBData query(c.nData, &db);
        ASSERT_EQ(query.GetUnnamedFieldCount(), c.nParameters);
        if (c.nParameters)
            CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        EXPECT_TRUE(query.Open()) << ui.LastMessage();
        EXPECT_EQ(std::string(query.GetKeyField() ? query.GetKeyField()->GetFieldName() : ""), "ListeNr");
        const EXPORTLAYOUT* pLayout = FindExportLayout(c.nLayout);
        ASSERT_NE(pLayout, nullptr);
        for (DWORD r = 0; r < pLayout->nRecordCount; ++r) {
            const EXPORTRECORD& record = pLayout->pRecords[r];
            if (record.nKind != 4)
                continue;
            for (DWORD i = 0; i < record.nFieldCount; ++i) {
                const EXPORTFIELD& field = record.pFields[i];
                if (field.nType == 0 || !field.pszText || !*field.pszText || kAnswered.count(field.pszText))
                    continue;
                EXPECT_NE(query.FindField(field.pszText), nullptr) << field.pszText;
            }
        }
    }
}

// The registrations and deregistrations leave out the periods already
// marked as reported when their second value is TRUE, and offer every
// period when it is FALSE, as their cancellations and the forms ask.
TEST_F(RegistrationQueriesTest, TheMessagesLeaveOutWhatWasReported)
{
    const std::string gemeinde =
        std::to_string(InsertRecord(db, DBID_GEMEINDE, {{"Bezeichnung", "Wien"}, {"GemeindeNummer", "1"}}));
    const std::string betrieb = std::to_string(InsertRecord(
        db, DBID_BETRIEB, {{"Bezeichnung", "Zentrale"}, {"PLZ", "1010"}, {"Ort", "Wien"}, {"GemeindeNr", gemeinde}}));
    const std::string employee = std::to_string(InsertRecord(db, DBID_DIENSTNEHMER,
                                                             {{"Nr", "901"},
                                                              {"Nachname", "Huber"},
                                                              {"Vorname", "Anna"},
                                                              {"BetriebNr", betrieb},
                                                              {"GemeindeArbeitsstaetteNr", gemeinde}}));
    Sql("DELETE FROM EinAustritt");
    Sql("DELETE FROM Firma");
    InsertRecord(db, DBID_FIRMA, {{"Bezeichnung", "Muster GmbH"}});
    for (int i = 0; i < 2; ++i)
        InsertRecord(db, DBID_EINAUSTRITT,
                     {{"DienstnehmerNr", employee}, {"Eintritt", "02.03.2026"}, {"Austritt", "31.03.2026"}});
    // The second period was registered and deregistered.
    Sql("UPDATE EinAustritt SET AnmeldungExportAm = #3/20/2026 10:15:00#, AbmeldungExportAm = #3/31/2026 9:00:00# "
        "WHERE EinAustrittNr = (SELECT MAX(EinAustrittNr) FROM EinAustritt)");
    struct Case {
        WORD nData;
        BOOL bOnlyUnreported;
        int nRows;
    };
    const Case cases[] = {
        {65190, TRUE, 1}, {65190, FALSE, 2}, {65524, TRUE, 1}, {65524, FALSE, 2},
        {65189, TRUE, 1}, {65189, FALSE, 2}, {65529, TRUE, 1}, {65529, FALSE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nData) + (c.bOnlyUnreported ? " unreported" : " all"));
        CDBData query(c.nData, &db);
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CBool>(&query, 1) = c.bOnlyUnreported;
        ASSERT_TRUE(query.Open()) << ui.LastMessage();
        int nRows = 0;
        for (query.MoveFirst(); !query.IsEOF(); query.MoveNext())
            ++nRows;
        EXPECT_EQ(nRows, c.nRows);
    }
}

// The printed forms likewise: every field a form prints is a column of its
// query unless the registration providers or the common fields answer it.
TEST_F(RegistrationQueriesTest, EveryFieldTheFormsPrintIsAColumnOrAnswered)
{
    for (const WORD id : {65524, 65529, 65525, 65366, 65414, 65213, 65439, 65381, 65523}) {
        SCOPED_TRACE(id);
        CDBData query(id, &db);
        std::set<std::string> names = PrintedFieldNames(id == 65523 ? 65522 : id);
        for (int i = 0; i < query.GetUnnamedFieldCount(); ++i) {
            CType* param = query.GetUnnamedField(i);
            if (dynamic_cast<CBaseDate*>(param))
                CTypePtr<CSDate>(&query, i) = CDateTime(2026, 3, 1);
            else if (dynamic_cast<CBool*>(param))
                CTypePtr<CBool>(&query, i) = FALSE;
            else if (dynamic_cast<CBaseByte*>(param))
                CTypePtr<CByte>(&query, i) = 0;
            else if (dynamic_cast<CULong*>(param))
                CTypePtr<CULong>(&query, i) = 0;
            else
                CTypePtr<CKey>(&query, i) = 0;
        }
        EXPECT_TRUE(query.Open()) << ui.LastMessage();
        for (const auto& [name, columns] : kFormAnswered)
            if (names.erase(name))
                names.insert(columns.begin(), columns.end());
        for (int day = 1; day <= 31; ++day)
            names.erase("Tag" + std::to_string(day));
        for (const std::string& name : names)
            EXPECT_TRUE(kAnswered.count(name) || query.FindField(name.c_str())) << name;
    }
}

// The registrations' own statements (MeldungQuelle) give every column of
// their stored queries' rows, in the stored order, over periods of every
// kind: a new entry, a re-entry, several employments of one employee on
// the same day, marginal, freelance and apprentice periods, employees
// sorted by their sort key and number (one without a sort key or an
// insurer account), an exit, a change and the corrections of an entry and
// an end of pay; and the periods they leave out: an excluded kind of
// employment, an entry of the month before, one already registered.
TEST_F(RegistrationQueriesTest, TheStatementsGiveTheStoredRowsInTheirOrder)
{
    const CPlaces places = SeedPlaces();
    const std::string& gemeinde = places.gemeinde;
    const std::string& betrieb = places.betrieb;
    const std::string& konto = places.konto;
    Sql("DELETE FROM EinAustritt");
    Sql("DELETE FROM Firma");
    InsertRecord(db, DBID_FIRMA, {{"Bezeichnung", "Muster GmbH"}, {"PLZ", "1010"}, {"Ort", "Wien"}});
    // Employees: number, sort key, kind of employment, apprentice, salaried;
    // the last without sort key or insurer account.
    struct Employee {
        const char* nr;
        const char* sortNr;
        const char* dienstverh;
        const char* lehrling;
        const char* angestellter;
    };
    const Employee employees[] = {
        {"905", "1", "0", "0", "1"},  {"904", "1", "0", "0", "0"}, {"903", "2", "128", "0", "0"},
        {"902", "1", "64", "0", "0"}, {"901", "3", "0", "1", "0"}, {"900", "1", "32", "0", "1"},
        {"906", "", "0", "0", "1"},
    };
    std::vector<std::string> dn;
    for (const Employee& e : employees) {
        TRecordValues values = {{"Nr", e.nr},
                                {"Nachname", std::string("Huber") + e.nr},
                                {"Vorname", "Anna"},
                                {"SVNr", "1235150585"},
                                {"Dienstverh", e.dienstverh},
                                {"Lehrling", e.lehrling},
                                {"Angestellter", e.angestellter},
                                {"BetriebNr", betrieb},
                                {"GemeindeArbeitsstaetteNr", gemeinde}};
        if (*e.sortNr)
            values.insert(values.end(), {{"DNSortNr", e.sortNr}, {"KassaDGKontoNr", konto}});
        dn.push_back(std::to_string(InsertRecord(db, DBID_DIENSTNEHMER, values)));
    }
    // The periods, in an order that none of the queries keeps.
    struct Period {
        int employee;
        TRecordValues values;
    };
    const Period periods[] = {
        {0, {{"Eintritt", "10.01.2025"}, {"Austritt", "31.12.2025"}, {"Entgeltanspruch", "31.12.2025"}}},
        {0, {{"Eintritt", "16.03.2026"}, {"MVVon", "16.04.2026"}}},  // the re-entry
        {1, {{"Eintritt", "02.03.2026"}, {"Gesetz", "2"}, {"Aenderung", "15.03.2026"}}},
        {1, {{"Eintritt", "02.03.2026"}}},  // a second employment, registered
        {2, {{"Eintritt", "02.03.2026"}, {"Geldbezuege", "300,00"}}},
        {3, {{"Eintritt", "02.03.2026"}, {"Austritt", "20.03.2026"}, {"Entgeltanspruch", "20.03.2026"}}},
        {4, {{"Eintritt", "02.03.2026"}, {"LehrjahrVon", "02.03.2026"}, {"LehrzeitEnde", "31.08.2029"}}},
        {5, {{"Eintritt", "02.03.2026"}}},
        {6, {{"Eintritt", "27.02.2026"}, {"Aenderung", "20.03.2026"}, {"AenderungBis", "31.03.2026"}}},
        {6, {{"Eintritt", "02.03.2026"}}},
        {2, {{"Eintritt", "01.03.2026"}, {"EintrittHistorieAktiv", "J"}, {"EintrittHistorie", "02.03.2026"}}},
        {4,
         {{"Eintritt", "01.02.2026"},
          {"Austritt", "28.02.2026"},
          {"Entgeltanspruch", "15.03.2026"},
          {"EntgeltAnspruchHistorieAktiv", "J"},
          {"EntgeltAnspruchHistorie", "28.02.2026"}}},
    };
    for (const Period& p : periods) {
        TRecordValues values = p.values;
        values.emplace_back("DienstnehmerNr", dn[static_cast<size_t>(p.employee)]);
        InsertRecord(db, DBID_EINAUSTRITT, values);
    }
    Sql("UPDATE EinAustritt SET AnmeldungExportAm = #3/20/2026 10:15:00# WHERE EinAustrittNr = (SELECT "
        "MAX(EinAustrittNr) FROM EinAustritt WHERE DienstnehmerNr = " +
        dn[1] + ")");
    // The exit was deregistered.
    Sql("UPDATE EinAustritt SET AbmeldungExportAm = #3/21/2026 9:00:00# WHERE Austritt = #3/20/2026#");

    // Every column of every row, with the periods chosen in the selection
    // list (a filter on their keys) when there is a filter.
    const auto Rows = [this](WORD nData, BOOL bOnlyUnreported, const std::string& source,
                             const std::string& filter = "") {
        CDBData query(nData, &db);
        query.SetSource(source);
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        if (query.GetUnnamedFieldCount() > 1)
            CTypePtr<CBool>(&query, 1) = bOnlyUnreported;
        std::string text;
        if (!query.Open() || (!filter.empty() && !query.SetFilter(filter)) || !query.MoveFirst())
            return std::string("not opened: ") + ui.LastMessage();
        for (; !query.IsEOF(); query.MoveNext()) {
            for (int i = 0; i < query.GetFieldCount(); ++i)
                if (const CType* field = query.GetField(i); field->GetFieldName())
                    text += std::string(field->GetFieldName()) + "=" +
                            (field->IsEmpty() ? std::string("-") : field->GetDisplayText()) + "|";
            text += "\n";
        }
        return text;
    };
    struct Case {
        WORD nData;
        BOOL bOnlyUnreported;
        size_t nRows;
    };
    const Case cases[] = {
        {65190, TRUE, 7},  {65190, FALSE, 8}, {65189, TRUE, 0},  {65189, FALSE, 1},
        {65188, FALSE, 2}, {65186, FALSE, 1}, {65187, FALSE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nData) + (c.bOnlyUnreported ? " unreported" : " all"));
        const std::string source = MeldungQuelle(c.nData);
        ASSERT_FALSE(source.empty());
        const std::string stored = Rows(c.nData, c.bOnlyUnreported, "");
        EXPECT_EQ(Rows(c.nData, c.bOnlyUnreported, source), stored);
        EXPECT_EQ(static_cast<size_t>(std::count(stored.begin(), stored.end(), '\n')), c.nRows) << stored;
    }

    // Every second period of the Anmeldung chosen, listed newest key first.
    std::vector<LONG> keys;
    {
        CDBData query(65190, &db);
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CBool>(&query, 1) = FALSE;
        ASSERT_TRUE(query.Open() && query.ReadKeyOfEachRow("ListeNr", keys));
    }
    std::sort(keys.begin(), keys.end());
    std::string chosen;
    for (size_t i = keys.size(); i-- > 0;)
        if (i % 2 == 0)
            chosen += (chosen.empty() ? "" : ",") + std::to_string(keys[i]);
    const std::string filter = "ListeNr IN (" + chosen + ")";
    const std::string stored = Rows(65190, FALSE, "", filter);
    EXPECT_EQ(Rows(65190, FALSE, MeldungQuelle(65190), filter), stored);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 4) << stored;
}


// The Anmeldung's statement and stored query leave empty the columns of the
// row that no run of theirs reads. Every value its records (the Anmeldung
// and the Storno-Anmeldung, every field of the layout not answered by the
// providers), the providers of the reduced record, the sender block (the
// company's columns, or the tax adviser's), the selection list and the check
// of the earlier references read must be the row's own: here each is set, and
// the run's row must carry the value the whole row has.
TEST_F(RegistrationQueriesTest, TheAnmeldungCarriesEveryValueItsRunsRead)
{
    const CPlaces places = SeedPlaces();
    const std::string& gemeinde = places.gemeinde;
    const std::string& betrieb = places.betrieb;
    const std::string& konto = places.konto;
    Sql("DELETE FROM EinAustritt");
    Sql("DELETE FROM Firma");
    InsertRecord(db, DBID_FIRMA,
                 {{"Bezeichnung", "Muster GmbH"},
                  {"PLZ", "1010"},
                  {"Ort", "Wien"},
                  {"Strasse", "Ring 1"},
                  {"Telefon", "01 123"},
                  {"Mail", "office@muster.at"},
                  {"BeraterBezeichnung", "Steuer KG"},
                  {"BeraterStrasse", "Gasse 2"},
                  {"BeraterPLZ", "6020"},
                  {"BeraterOrt", "Innsbruck"},
                  {"BeraterTelefon", "0512 9"},
                  {"BeraterMail", "kanzlei@steuer.at"},
                  {"BeraterDVRNr", "0987654"}});
    const std::string employee = std::to_string(InsertRecord(db, DBID_DIENSTNEHMER,
                                                             {{"Nr", "901"},
                                                              {"DNSortNr", "2"},
                                                              {"Nachname", "Huber"},
                                                              {"Vorname", "Anna"},
                                                              {"SVNr", "1235150585"},
                                                              {"Geburtsdatum", "15.05.1985"},
                                                              {"Dienstverh", "128"},
                                                              {"Lehrling", "1"},
                                                              {"Angestellter", "1"},
                                                              {"MVPflichtig", "J"},
                                                              {"ReferenzVSNrAnf", "VS_1"},
                                                              {"KassaDGKontoNr", konto},
                                                              {"BetriebNr", betrieb},
                                                              {"GemeindeArbeitsstaetteNr", gemeinde}}));
    InsertRecord(db, DBID_EINAUSTRITT,
                 {{"DienstnehmerNr", employee},
                  {"Eintritt", "02.03.2026"},
                  {"Austritt", "30.04.2026"},
                  {"Entgeltanspruch", "30.04.2026"},
                  {"MVVon", "02.04.2026"},
                  {"MVBis", "30.04.2026"},
                  {"Aenderung", "15.03.2026"},
                  {"AenderungBis", "31.03.2026"},
                  {"AustrittAusgeben", "J"},
                  {"KuendigungsentschVon", "01.05.2026"},
                  {"KuendigungsentschBis", "10.05.2026"},
                  {"ErsatzleistungVon", "11.05.2026"},
                  {"ErsatzleistungBis", "20.05.2026"},
                  {"Grund", "5"},
                  {"GrundText", "Kündigung"},
                  {"EintrittHistorie", "01.03.2026"},
                  {"EntgeltAnspruchHistorie", "29.04.2026"},
                  {"ReferenzAnmeldung", "An_1"},
                  {"ReferenzAbmeldung", "Ab_1"},
                  {"Red_Beschaeftigungsbereich", "J"},
                  {"Red_Geringfuegigkeit", "J"},
                  {"Red_FreierDienstvertrag", "J"},
                  {"Red_BetrieblicheVorsorge", "J"}});

    // The names the runs read from the row.
    std::set<std::string> names = {
        // the selection list and the check of the earlier references
        "ListeNr", "Nr", "Nachname", "Vorname", "ListeDatum1", "DienstnehmerNr", "EinAustrittNr", "Eintritt",
        // the sender block, the company's columns or the adviser's
        "FirmaPLZ", "FirmaOrt", "FirmaStrasse", "FirmaTelefon", "FirmaMail", "BeraterBezeichnung", "BeraterStrasse",
        "BeraterPLZ", "BeraterOrt", "BeraterTelefon", "BeraterMail", "BeraterDVRNr",
        // the providers of the reduced record, for every message
        "SVNr", "Geburtsdatum", "Lehrling", "Angestellter", "Geringf", "Dienstverh", "MVPflichtig", "MVVon",
        "MVBisAusgabe", "Austritt", "Entgeltanspruch", "Aenderung", "AenderungBis", "AustrittAusgeben",
        "KuendigungsentschVon", "KuendigungsentschBis", "ErsatzleistungVon", "ErsatzleistungBis", "Grund", "GrundText",
        "EintrittHistorie", "EntgeltAnspruchHistorie", "ReferenzAnmeldung", "ReferenzAbmeldung",
        "Red_Beschaeftigungsbereich", "Red_Geringfuegigkeit", "Red_FreierDienstvertrag", "Red_BetrieblicheVorsorge"};
    // The one row of a statement, by name: the run's statement, the stored
    // query, and the whole row of the period.
    const auto Row = [this](const std::string& source) {
        std::map<std::string, std::string> row;
        CDBData query(65190, &db);
        query.SetSource(source);
        CTypePtr<CSDate>(&query, 0) = CDateTime(2026, 3, 1);
        CTypePtr<CBool>(&query, 1) = TRUE;
        if (!query.Open() || !query.MoveFirst() || query.IsEOF())
            return row;
        for (int i = 0; i < query.GetFieldCount(); ++i)
            if (const CType* field = query.GetField(i); field->GetFieldName())
                row[field->GetFieldName()] = field->IsEmpty() ? std::string() : field->GetDisplayText();
        return row;
    };
    const std::map<std::string, std::string> whole =
        Row("SELECT H.EinAustrittNr AS ListeNr, H.Eintritt AS ListeDatum1, H.AnmeldungExportAm AS ListeDatum2, H.* "
            "FROM VAnmeldungHilfe AS H WHERE H.Eintritt >= DATESERIAL(YEAR(Param0), MONTH(Param0), 1) AND "
            "(NZ(Param1, 0) = 0 OR H.AnmeldungExportAm IS NULL)");
    ASSERT_FALSE(whole.empty()) << ui.LastMessage();
    // Every value of the layout's records that no provider answers and that
    // is a column of the row.
    const EXPORTLAYOUT* pLayout = FindExportLayout(65183);
    ASSERT_NE(pLayout, nullptr);
    for (DWORD r = 0; r < pLayout->nRecordCount; ++r) {
        for (DWORD i = 0; i < pLayout->pRecords[r].nFieldCount; ++i) {
            const EXPORTFIELD& field = pLayout->pRecords[r].pFields[i];
            if (field.nType != 0 && field.pszText && *field.pszText && !kAnswered.count(field.pszText) &&
                whole.count(field.pszText))
                names.insert(field.pszText);
        }
    }
    EXPECT_TRUE(names.count("KassaNrExp") && names.count("DGKontoNr") && names.count("ReferenzVSNrAnf"));

    for (const std::string& source : {MeldungQuelle(65190), std::string()}) {
        SCOPED_TRACE(source.empty() ? "stored query" : "statement");
        const std::map<std::string, std::string> row = Row(source);
        ASSERT_FALSE(row.empty()) << ui.LastMessage();
        for (const std::string& name : names) {
            ASSERT_TRUE(whole.count(name)) << name;
            EXPECT_FALSE(whole.at(name).empty()) << name;
            EXPECT_EQ(row.at(name), whole.at(name)) << name;
        }
    }
}

}  // namespace
