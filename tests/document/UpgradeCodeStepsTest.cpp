// The data conversions of the upgrade on files shaped like the version they
// convert (the schema extras removed, as the upgrade leaves them): the L16
// registrations of 2011 built from the payroll records, every failure of that
// conversion reported and the step undone, salted passwords, split
// addresses, the duplicates of registrations and the overtime base links.
#include "app/Login.h"
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "document/UpgradeCodeSteps.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/ScriptedHost.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

namespace {

// Runs single conversions directly on an open database, without the version check around them.
// Each test starts from a copy of a new employer file, takes it back to the older shape by
// dropping or adding columns, inserts its rows, calls the conversion and compares query results as
// text. The scripted host collects the messages shown, so a conversion's return value can be
// checked together with its message. Transactions belong to the caller: the failure test begins
// one and rolls it back itself.
class UpgradeCodeStepsTest : public ::testing::Test {
protected:
    // The host is set before the database is opened, so a message from opening already reaches it.
    // A failed assertion here makes gtest skip the test body, but TearDown still runs.
    void SetUp() override
    {
        SetHost(&m_host);
        m_path = m_folder.File("Firma.zirbo");
        CopyNewEmployerDatabase(m_path);
        ASSERT_TRUE(m_db.OpenDatabase(m_path, kFixturePassword, TRUE));
    }
    void TearDown() override
    {
        // A conversion must leave no entry behind in the global list, whether it succeeded or
        // stopped half-way. This is checked while the database is still open, and the host is
        // taken away last.
        EXPECT_EQ(0, GetDBDataList().GetCount());
        m_db.Close();
        SetHost(nullptr);
    }

    // The file as the upgrade hands it to the conversions.
    void DropExtras()
    {
        ASSERT_TRUE(m_db.BeginTrans());
        ASSERT_TRUE(m_db.DropIndexes());
        ASSERT_TRUE(m_db.CommitTrans());
    }
    // A failed assertion leaves only this helper. The test is marked as failed, but its next line
    // still runs.
    void Sql(const std::string& sql) { ASSERT_TRUE(m_db.ExecuteSQL(sql)) << sql; }
    // Turns each record into one text with its fields joined by a bar. A NULL becomes empty text,
    // so the fields 31 and NULL give "31|", and dates come out as year-month-day.
    std::vector<std::string> Rows(const std::string& sql)
    {
        std::vector<std::string> rows;
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, sql);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::string row;
            for (short i = 0; i < rs.GetFieldCount(); ++i)
                row += (i ? "|" : "") + rs.GetFieldValue(i).AsText();
            rows.push_back(row);
        }
        return rows;
    }

    // An employment of the employee with its payroll records (month, export
    // date, export month: "NULL" for none); the employee's first employment
    // makes the employee.
    void Employment(int employee, int employment, const char* entry, const char* exit,
                    const std::vector<std::array<const char*, 3>>& payroll)
    {
        // A second employment of the same employee finds the row and adds none, as with
        // employments 11 and 12 of employee 1.
        if (Rows("SELECT DienstnehmerNr FROM Dienstnehmer WHERE DienstnehmerNr = " + std::to_string(employee)).empty())
            InsertRow(m_db, "Dienstnehmer", {{"DienstnehmerNr", std::to_string(employee)}});
        // The values are pieces of SQL, not plain data. Dates are literals with the month first,
        // so #1/10/2011# is 10 January, texts need their own quotes, and NULL is written as a
        // word.
        InsertRow(m_db, "EinAustritt",
                  {{"EinAustrittNr", std::to_string(employment)},
                   {"DienstnehmerNr", std::to_string(employee)},
                   {"Eintritt", entry},
                   {"Austritt", exit}});
        for (const auto& [month, exportDate, exportMonth] : payroll)
            InsertRow(m_db, "Abrechnung",
                      {{"EinAustrittNr", std::to_string(employment)},
                       {"Monat", month},
                       {"L16ExportAm", exportDate},
                       {"L16ExportMonatBis", exportMonth}});
    }

    // A file of version 123: the payroll records still carry their L16
    // export, and there are no registrations yet.
    void MakeVersion123()
    {
        // Removing the keys and indexes comes first. The failure test relies on it: it can create
        // PK_Abrechnung itself only while no index of that name exists.
        DropExtras();
        Sql("ALTER TABLE Abrechnung ADD COLUMN L16ExportAm DATE");
        Sql("ALTER TABLE Abrechnung ADD COLUMN L16ExportMonatBis DATE");
        Sql("ALTER TABLE Meldung DROP COLUMN BisSV");
        Sql("ALTER TABLE Meldung DROP COLUMN IstUELImNaechstenJahr");
    }

    CScriptedHost m_host;
    CTempFolder m_folder;
    std::string m_path;
    // Declared last and therefore destroyed first, before the folder that holds its file and the
    // host that takes its messages.
    CDBDatabase m_db;
};

TEST_F(UpgradeCodeStepsTest, TheL16RegistrationsOf2011AreBuiltFromThePayrollRecords)
{
    MakeVersion123();
    // Starts in January and March: two registrations.
    Employment(1, 11, "#1/10/2011#", "#2/28/2011#",
               {{"#1/1/2011#", "#2/15/2012#", "#12/1/2011#"}, {"#2/1/2011#", "#2/15/2012#", "#12/1/2011#"}});
    // Employment 11 ends on the day before this one starts, just as 21 ends on the day before 22.
    // So a gap between the employments is not what makes two registrations here and one there.
    Employment(1, 12, "#3/1/2011#", "NULL", {{"#3/1/2011#", "#2/15/2012#", "#12/1/2011#"}});
    // Starts in January and February: one registration up to the later exit.
    Employment(2, 21, "#1/1/2011#", "#1/31/2011#", {{"#1/1/2011#", "#3/1/2012#", "#12/1/2011#"}});
    Employment(2, 22, "#2/1/2011#", "#6/30/2011#", {{"#2/1/2011#", "#3/1/2012#", "#12/1/2011#"}});
    // Never exported: no registration.
    Employment(3, 31, "#5/1/2011#", "NULL", {{"#5/1/2011#", "NULL", "NULL"}});

    ASSERT_TRUE(RebuildL16Groups(m_db)) << (m_host.Messages().empty() ? "" : m_host.Messages().back().text);
    // Von is the entry of the first employment and Bis the exit of the last one in the group: 21
    // and 22 together give 1 January to 30 June. Employment 12 has no exit, so its Bis is the last
    // day of the year. The export date of the payroll records goes into both export columns.
    EXPECT_EQ((std::vector<std::string>{
                  "1|2011-01-01|11|2011-01-10|2011-02-28|2012-02-15|2012-02-15",
                  "1|2011-01-01|12|2011-03-01|2011-12-31|2012-02-15|2012-02-15",
                  "2|2011-01-01|21|2011-01-01|2011-06-30|2012-03-01|2012-03-01",
              }),
              Rows("SELECT DienstnehmerNr, Jahr, FirstEinAustrittNr, Von, Bis, L16FAExportAm, L16SVExportAm "
                   "FROM Meldung ORDER BY MeldungNr"));
    // Registration numbers are counted from the smallest one, so the first is 1 whatever number
    // the database gave it. Both months of employment 11 point to 1, and 21 and 22 share 3. The
    // left join keeps the payroll record of 31, which has no registration.
    EXPECT_EQ((std::vector<std::string>{"11|1", "11|1", "12|2", "21|3", "22|3", "31|"}),
              Rows("SELECT Abrechnung.EinAustrittNr, Meldung.MeldungNr - (SELECT MIN(MeldungNr) FROM Meldung) + 1 "
                   "FROM Abrechnung LEFT JOIN Meldung ON Abrechnung.MeldungNr = Meldung.MeldungNr "
                   "ORDER BY Abrechnung.AbrechnungNr"));
    EXPECT_FALSE(m_db.HasTableDef("MeldungL16UpdateTemp"));
    EXPECT_TRUE(m_host.Messages().empty());
}

// The conversion used to go on after a failed statement or key: now each one
// stops it with the database layer's message, and the step undoes it all.
TEST_F(UpgradeCodeStepsTest, EveryFailureOfTheL16ConversionStopsItAndTheStepIsUndone)
{
    struct Case {
        const char* name;
        std::function<void()> obstacle;
        const char* messagePart;
    };
    // Each obstacle blocks a different kind of statement: creating the work table, creating a key,
    // and reading a column. The last text is the name the message must contain, which shows that
    // the conversion stopped at this obstacle and not at another.
    const Case cases[] = {
        {"the work table exists", [&] { Sql("CREATE TABLE MeldungL16UpdateTemp (PK LONG)"); }, "MeldungL16UpdateTemp"},
        {"the payroll key exists", [&] { Sql("CREATE UNIQUE INDEX PK_Abrechnung ON Abrechnung (AbrechnungNr)"); },
         "PK_Abrechnung"},
        {"the export columns are missing", [&] { Sql("ALTER TABLE Abrechnung DROP COLUMN L16ExportAm"); },
         "L16ExportAm"},
    };
    // The file is prepared outside the transactions below, so each rollback returns to this state
    // and the next case starts without the obstacle of the one before.
    MakeVersion123();
    Employment(1, 11, "#1/10/2011#", "NULL", {{"#1/1/2011#", "#2/15/2012#", "#12/1/2011#"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from the previous case could satisfy the check for a message.
        m_host.ClearRecords();
        ASSERT_TRUE(m_db.BeginTrans());
        c.obstacle();
        EXPECT_FALSE(RebuildL16Groups(m_db));
        ASSERT_FALSE(m_host.Messages().empty());
        EXPECT_NE(std::string::npos, m_host.Messages().back().text.find(c.messagePart))
            << m_host.Messages().back().text;
        // The rollback must succeed, so the conversion may not have ended the transaction itself.
        // It takes back the obstacle as well as the conversion's work, which is why the work table
        // is gone even in the case that created it beforehand.
        ASSERT_TRUE(m_db.Rollback());
        EXPECT_EQ(std::vector<std::string>{"0"}, Rows("SELECT count(*) FROM Meldung"));
        EXPECT_FALSE(m_db.HasTableDef("MeldungL16UpdateTemp"));
    }
}

TEST_F(UpgradeCodeStepsTest, StoredPasswordsBecomeHashes)
{
    // Both users get the same password, so only the salt can make their stored hashes differ.
    Sql("INSERT INTO Benutzer (BenutzerNr, Name, Kennwort, Admin, Rechte) VALUES (2, 'Anna', 'Geheim1', FALSE, 0)");
    Sql("INSERT INTO Benutzer (BenutzerNr, Name, Kennwort, Admin, Rechte) VALUES (3, 'Bert', 'Geheim1', FALSE, 0)");
    ASSERT_TRUE(UpgradeUserPasswords(m_db));
    const std::vector<std::string> rows = Rows("SELECT Kennwort, Salz FROM Benutzer ORDER BY BenutzerNr");
    // Two users were inserted, and the third row is the user a new file already has, who has no
    // password.
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("|", rows[0]) << "a user without password keeps none";
    for (int i : {1, 2}) {
        // The first bar ends the hash, because the encoded form of Argon2 contains no bar itself.
        const std::string digest = rows[i].substr(0, rows[i].find('|'));
        const std::string salt = rows[i].substr(rows[i].find('|') + 1);
        // Searching backwards from position 0 tests only the beginning of the text. The prefix
        // fixes the method and its cost: 65536 KiB of memory, two passes, one lane.
        EXPECT_EQ(0u, digest.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0)) << digest;
        EXPECT_EQ("", salt) << "the hash carries its salt";
        // The login's own comparison must accept the converted value, and it must still tell upper
        // from lower case.
        EXPECT_TRUE(MatchesPassword("Geheim1", digest, salt));
        EXPECT_FALSE(MatchesPassword("geheim1", digest, salt));
    }
    EXPECT_NE(rows[1], rows[2]) << "every user has a salt of his own";
}

TEST_F(UpgradeCodeStepsTest, OldStreetTextsAreSplitIntoStreetNumberAndRest)
{
    struct Case {
        const char* text;
        const char* street;
        const char* number;
        const char* rest;
    };
    // The slash after the number is dropped and what follows is the rest, so "12/3/4" gives 12 and
    // "3/4". "Nr." goes into none of the parts. Without a number the whole text remains the
    // street.
    const Case cases[] = {
        {"Hauptstraße 12/3/4", "Hauptstraße", "12", "3/4"},
        {"Dorfplatz Nr. 7", "Dorfplatz ", "7", ""},
        {"Am Berg", "Am Berg", "", ""},
        {"Lange  Gasse  5a", "Lange Gasse", "5", ""},
        {"Ring 3 // Stiege 2", "Ring", "3", " Stiege 2"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const CSplitAddress address = SplitStreetText(c.text);
        EXPECT_EQ(c.street, address.strStreet) << c.text;
        EXPECT_EQ(c.number, address.strNumber) << c.text;
        EXPECT_EQ(c.rest, address.strRest) << c.text;
    }
    // The second half checks that the parts are written back: Strasse keeps only the street, and
    // the other two columns receive the number and the rest.
    DropExtras();
    InsertRow(m_db, "Dienstnehmer", {{"DienstnehmerNr", "1"}, {"Strasse", "'Hauptstraße 12/3/4'"}});
    ASSERT_TRUE(SplitEmployeeAddresses(m_db));
    EXPECT_EQ(std::vector<std::string>{"Hauptstraße|12|3/4"},
              Rows("SELECT Strasse, Hausnummer, StockTuer FROM Dienstnehmer"));
}

TEST_F(UpgradeCodeStepsTest, DuplicateRegistrationsWithoutPayrollAreRemovedAndTheEntitlementEndFilled)
{
    // Version 129 has just added the end of the entitlement, still empty.
    DropExtras();
    Sql("ALTER TABLE Meldung DROP COLUMN BisSV");
    Sql("ALTER TABLE Meldung ADD COLUMN BisSV DATE");
    InsertRow(m_db, "Dienstnehmer", {{"DienstnehmerNr", "1"}});
    InsertRow(
        m_db, "EinAustritt",
        {{"EinAustrittNr", "11"}, {"DienstnehmerNr", "1"}, {"Eintritt", "#1/1/2012#"}, {"Austritt", "#9/30/2012#"}});
    const std::map<std::string, std::string> registration = {{"DienstnehmerNr", "1"},      {"Jahr", "#1/1/2012#"},
                                                             {"FirstEinAustrittNr", "11"}, {"Von", "#1/1/2012#"},
                                                             {"Bis", "#9/30/2012#"},       {"BisSV", "NULL"}};
    InsertRow(m_db, "Meldung", registration);
    InsertRow(m_db, "Meldung", registration);
    const std::vector<std::string> numbers = Rows("SELECT MeldungNr FROM Meldung ORDER BY MeldungNr");
    ASSERT_EQ(2u, numbers.size());
    // The payroll record uses the second of two equal registrations. A conversion that simply kept
    // the lowest number would remove the wrong one and fail the next check.
    InsertRow(m_db, "Abrechnung", {{"EinAustrittNr", "11"}, {"Monat", "#1/1/2012#"}, {"MeldungNr", numbers[1]}});

    ASSERT_TRUE(PrepareMeldungUpdate(m_db));
    EXPECT_EQ(std::vector<std::string>{numbers[1]}, Rows("SELECT MeldungNr FROM Meldung"));
    ASSERT_TRUE(FillL16EntitlementEnd(m_db));
    // The filled end is the last day of the year, although Bis is 30 September, so it is not a
    // copy of Bis.
    EXPECT_EQ(std::vector<std::string>{"2012-12-31|0"}, Rows("SELECT BisSV, IstUELImNaechstenJahr FROM Meldung"));
    EXPECT_FALSE(m_db.HasTableDef("VMeldungListeDoppelteSuche"));
}

TEST_F(UpgradeCodeStepsTest, TheOvertimeWageTypesAreLinkedToTheirBase)
{
    // A new file may already have these links. Clearing them makes sure that the ones found below
    // come from the conversion.
    Sql("UPDATE Lohnart SET Grundlohnart = NULL");
    ASSERT_TRUE(SetOvertimeBaseWageTypes(m_db));
    // Grundlohnart holds the internal LohnartNr, and the self-join turns it into the visible
    // number. The inner join leaves out wage types without a base, so the list also shows that no
    // others were linked, not even 105 and 300 themselves.
    EXPECT_EQ((std::vector<std::string>{"106|105", "107|105", "109|105", "301|300", "302|300"}),
              Rows("SELECT Lohnart.Nr, Basis.Nr FROM Lohnart INNER JOIN Lohnart AS Basis ON Lohnart.Grundlohnart = "
                   "Basis.LohnartNr ORDER BY Lohnart.Nr"));
}

}  // namespace
