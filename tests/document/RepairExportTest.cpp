// Repair and the Access export on real files: a repair brings back the saved
// queries, relations and indexes of a file that lost them; the export writes
// the 30 tables for users with all rights or the export right only, refuses
// the database file itself and leaves nothing half-written.
#include "db/DBDatabase.h"
#include "document/AccessExport.h"
#include "document/DatabaseRepair.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Sorted because directory_iterator promises no order, while the tests compare whole lists or pick
// an entry by index.
std::vector<std::string> FolderEntries(const CTempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An aggregate without GROUP BY gives exactly one row, even for an empty table, so no check for
// the end is needed. The table name goes into the SQL unquoted.
long CountRows(CDaoDatabase& db, const std::string& table)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT count(*) AS n FROM " + table);
    return static_cast<long>(rs.GetFieldValue("n").AsInt64());
}

// Strips the extras from a good file, repairs it and compares its schema with that of the full
// template. There is no fixture here, so the test installs its own host and removes it at the end.
TEST(RepairTest, RepairBringsBackTheExtrasOfAFileThatLostThem)
{
    CHeadlessHost host;
    SetHost(&host);
    CTempFolder folder;
    const std::string path = folder.File("Firma.zirbo");
    CopyNewEmployerDatabase(path);
    {
        // The block ends the exclusive connection before the document opens the same file.
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, TRUE));
        ASSERT_TRUE(db.BeginTrans() && db.DropIndexes() && db.CommitTrans());
    }
    CTestDocumentFile doc(path);
    ASSERT_TRUE(doc.GetDBDatabase().OpenDatabase(path, kFixturePassword, FALSE));
    ASSERT_TRUE(RepairDatabase(doc));
    // The repair leaves the document closed, so the file is opened anew below to look at it.
    EXPECT_FALSE(doc.IsDatabaseOpen());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.TaskDialogs().empty());

    CDBDatabase repaired, fresh;
    ASSERT_TRUE(repaired.OpenDatabase(path, kFixturePassword, FALSE));
    ASSERT_TRUE(fresh.OpenDatabase(FullSchemaTemplatePath(), kFixturePassword, FALSE));
    EXPECT_EQ(DescribeSchemaSorted(fresh), DescribeSchemaSorted(repaired));
    // The repair leaves a second file beside the database, with the schema version in its name. As
    // '~' sorts after 'z', Firma.zirbo comes first and Firma.~215. second.
    const std::vector<std::string> entries = FolderEntries(folder);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(0u, entries[1].rfind("Firma.~215.", 0)) << entries[1];

    EXPECT_EQ(215, ReadVersion(path));
    CTestDocumentFile missing(folder.File("fehlt.zirbo"));
    EXPECT_FALSE(RepairDatabase(missing));
    // Exactly one message, because the successful repair above gave none.
    ASSERT_EQ(1u, host.Messages().size());
    EXPECT_EQ("Die Datei '" + folder.File("fehlt.zirbo") + "' existiert nicht!", host.Messages()[0].text);
    SetHost(nullptr);
}

// Keeps the database in the home folder of the application and the exports in a folder of their
// own, so that a listing of m_exports shows just what an export left there. The tests set the path
// of m_doc themselves, since it starts out empty.
class AccessExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = app.Home().File("Firma.zirbo");
        CopyNewEmployerDatabase(m_path);
        // Opened past CTestDocumentFile::OpenDatabase, so m_nOpened stays 0 until an export opens
        // the document itself.
        ASSERT_TRUE(m_doc.GetDBDatabase().OpenDatabase(m_path, kFixturePassword, FALSE));
        CDBDatabase& db = m_doc.GetDBDatabase();
        // The three users differ in Rechte: 0 (Anna) and 2 (Cilli) may export, 1 (Bert) may not.
        ASSERT_TRUE(
            db.ExecuteSQL("INSERT INTO Benutzer (BenutzerNr, Name, Admin, Rechte) VALUES (2, 'Anna', FALSE, 0)"));
        ASSERT_TRUE(
            db.ExecuteSQL("INSERT INTO Benutzer (BenutzerNr, Name, Admin, Rechte) VALUES (3, 'Bert', FALSE, 1)"));
        ASSERT_TRUE(
            db.ExecuteSQL("INSERT INTO Benutzer (BenutzerNr, Name, Admin, Rechte) VALUES (4, 'Cilli', FALSE, 2)"));
        app.Document().m_pDatabase = &db;
        ASSERT_TRUE(app.Start());
        m_export = m_exports.File("Export.mdb");
    }
    void TearDown() override
    {
        // The application stops before the database it points to is closed.
        app.Stop();
        m_doc.CloseDatabase();
    }

    // Loads the rights of the user without asking for a password.
    void LogIn(long userNr) { app.App().LoadUserRights(userNr); }

    CHeadlessDriver ui;
    CAppDriver app{ui};
    CTempFolder m_exports;
    std::string m_path;
    std::string m_export;
    CTestDocumentFile m_doc{""};
};

TEST_F(AccessExportTest, TheThirtyTablesAreWrittenForAllRightsAndTheExportRight)
{
    m_doc.SetDatabasePath(m_path);
    // Guards the fixed 30 in the pointer range below.
    ASSERT_EQ(30, g_nAccessExportTables);
    for (long user : {2L, 4L}) {
        SCOPED_TRACE(user);
        // Takes away the file of the previous user, so that each turn has to write its own. In the
        // first turn there is none, which fs::remove accepts.
        fs::remove(m_export);
        LogIn(user);
        ASSERT_TRUE(ExportToAccessFile(m_doc, m_export, nullptr, nullptr, kExportFormatJet4));
        // A database that was open before the export stays open.
        EXPECT_TRUE(m_doc.IsDatabaseOpen());
        EXPECT_EQ(std::vector<std::string>{"Export.mdb"}, FolderEntries(m_exports));
        EXPECT_EQ((fs::perms::owner_read | fs::perms::owner_write),
                  fs::status(m_export).permissions() & fs::perms::all);
        CDBDatabase exported;
        ASSERT_TRUE(exported.OpenDatabase(m_export, std::string(), FALSE));
        const std::vector<std::string> tables = UserTableNames(exported);
        // Compared as sets, since the order of the tables does not matter.
        EXPECT_EQ(std::set<std::string>(g_AccessExportTables, g_AccessExportTables + 30),
                  std::set<std::string>(tables.begin(), tables.end()));
        EXPECT_EQ(CountRows(m_doc.GetDBDatabase(), "Lohnart"), CountRows(exported, "Lohnart"));
        EXPECT_EQ(1, CountRows(exported, "Firma"));
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AccessExportTest, AUserWithRestrictedRightsGetsNoFileAndNoMessage)
{
    m_doc.SetDatabasePath(m_path);
    LogIn(3);
    EXPECT_FALSE(ExportToAccessFile(m_doc, m_export, nullptr, nullptr, kExportFormatJet3));
    EXPECT_TRUE(FolderEntries(m_exports).empty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(AccessExportTest, TheDatabaseFileItselfIsNeverTheTarget)
{
    m_doc.SetDatabasePath(m_path);
    LogIn(2);
    // FIRMA.mdb is refused beside Firma.zirbo although case and extension differ.
    EXPECT_FALSE(ExportToAccessFile(m_doc, app.Home().File("FIRMA.mdb"), nullptr, nullptr, kExportFormatJet3));
    ASSERT_EQ(1u, ui.Messages().size());
    EXPECT_EQ("Bitte verwenden Sie für den Dateiexport entweder einen anderen Dateinamen als für die Original-Datei "
              "oder speichern Sie die Export-Datei in einem anderen Verzeichnis!",
              ui.Messages()[0].text);
    EXPECT_FALSE(fs::exists(app.Home().File("FIRMA.mdb")));
    // The same name in another folder is allowed.
    EXPECT_TRUE(ExportToAccessFile(m_doc, m_exports.File("Firma.mdb"), nullptr, nullptr, kExportFormatJet3));
}

TEST_F(AccessExportTest, AFailedExportLeavesAnEarlierFileOfThatNameAsItWas)
{
    m_doc.SetDatabasePath(m_path);
    LogIn(2);
    {
        std::ofstream earlier(m_export);
        earlier << "frühere Ausgabe";
    }
    // Makes the export fail on a missing table; the message must name it.
    ASSERT_TRUE(m_doc.GetDBDatabase().ExecuteSQL("DROP TABLE Urlaub"));
    EXPECT_FALSE(ExportToAccessFile(m_doc, m_export, nullptr, nullptr, kExportFormatJet4));
    // The target must keep its old bytes, so the export may not write to it before it has
    // succeeded.
    EXPECT_EQ("frühere Ausgabe", ReadFileBytes(m_export));
    EXPECT_EQ(std::vector<std::string>{"Export.mdb"}, FolderEntries(m_exports));
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_NE(std::string::npos, ui.Messages().back().text.find("Urlaub")) << ui.Messages().back().text;
}

TEST_F(AccessExportTest, WithoutAnOpenDatabaseTheExportOpensItWithTheLoginAndClosesItAgain)
{
    m_doc.CloseDatabase();
    m_doc.SetDatabasePath(m_path);
    std::vector<std::string> logins;
    // Called from CTestDocumentFile::OpenDatabase after the version check. It loads the rights of
    // user 4 there, so the export runs with the export right.
    m_doc.m_login = [&](long, const char* user, const char* password) {
        logins.push_back(std::string(user) + "/" + password);
        LogIn(4);
        return TRUE;
    };
    ASSERT_TRUE(ExportToAccessFile(m_doc, m_export, "Cilli", "geheim", kExportFormatJet4));
    // A single entry shows that the login ran once and got the name and password unchanged.
    EXPECT_EQ(std::vector<std::string>{"Cilli/geheim"}, logins);
    EXPECT_FALSE(m_doc.IsDatabaseOpen());
    EXPECT_TRUE(fs::exists(m_export));
}

// A target the export cannot write is told with the name the user gave and
// the reason, never the hidden file the export is built in, and the log
// says the same; nothing is left beside the target.
TEST_F(AccessExportTest, ATargetThatCannotBeWrittenIsToldWithItsNameAndTheReason)
{
    m_doc.SetDatabasePath(m_path);
    LogIn(2);
    // This folder stays through all the cases, which is why it is the one entry expected after
    // each of them.
    fs::create_directory(m_exports.File("Ordner.mdb"));
    const std::string missing = m_exports.File("fehlt");
    // The kernel lets nobody create files in /proc, not even root, so the first case does not
    // depend on the user running the tests.
    const std::pair<std::string, std::string> cases[] = {
        {"/proc/out.mdb", "im Ordner '/proc' können keine Dateien angelegt werden"},
        {missing + "/Export.mdb", "der Ordner '" + missing + "' existiert nicht"},
        {m_exports.File("Ordner.mdb"), "an ihrer Stelle steht ein Ordner"},
    };
    for (const auto& [target, reason] : cases) {
        SCOPED_TRACE(target);
        ui.ClearMessages();
        EXPECT_FALSE(ExportToAccessFile(m_doc, target, nullptr, nullptr, kExportFormatJet3));
        const std::string message = "Die Export-Datei '" + target + "' kann nicht erstellt werden: " + reason + "!";
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, message);
        EXPECT_EQ(ui.Messages()[0].icon, UINT(MB_ICONERROR));
        EXPECT_NE(app.LogText().find("ExportToAccessFile Die Export-Datei '" + target +
                                     "' kann nicht erstellt werden: " + reason),
                  std::string::npos);
        EXPECT_EQ(FolderEntries(m_exports), std::vector<std::string>{"Ordner.mdb"});
    }
}

// An export copies a database that exists: without one it opens nothing,
// creates nothing and says why (the command line then ends with exit code 1).
TEST_F(AccessExportTest, WithoutAnExistingDatabaseNothingIsOpenedOrCreated)
{
    // SetUp left the database open, and an open one would not need to be opened from the path.
    m_doc.CloseDatabase();
    const std::string missing = app.Home().File("Fehlt.zirbo");
    const std::pair<std::string, std::string> cases[] = {
        {"", "Es ist keine Datenbank für den Export angegeben!\nNennen Sie die Datenbank auf der Kommandozeile vor "
             "/Export:."},
        {missing, "Die Datenbank '" + missing + "' für den Export existiert nicht!"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        ui.ClearMessages();
        m_doc.SetDatabasePath(path);
        EXPECT_FALSE(ExportToAccessFile(m_doc, m_export, "Cilli", "geheim", kExportFormatJet4));
        // Counts attempts as well as successes, so 0 means that the export gave up before trying
        // to open the file.
        EXPECT_EQ(m_doc.m_nOpened, 0);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0].text, message);
        EXPECT_EQ(ui.Messages()[0].icon, UINT(MB_ICONERROR));
        EXPECT_FALSE(fs::exists(missing));
        EXPECT_TRUE(FolderEntries(m_exports).empty());
    }
}

}  // namespace
