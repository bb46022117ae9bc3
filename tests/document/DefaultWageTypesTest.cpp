// Keeping "Lohnart" in line with the default wage types: the reset of the
// write-protected rows at the current version, the wage types each version
// adds, the full set of a new database and the links to the base wage types.
#include "db/TableIds.h"
#include "document/DefaultWageTypes.h"

#include "db/DBData.h"
#include "tests/document/DocumentTestDb.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A copy of wage type "100" under another number and name.
std::string CopyOfGehalt(const std::string& nr, const std::string& name)
{
    // The one list serves both the INSERT and the SELECT, so each value lands in its own column.
    // "LohnartNr" is not in it, so the copy does not take over the key of "100". "Schreibschutz"
    // is in it, so a copy of a protected row is protected too.
    const std::string columns =
        "SV, MV, LSt, SZAliquot, Eingabe, Angestellter, Standard, StandardSatz, Steuer, Pfaendung, "
        "Abrechnungprioritaet, Schreibschutz";
    // Each row numbered "100" is copied, so the order of calls matters: the setup below makes
    // "999" first and the second "100" after it, which gives 172 + 2 = 174 rows. The other way
    // round "999" would come out twice. The arguments go between quotes as they are and must not
    // contain an apostrophe.
    return "INSERT INTO Lohnart (Nr, Bezeichnung, " + columns + ") SELECT '" + nr + "', '" + name + "', " + columns +
           " FROM Lohnart WHERE Nr = '100'";
}

// "Grundlohnart" holds the key of the base row, not its number, so the expected value is looked up
// in the same database. As a scalar subquery it needs "300" to occur just once.
const char* const kBaseOf300 = "(SELECT LohnartNr FROM Lohnart WHERE Nr = '300')";

// One run of UpdateDefaultWageTypes on a fresh file: the setup statements come first, then the
// update with the given arguments, then the row counts.
struct Case {
    const char* name;
    bool newEmployer;  // else the bare schema with an empty "Lohnart"
    // The record type the update writes through. DBID_LOHNART has the COVID-19 columns; a step
    // below 185 is run with DBID_LOHNART_BEFORE185 instead.
    WORD record;
    std::vector<std::string> setup;
    // Passed on unchanged, as are the two flags after it. With both flags FALSE, the cases expect
    // just the wage types of this one version: 197 gives 2 rows, 214 gives 3.
    DWORD version;
    BOOL current;
    BOOL fullSet;
    // The text is appended to a SELECT count(*), so it has to start with FROM. An expected 1 also
    // proves that no second row matches.
    std::vector<std::pair<std::string, long>> counts;  // "FROM ... WHERE ...", expected rows
};

class DefaultWageTypesTest : public DocumentDbTest {};

// Every case gets a database file of its own, so the rows changed by one setup cannot reach the
// next case.
TEST_F(DefaultWageTypesTest, TheUpdatePassesBringLohnartToTheVersion)
{
    // The link counts depend on each other. The full set has 8 links: four surcharges to "105",
    // three to "300" and "681" to "680". In the case with "105" unprotected its four surcharges
    // stay NULL, which leaves 3 + 1 = 4. A new linked wage type changes both totals.
    const Case cases[] = {
        {"the reset at the current version restores what the program owns and keeps what the user tunes",
         true,
         DBID_LOHNART,
         {"UPDATE Lohnart SET Bezeichnung = 'Eigener Name', Brutto = FALSE, Pfaendung = 0, Abrechnungprioritaet = 300, "
          "Standard = 7, Vorzug = TRUE, Steuer = 2, COV19InnerhalbBruttoGarantie = FALSE WHERE Nr = '670'"},
         215,
         TRUE,
         FALSE,
         {{"FROM Lohnart", 172},
          {"FROM Lohnart WHERE Nr = '670' AND Bezeichnung = 'Covid-KUA Entgelt' AND Brutto AND Pfaendung = 1 AND "
           "Abrechnungprioritaet = 100",
           1},
          {"FROM Lohnart WHERE Nr = '670' AND Standard = 7 AND Vorzug AND Steuer = 2 AND "
           "NOT COV19InnerhalbBruttoGarantie",
           1}}},
        {"a wage type without write protection stays as the user left it and its surcharges get no base",
         true,
         DBID_LOHNART,
         {"UPDATE Lohnart SET Schreibschutz = FALSE, Bezeichnung = 'Meine Mehrstunden' WHERE Nr = '105'",
          "UPDATE Lohnart SET Grundlohnart = NULL"},
         215,
         TRUE,
         FALSE,
         {{"FROM Lohnart WHERE Nr = '105' AND Bezeichnung = 'Meine Mehrstunden' AND NOT Schreibschutz", 1},
          {"FROM Lohnart WHERE Nr IN ('106', '107', '109', '112') AND Grundlohnart IS NULL", 4},
          {std::string("FROM Lohnart WHERE Nr IN ('301', '302', '303') AND Grundlohnart = ") + kBaseOf300, 3},
          {"FROM Lohnart WHERE Nr = '681' AND Grundlohnart = (SELECT LohnartNr FROM Lohnart WHERE Nr = '680')", 1},
          {"FROM Lohnart WHERE Grundlohnart IS NOT NULL", 4}}},
        {"an unknown number is left alone; of two rows with one number only the first is reset",
         true,
         DBID_LOHNART,
         {CopyOfGehalt("999", "Eigene Lohnart"), CopyOfGehalt("100", "Zweites Gehalt"),
          "UPDATE Lohnart SET Bezeichnung = 'Erstes Gehalt' WHERE Bezeichnung = 'Gehalt'"},
         215,
         TRUE,
         FALSE,
         {{"FROM Lohnart", 174},
          {"FROM Lohnart WHERE Nr = '999' AND Bezeichnung = 'Eigene Lohnart' AND Schreibschutz", 1},
          {"FROM Lohnart WHERE Nr = '100' AND Bezeichnung = 'Gehalt'", 1},
          {"FROM Lohnart WHERE Nr = '100' AND Bezeichnung = 'Zweites Gehalt'", 1}}},
        {"a step adds the wage types of its version, write-protected, without links",
         false,
         DBID_LOHNART,
         {},
         197,
         FALSE,
         FALSE,
         {{"FROM Lohnart", 2},
          {"FROM Lohnart WHERE Nr = '595' AND Bezeichnung = 'Öffi-Ticket' AND LSt = 38 AND Brutto AND Standard = 0", 1},
          {"FROM Lohnart WHERE Nr = '596' AND Standard = 12 AND StandardFix = 300 AND Eingabe = 1 AND "
           "StandardSatz = 10000 AND LSt = 40",
           1},
          {"FROM Lohnart WHERE Schreibschutz AND Steuer = 0 AND Grundlohnart IS NULL", 2}}},
        {"the step to 214 adds the three car benefits",
         false,
         DBID_LOHNART,
         {},
         214,
         FALSE,
         FALSE,
         {{"FROM Lohnart", 3}, {"FROM Lohnart WHERE Nr IN ('133', '134', '136') AND Sachbezug", 3}}},
        {"from 185 on the COVID-19 columns are written",
         false,
         DBID_LOHNART,
         {},
         185,
         FALSE,
         FALSE,
         {{"FROM Lohnart", 3},
          {"FROM Lohnart WHERE Nr = '670' AND COV19InnerhalbBruttoGarantie AND autoaliquot AND NOT COV19KeineBasis", 1},
          {"FROM Lohnart WHERE Nr = '671' AND COV19KeineBasis AND AKU AND NOT KommSt", 1},
          {"FROM Lohnart WHERE Nr = '673' AND COV19KeineBasis AND MV = 1", 1}}},
        {"before 185 the record without the COVID-19 columns adds its version's wage types",
         false,
         DBID_LOHNART_BEFORE185,
         {},
         173,
         FALSE,
         FALSE,
         {{"FROM Lohnart", 2},
          {"FROM Lohnart WHERE Nr IN ('112', '303') AND Schreibschutz AND Standard = 4 AND Abrechnungprioritaet IN "
           "(100, 200) AND NOT COV19InnerhalbBruttoGarantie",
           2}}},
        {"the full set fills an empty table and links every surcharge to its base",
         false,
         DBID_LOHNART,
         {},
         215,
         TRUE,
         TRUE,
         {{"FROM Lohnart WHERE Schreibschutz", 172},
          {"FROM Lohnart WHERE Nr IN ('106', '107', '109', '112') AND "
           "Grundlohnart = (SELECT LohnartNr FROM Lohnart WHERE Nr = '105')",
           4},
          {std::string("FROM Lohnart WHERE Nr IN ('301', '302', '303') AND Grundlohnart = ") + kBaseOf300, 3},
          {"FROM Lohnart WHERE Grundlohnart IS NOT NULL", 8}}},
    };
    // Numbers the files Fall1.zirbo, Fall2.zirbo and so on, as the cases share one temporary
    // folder.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder.File("Fall" + std::to_string(++n) + ".zirbo");
        if (c.newEmployer)
            CopyNewEmployerDatabase(path);
        else
            CopyFullSchemaDatabase(path);
        Open(path);
        for (const std::string& sql : c.setup)
            Exec(sql);
        // Drops what the host recorded while the file was opened and set up, so that the check for
        // messages below judges the update alone.
        m_host.ClearRecords();
        {
            // The inner block ends the life of the record before the rows are counted and the
            // database is closed. A record still alive at the end would also be reported by
            // TearDown.
            CDBData lohnart(c.record, &m_db);
            ASSERT_TRUE(lohnart.Open());
            ASSERT_TRUE(m_db.BeginTrans());
            // The transaction belongs to the caller, here the test. A failure is noted without
            // leaving the case, so the commit still runs and the counts below show how far the
            // update came.
            EXPECT_TRUE(UpdateDefaultWageTypes(&lohnart, c.version, c.current, c.fullSet)) << Messages();
            ASSERT_TRUE(m_db.CommitTrans());
        }
        for (const auto& [fromWhere, expected] : c.counts)
            EXPECT_EQ(Count(fromWhere), expected) << fromWhere;
        // A successful update must also be silent: a message fails the case even when the counts
        // are right.
        EXPECT_TRUE(m_host.Messages().empty()) << Messages();
        // The next case opens another file with the same m_db, so this one has to be closed first.
        m_db.Close();
    }
}

// The table itself: 172 wage types, each number once, base wage types that
// exist in the table, and the versions that bring them to older databases.
TEST_F(DefaultWageTypesTest, TheTableHoldsEveryWageTypeOnce)
{
    // Stops the test on a wrong count, because the loop runs to this number and the checks after
    // it use fixed indexes up to 171, the last row of 172.
    ASSERT_EQ(g_nDefaultLohnart, 172);
    std::set<std::string> numbers;
    std::set<LONG> ids;
    int initial = 0;
    for (int i = 0; i < g_nDefaultLohnart; ++i) {
        const DEFAULTLOHNART& r = g_DefaultLohnart[i];
        // insert().second is FALSE for a value already in the set, so the failure names the second
        // row with that number. The keys are checked the same way, as base wage types are found by
        // key.
        EXPECT_TRUE(numbers.insert(r.pszNr).second) << r.pszNr;
        EXPECT_TRUE(ids.insert(r.nId).second) << r.pszNr;
        // EMPTY_LONG means no base wage type. Any other key must lead to a row of this same table,
        // or the surcharge could not be linked.
        EXPECT_TRUE(r.nGrundlohnart == EMPTY_LONG || FindDefaultLohnart(r.nGrundlohnart) != nullptr) << r.pszNr;
        // EMPTY_LONG marks a row of the initial set, which no version step brings. The others
        // carry the version that adds them, from 126 to 215, the current version in the cases
        // above.
        EXPECT_TRUE(r.nVersion == EMPTY_LONG || (r.nVersion >= 126 && r.nVersion <= 215)) << r.pszNr;
        EXPECT_EQ(r.nStandardSatz, 10000) << r.pszNr;
        // The comparison counts as 1 or 0, so this adds up the rows without a version.
        initial += r.nVersion == EMPTY_LONG;
    }
    // 133 rows without a version leave 172 - 133 = 39 that come with a version step. A new wage
    // type with a version raises the 172 but not this number.
    EXPECT_EQ(initial, 133);
    // Samples from the start, middle and end of the table. A row dropped, doubled or moved before
    // one of these indexes shifts it and fails here.
    EXPECT_STREQ(g_DefaultLohnart[0].pszNr, "100");
    EXPECT_STREQ(g_DefaultLohnart[43].pszNr, "174");
    EXPECT_STREQ(g_DefaultLohnart[44].pszNr, "175");
    EXPECT_STREQ(g_DefaultLohnart[171].pszNr, "RAVSVSZ");
    // Follows one link to its end: the row at index 6, "106", has to lead to "105", not merely to
    // some existing row.
    EXPECT_STREQ(FindDefaultLohnart(g_DefaultLohnart[6].nGrundlohnart)->pszNr, "105");  // "106"
    EXPECT_STREQ(g_DefaultLohnart[112].pszBezeichnung, "Freiwillige Abfertigung \"alt\"");
}

}  // namespace
