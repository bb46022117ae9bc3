// The connection to a database file: open with password, transactions,
// statements with fail-on-error, the error texts, compaction, saved queries.
#include "db/DBDatabase.h"
#include "db/SchemaDefs.h"

#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTableDef.h"
#include "tests/support/ScriptedHost.h"
#include "platform/ui/MessageQueue.h"
#include "tests/support/DaoFields.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// SetUp creates the file with this password, so each later OpenDatabase on m_path has to pass the
// same one, until a test changes it with NewPassword.
const char* const kPassword = "?!4";

// Each test gets its own database file in a temporary folder, and the scripted host records the
// message boxes the code would show. Tests run a step, check its return value, then read the
// recorded text through LastMessage and the surviving rows through Count.
class DBDatabaseTest : public ::testing::Test {
protected:
    // Builds the parent table Dienstnehmer, its child Urlaub and the relation between them, then
    // three rows. DienstnehmerNr and Nr both run 1 to 3 in insert order (Muster, Huber, Öller),
    // and many tests rely on these numbers.
    void SetUp() override
    {
        // The host has to be in place before the first database call, since failures report their
        // text through it.
        SetHost(&m_host);
        m_path = m_folder.File("Firma.zirbo");
        ASSERT_TRUE(m_db.CreateDatabase(m_path, kPassword));
        CDaoTableDef dn(&m_db);
        dn.Create("Dienstnehmer");
        dn.CreateField(DaoField("DienstnehmerNr", dbLong, 0, dbAutoIncrField));
        CDaoFieldInfo name;
        name.m_strName = "Name";
        name.m_nType = dbText;
        name.m_lSize = 30;
        // A required Name is what lets a test make an UPDATE fail on one single row by setting it
        // to NULL.
        name.m_bRequired = TRUE;
        dn.CreateField(name);
        dn.CreateField(DaoField("Nr", dbLong, 0));
        dn.Append();
        // The order by Name is Huber, Muster, Öller. A test walks the table through this index by
        // its name.
        CDaoIndexInfo sort;
        sort.m_strName = "SORT_Dienstnehmer";
        sort.m_fields = {{"Name", FALSE}};
        dn.CreateIndex(sort);
        CDaoIndexInfo nr;
        nr.m_strName = "IDX_Dienstnehmer_Nr";
        nr.m_fields = {{"Nr", FALSE}};
        // The unique Nr gives the tests their duplicate error: a second row with Nr 2 is refused.
        // Tests that add rows therefore use numbers above 3.
        nr.m_bUnique = TRUE;
        dn.CreateIndex(nr);

        CDaoTableDef urlaub(&m_db);
        urlaub.Create("Urlaub");
        urlaub.CreateField(DaoField("UrlaubNr", dbLong, 0, dbAutoIncrField));
        urlaub.CreateField(DaoField("DienstnehmerNr", dbLong, 0));
        urlaub.CreateField(DaoField("Von", dbDate, 0));
        urlaub.Append();
        // Both tables must exist before the relation can join them. m_strTable is the parent side
        // and m_strForeignTable holds the referring rows, so a row in Urlaub blocks deleting its
        // Dienstnehmer.
        CDaoRelationInfo rel;
        rel.m_strName = "FK_Urlaub_DienstnehmerNr";
        rel.m_strTable = "Dienstnehmer";
        rel.m_strForeignTable = "Urlaub";
        rel.m_fields = {{"DienstnehmerNr", "DienstnehmerNr"}};
        m_db.CreateRelation(rel);
        ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Muster', 1)"));
        ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Huber', 2)"));
        ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Öller', 3)"));
        // Drops whatever was recorded during set-up, so that a test can assert that its own steps
        // showed no message.
        m_host.ClearRecords();
    }

    // Unregisters the host while m_host still exists; otherwise the global registration would
    // outlive the member it points to.
    void TearDown() override { SetHost(nullptr); }

    // The text is appended directly to the table name, so a condition must start with a blank, as
    // in " WHERE Nr = 11". The query runs on m_db itself and so also counts rows of its
    // transaction that are not yet committed.
    long Count(const std::string& where = "")
    {
        CDaoRecordset rs(&m_db);
        rs.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM Dienstnehmer" + where);
        return static_cast<long>(rs.GetFieldValue("n").AsInt64());
    }

    // The layer's own members beside the schema steps of the same name.
    CDaoDatabase& Dao() { return m_db; }

    // Gives the newest recorded text, or an empty string if there is none, because back() on an
    // empty list is undefined. The host is shared, so messages raised by a second CDBDatabase or
    // by the static Compact show up here too.
    std::string LastMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().back().text; }

    CScriptedHost m_host;
    CTempFolder m_folder;
    std::string m_path;
    // Declared last and therefore destroyed first, while the folder and the path it works with
    // still exist.
    CDBDatabase m_db;
};

// Three rows plus A and B make 5 after the inner commit. That commit only hands B to the outer
// level, so the outer rollback removes both and 3 remain.
TEST_F(DBDatabaseTest, InnerCommitIsUndoneByOuterRollback)
{
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('A', 10)"));
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('B', 11)"));
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(Count(), 5);
    ASSERT_TRUE(m_db.Rollback());
    EXPECT_EQ(Count(), 3);

    // An inner rollback keeps what the outer level did.
    ASSERT_TRUE(m_db.BeginTrans());
    // Nr 10 and 11 can be used again because the rollback above also took them out of the unique
    // index.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('A', 10)"));
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('B', 11)"));
    // Discards B alone. The commit that follows then keeps A, which gives 3 + 1 = 4 rows.
    ASSERT_TRUE(m_db.Rollback());
    ASSERT_TRUE(m_db.CommitTrans());
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Count(" WHERE Nr = 11"), 0);
}

TEST_F(DBDatabaseTest, FailedStepIsReportedAndRolledBackByTheCaller)
{
    ASSERT_TRUE(m_db.BeginTrans());
    ASSERT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Neu' WHERE Nr = 1"));
    // Nr 2 already belongs to Huber. The statement fails but leaves the transaction open, so the
    // earlier UPDATE is still pending and it is the caller's Rollback that undoes it.
    EXPECT_FALSE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Doppelt', 2)"));
    EXPECT_EQ(LastMessage(), "Datensatz existiert bereits!");
    EXPECT_EQ(m_host.Messages().back().icon, MB_ICONERROR);
    ASSERT_TRUE(m_db.Rollback());
    EXPECT_EQ(Count(" WHERE Name = 'Neu'"), 0);
}

TEST_F(DBDatabaseTest, StatementFailingOnOneRowChangesNoRow)
{
    // Nr 2 would get a NULL name, which the column refuses.
    EXPECT_FALSE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = IIF(Nr = 2, NULL, Name & 'x')"));
    EXPECT_NE(LastMessage().find("Fehler-Code=3314"), std::string::npos);
    // The statement appears in the message as it was written, with its inner quotes not doubled.
    EXPECT_NE(LastMessage().find("SQL='UPDATE Dienstnehmer SET Name = IIF(Nr = 2, NULL, Name & 'x')'"),
              std::string::npos);
    // Rows 1 and 3 could have become 'Musterx' and 'Öllerx'. No match means that the whole
    // statement was undone, not just the row that failed. The asterisk is Jet's wildcard for any
    // run of characters.
    EXPECT_EQ(Count(" WHERE Name LIKE '*x'"), 0);
    // After a failure the count is -1, which keeps it apart from a statement that succeeded and
    // matched 0 rows.
    EXPECT_EQ(m_db.GetRecordsAffected(), -1);
}

TEST_F(DBDatabaseTest, AffectedRowCounts)
{
    // The starting value 99 proves that a successful statement which matches no row really writes
    // 0 into the count.
    long count = 99;
    ASSERT_TRUE(m_db.ExecuteSQLCount("UPDATE Dienstnehmer SET Nr = Nr WHERE Nr > 100", count));
    EXPECT_EQ(count, 0);
    // Matches Nr 2 and 3, hence 2.
    ASSERT_TRUE(m_db.ExecuteSQLCount("UPDATE Dienstnehmer SET Name = Name & '-' WHERE Nr >= 2", count));
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(m_db.ExecuteSQLCount("DELETE FROM Dienstnehmer WHERE Nr = 3", count));
    EXPECT_EQ(count, 1);
    // A failing statement leaves the caller's variable alone, so 42 must still be there
    // afterwards. A caller has to check the return value before using the count.
    count = 42;
    EXPECT_FALSE(m_db.ExecuteSQLCount("UPDATE Nirgends SET x = 1", count));
    EXPECT_EQ(count, 42);
}

TEST_F(DBDatabaseTest, RelationRefusesDeletingAParentWithChildren)
{
    // Gives Muster, DienstnehmerNr 1, a child row. Jet writes date literals between # signs.
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Urlaub (DienstnehmerNr, Von) VALUES (1, #2024-07-01#)"));
    EXPECT_FALSE(m_db.ExecuteSQL("DELETE FROM Dienstnehmer WHERE DienstnehmerNr = 1"));
    // The name in brackets is the table that holds the referring rows, not the one the DELETE was
    // aimed at.
    EXPECT_EQ(LastMessage(), "Datensatz kann nicht geändert bzw. gelöscht werden, da Datensätze in der Datenbank "
                             "existieren, die sich auf diesen beziehen (Urlaub)!");
    // The relation works in the other direction as well: there is no parent 77, so the child is
    // refused.
    EXPECT_FALSE(m_db.ExecuteSQL("INSERT INTO Urlaub (DienstnehmerNr) VALUES (77)"));
    // Children first, then the parent: the program's own cascade.
    EXPECT_TRUE(m_db.ExecuteSQL("DELETE FROM Urlaub WHERE DienstnehmerNr = 1"));
    EXPECT_TRUE(m_db.ExecuteSQL("DELETE FROM Dienstnehmer WHERE DienstnehmerNr = 1"));
}

TEST_F(DBDatabaseTest, FriendlyTextsWithTheirNames)
{
    struct Row {
        long error;
        const char* description;
        const char* text;
    };
    // Pairs an error number and the engine's English description with the German text expected for
    // them. Names are picked out of the quoted words: for 3261 the table 'Abrechnung' and the
    // machine 'PC7' are used, while the user 'Admin' is left out. Texts that need no name, such as
    // 3022, accept any description.
    const Row rows[] = {
        {4098, "x", "Die Datenbank enthält fehlerhafte Datendefinitionen!"},
        {3265, "Item not found in this collection.", "Die Datenbank enthält fehlerhafte Datendefinitionen!"},
        {3200, "The record cannot be deleted or changed because table 'Abrechnung' includes related records.",
         "Datensatz kann nicht geändert bzw. gelöscht werden, da Datensätze in der Datenbank existieren, die sich auf "
         "diesen beziehen (Abrechnung)!"},
        {3051, "The engine cannot open the file 'C:\\a.zirbo'. It is already opened.",
         "Datei 'C:\\a.zirbo' konnte nicht geöffnet werden!"},
        {3022, "duplicate", "Datensatz existiert bereits!"},
        {3011, "could not find the object 'VLohnart'.", "Objekt 'VLohnart' konnte nicht gefunden werden!"},
        {3024, "Could not find file 'x.zirbo'.", "Datei 'x.zirbo' konnte nicht gefunden werden!"},
        {3045, "Could not use 'x.zirbo'; file already in use.",
         "Datei 'x.zirbo' konnte nicht geöffnet werden, da sie bereits auf einem anderen Rechner verwendet wird!"},
        {3260, "Couldn't update; currently locked by user 'Admin' on machine 'PC7'.",
         "Die Daten sind zur Zeit auf Rechner 'PC7' gesperrt!"},
        {3261, "Table 'Abrechnung' is exclusively locked by user 'Admin' on machine 'PC7'.",
         "Die Daten sind zur Zeit auf Rechner 'PC7' gesperrt (Abrechnung)!"},
        {3167, "Record is deleted.", "Datensatz wurde bereits gelöscht!"},
        {3356, "opened exclusively by user 'Admin' on machine 'PC2'.",
         "Datenbank kann nicht exklusiv geöffnet werden, da sie bereits auf Rechner 'PC2' geöffnet ist!"},
        {3031, "Not a valid password.", "Fehlerhaftes Kennwort beim Öffnen der Datenbank!"},
    };
    // Streaming the error number makes a failing row identifiable, since the rows share one pair
    // of assertions.
    for (const Row& r : rows) {
        std::string text;
        EXPECT_TRUE(CDBDatabase::GetDaoErrorText(text, r.error, r.description)) << r.error;
        EXPECT_EQ(text, r.text) << r.error;
    }
    // A quote inside a word does not open one; a missing word falls back.
    std::string text = "unchanged";
    // The text for 3260 needs a machine name. In x'y' the quote follows a letter and so opens no
    // word, no name is found, and the function returns FALSE without touching the output string.
    EXPECT_FALSE(CDBDatabase::GetDaoErrorText(text, 3260, "locked by user Admin on machine x'y'"));
    EXPECT_EQ(text, "unchanged");
    // A number that has no German text of its own is also answered with FALSE, which tells the
    // caller to build the full text.
    EXPECT_FALSE(CDBDatabase::GetDaoErrorText(text, 3146, "ODBC--call failed."));
}

TEST_F(DBDatabaseTest, UnknownErrorsShowTheFullTextWithTheCodes)
{
    // This 3260 names no machine in quotes, so the friendly text is not possible and the full one
    // is built. The SCode carries the same number in its low half: 3260 is 0xCBC, giving
    // 0x800A0CBC.
    const std::string text = CDBDatabase::BuildDaoErrorText(
        CDaoException(3260, "Couldn't update; currently locked by another session on this machine."), "UPDATE x");
    EXPECT_EQ(text, "Fehler beim Zugriff auf die Datenbank!\nVersuchen Sie, die Datenbank zu reparieren bzw. wenden "
                    "Sie sich bitte an den Hersteller ...\n\nFehlerbeschreibung:\nSCode=0x800A0CBC, "
                    "AfxDaoError=0x0\nFehler-Code=3260, Quelle=DAO.Database, Hilfe=0\nText=Couldn't update; "
                    "currently locked by another session on this machine.\nSQL='UPDATE x'");
    // Errors raised by the framework layer carry no engine description, so a short text with the
    // name of the constant replaces the long one.
    EXPECT_EQ(CDBDatabase::BuildDaoErrorText(CDaoException::Framework(AFX_DAO_ERROR_OBJECT_NOT_OPEN), ""),
              "Interner Fehler bei Datenbankzugriff (AFX_DAO_ERROR_OBJECT_NOT_OPEN)!");
    // Percent signs in descriptions and statements are shown as they are.
    EXPECT_FALSE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = '%s%n' WHERE Nirgends = 1"));
    // If the finished text were used as a printf format, %s and %n would be read as directives.
    // Finding them unchanged shows that they were treated as plain data.
    EXPECT_NE(LastMessage().find("SQL='UPDATE Dienstnehmer SET Name = '%s%n' WHERE Nirgends = 1'"), std::string::npos);
}

TEST_F(DBDatabaseTest, TransactionCallsWithoutTransactionNameTheCall)
{
    // Neither call has a transaction to end. As there is no SQL statement to quote, the message
    // carries the name of the call in its place.
    EXPECT_FALSE(m_db.CommitTrans());
    EXPECT_NE(LastMessage().find("SQL='COMMITTRANS'"), std::string::npos);
    EXPECT_FALSE(m_db.Rollback());
    EXPECT_NE(LastMessage().find("SQL='ROLLBACK'"), std::string::npos);
}

TEST_F(DBDatabaseTest, DroppingAMissingTableIsSilent)
{
    // A missing table counts as success, so callers can drop without testing for existence first.
    EXPECT_TRUE(m_db.DropTable("GibtEsNicht"));
    EXPECT_TRUE(m_host.Messages().empty());
    EXPECT_TRUE(m_db.DropTable("Urlaub"));
    EXPECT_FALSE(m_db.HasTableDef("Urlaub"));
    // Its relation went with it: the parent can be deleted again.
    EXPECT_TRUE(m_db.ExecuteSQL("DELETE FROM Dienstnehmer WHERE Nr = 1"));
}

TEST_F(DBDatabaseTest, PasswordIsCheckedAgainstADigestAndFilesAreForTheOwnerOnly)
{
    m_db.Close();
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    // The mask 0777 removes the file type bits from st_mode. What is left must be read and write
    // for the owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_FALSE(m_db.OpenDatabase(m_path, "falsch", FALSE));
    EXPECT_EQ(LastMessage(), "Fehlerhaftes Kennwort beim Öffnen der Datenbank!");
    // A refused password must leave the object closed, so that the same object can be used for the
    // next attempt.
    EXPECT_FALSE(m_db.IsOpen());
    EXPECT_FALSE(m_db.OpenDatabase(m_path, "", FALSE));
    EXPECT_TRUE(m_db.OpenDatabase(m_path, kPassword, FALSE));

    // Needs the open database and the current password. From here on kPassword no longer opens the
    // file.
    ASSERT_TRUE(m_db.NewPassword(kPassword, "Lohnbüro-Geheimnis-2026"));
    m_db.Close();
    // Reads the raw file after Close and searches it for the new password, which must not be
    // stored there as plain text.
    std::ifstream in(m_path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("Lohnbüro-Geheimnis-2026"), std::string::npos);
    EXPECT_FALSE(m_db.OpenDatabase(m_path, kPassword, FALSE));
    EXPECT_TRUE(m_db.OpenDatabase(m_path, "Lohnbüro-Geheimnis-2026", FALSE));
}

// Each kind of file that cannot be opened has its own Jet error and names the
// file in German words, as does a write into a file opened for reading only:
// no English text of the engine reaches the user.
TEST_F(DBDatabaseTest, FilesThatCannotBeOpenedAreNamedWithTheirOwnError)
{
    // The object is reused for the attempts below, so the fixture's own database has to be closed
    // first.
    m_db.Close();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before OpenDatabase reads it.
    std::ofstream(m_folder.File("brief.zirbo")) << "Das ist keine Datenbank, sondern ein Brief an das Finanzamt.";
    std::filesystem::create_directory(m_folder.File("Ordner"));
    const std::string missing = m_folder.File("fehlt.zirbo");
    const std::string letter = m_folder.File("brief.zirbo");
    const std::string folder = m_folder.File("Ordner");
    // Here the folder itself is missing, which is reported differently from a missing file in an
    // existing folder. CreateDatabase below gives the same text.
    const std::string inMissingFolder = m_folder.File("fehlt/Firma.zirbo");
    EXPECT_FALSE(m_db.OpenDatabase(missing, kPassword, FALSE));
    EXPECT_EQ(LastMessage(), "Datei '" + missing + "' konnte nicht gefunden werden!");
    // A directory exists under this name, yet it is reported as a file that was not found.
    EXPECT_FALSE(m_db.OpenDatabase(folder, kPassword, FALSE));
    EXPECT_EQ(LastMessage(), "Datei '" + folder + "' konnte nicht gefunden werden!");
    EXPECT_FALSE(m_db.OpenDatabase(letter, kPassword, FALSE));
    EXPECT_EQ(LastMessage(),
              "Die Datei '" + letter + "' ist keine Datenbank dieses Programms (unbekanntes Datenbankformat)!");
    EXPECT_FALSE(m_db.OpenDatabase(inMissingFolder, kPassword, FALSE));
    EXPECT_EQ(LastMessage(), "Der Ordner der Datei '" + inMissingFolder + "' existiert nicht!");
    EXPECT_FALSE(m_db.CreateDatabase(inMissingFolder, kPassword));
    EXPECT_EQ(LastMessage(), "Der Ordner der Datei '" + inMissingFolder + "' existiert nicht!");

    // The fourth argument opens for reading only. The open succeeds, and the refusal comes with
    // the first write.
    ASSERT_TRUE(m_db.OpenDatabase(m_path, kPassword, FALSE, TRUE));
    EXPECT_TRUE(m_db.IsReadOnly());
    EXPECT_FALSE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Neu'"));
    EXPECT_EQ(LastMessage(), "Die Datenbank ist schreibgeschützt: Änderungen können nicht gespeichert werden!\nHeben "
                             "Sie den Schreibschutz der Datei auf und öffnen Sie sie erneut.");
    m_db.Close();
    // Reopening without the argument must clear the flag again, as the same object is used for
    // both.
    ASSERT_TRUE(m_db.OpenDatabase(m_path, kPassword, FALSE));
    EXPECT_FALSE(m_db.IsReadOnly());
}

// A walk keeps one read of the file for as long as its command runs; once
// the program is back in its message loop another workstation can write,
// and the walk goes on with what it wrote.
TEST_F(DBDatabaseTest, AnotherWorkstationWritesOnceTheProgramIsBackInItsLoop)
{
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenTable, "Dienstnehmer");
    rs.SetCurrentIndex("SORT_Dienstnehmer");
    // Selecting the index puts the walk on its first row, Huber, so one step leads to Muster.
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Muster");
    // Stands for the return to the message loop and releases the read that the walk holds. Without
    // it the other connection's write below would meet that read.
    CMessageQueue::Get().Pump();

    CDBDatabase other;
    ASSERT_TRUE(other.OpenDatabase(m_path, kPassword, FALSE));
    // 'Österle' still sorts after 'Muster', so the next step of the walk lands on the changed row
    // and must show the new name.
    ASSERT_TRUE(other.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Österle' WHERE Nr = 3"));
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Österle");
    EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
}

TEST_F(DBDatabaseTest, ExclusiveOpenKeepsOthersOut)
{
    m_db.Close();
    // The third argument asks for exclusive use. The fixture's shared connection was closed first.
    ASSERT_TRUE(m_db.OpenDatabase(m_path, kPassword, TRUE));
    CDBDatabase other;
    // The second connection is refused even though it lives in the same process. It can open the
    // file as soon as the exclusive one is closed.
    EXPECT_FALSE(other.OpenDatabase(m_path, kPassword, FALSE));
    EXPECT_EQ(LastMessage(),
              "Datei '" + m_path +
                  "' konnte nicht geöffnet werden, da sie bereits auf einem anderen Rechner verwendet wird!");
    m_db.Close();
    EXPECT_TRUE(other.OpenDatabase(m_path, kPassword, FALSE));
}

TEST_F(DBDatabaseTest, CompactKeepsEveryRowAndSurvivesAFailure)
{
    ASSERT_TRUE(m_db.BeginTrans());
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('N" + std::to_string(i) + "', " +
                                    std::to_string(1000 + i) + ")"));
    ASSERT_TRUE(m_db.CommitTrans());
    // The loop adds Nr 1000 to 1499. Deleting from 1100 on removes 400 of them and leaves 100,
    // with the three fixture rows 103. The space of the deleted rows is what compaction can win
    // back.
    ASSERT_TRUE(m_db.ExecuteSQL("DELETE FROM Dienstnehmer WHERE Nr >= 1100"));
    Dao().CreateQueryDef("VAlle", "SELECT * FROM Dienstnehmer");
    m_db.Close();

    auto readFile = [this] {
        std::ifstream in(m_path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string before = readFile();
    // Makes Compact fail at its last moment, when the new file is written but has not yet replaced
    // the old one.
    DaoSetCompactBeforeReplace([] { throw CDaoException(3043, "Disk or network error."); });
    EXPECT_FALSE(CDBDatabase::Compact(m_path, kPassword));
    // The hook is global, so it has to be taken out before the successful Compact below and before
    // other tests run.
    DaoSetCompactBeforeReplace(nullptr);
    EXPECT_EQ(LastMessage(),
              "Fehler beim Lesen oder Schreiben der Datenbank-Datei (Datenträger- oder Netzwerkfehler)!");
    // After the failure the original must be the same byte for byte.
    EXPECT_EQ(readFile(), before);
    // One entry in the folder means that the failed run also removed its half-finished copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()),
                            std::filesystem::directory_iterator()),
              1);

    EXPECT_FALSE(CDBDatabase::Compact(m_path, "falsch"));
    EXPECT_EQ(LastMessage(), "Fehlerhaftes Kennwort beim Öffnen der Datenbank!");

    ASSERT_TRUE(CDBDatabase::Compact(m_path, kPassword));
    EXPECT_LT(readFile().size(), before.size());
    struct stat st {};
    ASSERT_EQ(::stat(m_path.c_str(), &st), 0);
    // The file was replaced by a new one, so the owner-only permissions have to be checked again.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(m_db.OpenDatabase(m_path, kPassword, FALSE));
    EXPECT_EQ(Count(), 103);
    // The saved query must have been carried over to the compacted file along with the rows.
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "VAlle");
    EXPECT_EQ(rs.GetRecordCount(), 103);
}

TEST_F(DBDatabaseTest, SavedQueryOnAnotherParameterisedSavedQuery)
{
    // Param0 belongs to the inner query and Param1 to the outer one. Opening VAussen needs both:
    // with 2 and 3 it gives Nr 2 to 3 in descending order, so Öller comes before Huber.
    Dao().CreateQueryDef("VInnen", "SELECT * FROM Dienstnehmer WHERE Nr >= Param0");
    Dao().CreateQueryDef("VAussen", "SELECT Name, Nr FROM VInnen WHERE Nr <= Param1 ORDER BY Nr DESC");
    CDaoRecordset rs(&m_db);
    // Parameters are set by their number, and before Open, since Open runs the query.
    rs.SetParamValue(0, CDaoValue(2));
    rs.SetParamValue(1, CDaoValue(3));
    rs.Open(dbOpenSnapshot, "VAussen");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Öller");
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Huber");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());

    // Statements use saved queries too; one without its parameters fails, as under Jet.
    long count = 0;
    // VAussen still needs its two parameters and the statement has no way to supply them, so it
    // fails with 3061. VOhneParameter below has none, and Nr > 1 matches two rows.
    EXPECT_FALSE(m_db.ExecuteSQLCount("UPDATE Dienstnehmer SET Name = Name & '+' WHERE Nr IN (SELECT Nr FROM VAussen)",
                                      count));
    EXPECT_NE(LastMessage().find("Fehler-Code=3061"), std::string::npos);
    Dao().CreateQueryDef("VOhneParameter", "SELECT Nr FROM Dienstnehmer WHERE Nr > 1");
    ASSERT_TRUE(m_db.ExecuteSQLCount(
        "UPDATE Dienstnehmer SET Name = Name & '+' WHERE Nr IN (SELECT Nr FROM VOhneParameter)", count));
    EXPECT_EQ(count, 2);
    // DATESERIAL accepts values outside the calendar: month 13 of 2024 is January 2025, and day 0
    // is the day before its first, 2024-12-31. One value for Param0 serves both halves of the
    // UNION.
    Dao().CreateQueryDef("VMonate", "SELECT DATESERIAL(YEAR(Param0), 1, 1) AS Monat FROM Dienstnehmer WHERE Nr = 1 "
                                    "UNION ALL SELECT DATESERIAL(YEAR(Param0), 13, 0) FROM Dienstnehmer WHERE Nr = 1");
    CDaoRecordset monate(&m_db);
    monate.SetParamValue(0, CDaoValue("2024-05-17"));
    monate.Open(dbOpenSnapshot, "VMonate");
    EXPECT_EQ(monate.GetFieldValue("Monat").AsText(), "2024-01-01");
    monate.MoveNext();
    EXPECT_EQ(monate.GetFieldValue("Monat").AsText(), "2024-12-31");
}

// TRUE is stored as Jet stores it (-1): "ausgereiht DESC" lists active rows
// before archived ones, in the sort index and in an ORDER BY alike.
TEST_F(DBDatabaseTest, ActiveRowsComeBeforeArchivedOnes)
{
    CDaoTableDef kassa(&m_db);
    kassa.Create("Kassa");
    kassa.CreateField(DaoField("KassaNr", dbLong, 0, dbAutoIncrField));
    kassa.CreateField(DaoField("Bezeichnung", dbText, 40));
    CDaoFieldInfo ausgereiht;
    ausgereiht.m_strName = "ausgereiht";
    ausgereiht.m_nType = dbBoolean;
    ausgereiht.m_bRequired = TRUE;
    kassa.CreateField(ausgereiht);
    kassa.Append();
    const CDBIndexDef sort = {"SORT_Kassa", "Kassa", "ausgereiht DESC, Bezeichnung", 0};
    ASSERT_TRUE(m_db.CreateIndex(sort));
    // The rows without a value for ausgereiht count as active. Altkasse becomes archived through
    // NOT, which has to give the same stored value as the literal TRUE, or it would not sort
    // together with BVAEB.
    for (const char* sql : {"INSERT INTO Kassa (Bezeichnung, ausgereiht) VALUES ('BVAEB', TRUE)",
                            "INSERT INTO Kassa (Bezeichnung, ausgereiht) VALUES ('ÖGK Wien', FALSE)",
                            "INSERT INTO Kassa (Bezeichnung) VALUES ('ÖGK Burgenland')",
                            "INSERT INTO Kassa (Bezeichnung) VALUES ('Altkasse')",
                            "UPDATE Kassa SET ausgereiht = NOT ausgereiht WHERE Bezeichnung = 'Altkasse'"})
        ASSERT_TRUE(m_db.ExecuteSQL(sql)) << sql;

    // FALSE is 0 and TRUE is -1, so descending order puts the active rows first. Within each group
    // Bezeichnung decides.
    const std::string expected = "ÖGK Burgenland,ÖGK Wien,Altkasse,BVAEB,";
    CDaoRecordset table(&m_db);
    table.Open(dbOpenTable, "Kassa");
    table.SetCurrentIndex("SORT_Kassa");
    std::string order;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext())
        order += table.GetFieldValue("Bezeichnung").AsText() + ",";
    EXPECT_EQ(order, expected);
    table.Close();

    // The saved-query form: archived rows only when the caller asks with TRUE.
    Dao().CreateQueryDef("VKassaStamm", "SELECT * FROM Kassa WHERE NOT ausgereiht OR Param0 = TRUE "
                                        "ORDER BY ausgereiht DESC, Bezeichnung");
    // 0 asks for the active rows, -1 is TRUE and brings the archived ones too.
    for (const long flag : {0L, -1L}) {
        CDaoRecordset rs(&m_db);
        rs.SetParamValue(0, CDaoValue(flag));
        rs.Open(dbOpenSnapshot, "VKassaStamm");
        order.clear();
        for (; !rs.IsEOF(); rs.MoveNext())
            order += rs.GetFieldValue("Bezeichnung").AsText() + ",";
        EXPECT_EQ(order, flag ? expected : "ÖGK Burgenland,ÖGK Wien,") << flag;
    }
}

TEST_F(DBDatabaseTest, TextComparesGermanAndWithoutCase)
{
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('oller', 4)"));
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Zauner', 5)"));
    ASSERT_TRUE(m_db.ExecuteSQL("INSERT INTO Dienstnehmer (Name, Nr) VALUES ('Ärger', 6)"));
    CDaoRecordset rs(&m_db);
    rs.Open(dbOpenSnapshot, "SELECT Name FROM Dienstnehmer ORDER BY Name");
    std::string order;
    for (; !rs.IsEOF(); rs.MoveNext())
        order += rs.GetFieldValue("Name").AsText() + ",";
    // An umlaut sorts with its base letter, so Ärger comes first and not after Zauner. Between
    // oller and Öller, which differ in the umlaut, the plain form goes first.
    EXPECT_EQ(order, "Ärger,Huber,Muster,oller,Öller,Zauner,");
    EXPECT_EQ(Count(" WHERE Name = 'MUSTER'"), 1);
    // Equality ignores case but not the umlaut: 'Oller' finds 'oller' and not 'Öller', although
    // the two are neighbours in the sort order.
    EXPECT_EQ(Count(" WHERE Name = 'Oller'"), 1);
}

TEST_F(DBDatabaseTest, FixedWidthTextFilesRoundTripWithoutPathsInSql)
{
    const CDBTextColumn columns[] = {{"Name", 10}, {"Nr", 4}};
    // A folder name that would end any SQL string it were put into.
    const std::string folder = m_folder.File("Ex'port]; x");
    std::filesystem::create_directories(folder);
    // Replies are queued before the call that shows the box, because the export runs through
    // without returning to the test.
    m_host.AnswerMessageBox(IDOK);
    ASSERT_TRUE(m_db.ExportToTextFile(nullptr, folder, "dn.txt", "SELECT Name, Nr FROM Dienstnehmer ORDER BY Nr",
                                      columns, 2));
    EXPECT_EQ(LastMessage(), "3 Datensätze erfolgreich exportiert ...");
    // Binary mode keeps the CR LF pairs and the single CP850 bytes visible to the comparison.
    std::ifstream in(folder + "/dn.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // CP850: Ö is 0x99; every line is 14 bytes plus CR LF.
    EXPECT_EQ(bytes, std::string("Muster    1   \r\nHuber     2   \r\n\x99ller     3   \r\n"));
    // The column description must not stay behind in the user's folder, neither after the export
    // nor after the import below.
    EXPECT_FALSE(std::filesystem::exists(folder + "/schema.ini"));

    // Import: the user first says No, then keeps the data after all.
    const char* const statements[] = {
        "UPDATE Dienstnehmer SET Name = 'x' WHERE Nr IN (SELECT Nr FROM ImportTabelle) AND Nr = 3"};
    m_host.ClearRecords();
    // The replies are used in order: No to carrying out the action, No to discarding the imported
    // data, and Yes when the first question comes again.
    m_host.AnswerMessageBox(IDNO);
    m_host.AnswerMessageBox(IDNO);
    m_host.AnswerMessageBox(IDYES);
    // The file's rows go to ImportTabelle, then the statements run and the counts fill the prompt.
    // Three rows are read and the statement touches Nr 3 alone, hence "3 gelesen, 1 geändert".
    ASSERT_TRUE(m_db.ImportFromTextFile(nullptr, "Dienstnehmer", folder, "dn.txt", columns, 2, statements, 1,
                                        "%ld gelesen, %ld geändert"));
    // Guards the indexing below. Four messages are the question, the check before discarding, the
    // question again and the success text.
    ASSERT_GE(m_host.Messages().size(), 4u);
    EXPECT_EQ(m_host.Messages()[0].text, "3 gelesen, 1 geändert\n\nWollen Sie die Aktion durchführen?");
    EXPECT_EQ(m_host.Messages()[1].text, "Sind Sie sicher, dass Sie die importierten Daten verwerfen wollen?");
    EXPECT_EQ(LastMessage(), "3 Datensätze erfolgreich importiert ...");
    CDaoRecordset rs(&m_db);
    // The file holds "3   ", yet the value is found as '3', so the padding does not get in the
    // way. The name shows that byte 0x99 was read back as Ö.
    rs.Open(dbOpenSnapshot, "SELECT * FROM ImportTabelle WHERE Nr = '3'");
    EXPECT_EQ(rs.GetFieldValue("Name").AsText(), "Öller");
    EXPECT_EQ(Count(" WHERE Name = 'x'"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder + "/schema.ini"));

    // An export without rows shows two messages, so the reason is the last but one. It returns
    // FALSE and leaves no empty file.
    EXPECT_FALSE(m_db.ExportToTextFile(nullptr, folder, "leer.txt", "SELECT Name, Nr FROM Dienstnehmer WHERE Nr > 99",
                                       columns, 2));
    EXPECT_EQ(m_host.Messages()[m_host.Messages().size() - 2].text,
              "Es sind keine Datensätze für den Export vorhanden!");
    EXPECT_EQ(LastMessage(), "Keine Datensätze exportiert ...");
    EXPECT_FALSE(std::filesystem::exists(folder + "/leer.txt"));
    EXPECT_FALSE(m_db.ExportToTextFile(nullptr, "", "a.txt", "Dienstnehmer", columns, 2));
    EXPECT_EQ(LastMessage(), "Es muss ein Pfadname angegeben werden!");
}

TEST_F(DBDatabaseTest, ChangesWhileAnotherWorkstationWritesAreRefusedAsLocked)
{
    CDBDatabase other;
    ASSERT_TRUE(other.OpenDatabase(m_path, kPassword, FALSE));
    ASSERT_TRUE(other.BeginTrans());
    // The uncommitted change keeps the write lock, so m_db is refused even for a different row, Nr
    // 2.
    ASSERT_TRUE(other.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Gesperrt' WHERE Nr = 1"));
    EXPECT_FALSE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Zweiter' WHERE Nr = 2"));
    // With no machine name to show, the text says 'unbekannt' in its place.
    EXPECT_EQ(LastMessage(), "Die Daten sind zur Zeit auf Rechner 'unbekannt' gesperrt!");
    // The commit releases the lock. The same statement then succeeds, and the changes of both
    // connections are present.
    ASSERT_TRUE(other.CommitTrans());
    EXPECT_TRUE(m_db.ExecuteSQL("UPDATE Dienstnehmer SET Name = 'Zweiter' WHERE Nr = 2"));
    EXPECT_EQ(Count(" WHERE Name IN ('Gesperrt', 'Zweiter')"), 2);
}

}  // namespace
