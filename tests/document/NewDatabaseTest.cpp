// A new employer database: what the file holds, where it is written, and
// that a creation that fails leaves no file and no changed file behind.
#include "document/NewDatabase.h"

#include "values/DateTime.h"
#include "db/SchemaDefs.h"
#include "document/DefaultWageTypes.h"
#include "tests/document/DocumentTestDb.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::set<std::string> FolderContents(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class NewDatabaseTest : public DocumentDbTest {
protected:
    void ExpectCreationError(const std::string& path)
    {
        ASSERT_FALSE(m_host.Messages().empty());
        EXPECT_EQ(m_host.Messages().back().text, "Die Datenbank '" + path + "' konnte nicht erstellt werden!");
        EXPECT_EQ(m_host.Messages().back().icon, UINT(MB_ICONERROR));
    }
};

TEST_F(NewDatabaseTest, ANewFileHoldsTheWholeSchemaAtTheCurrentVersionAndOpensAgain)
{
    const std::string path = m_folder.File("Gasthof Alpenblick.zirbo");
    ASSERT_TRUE(WriteNewDatabase(path, kFixturePassword)) << Messages();
    EXPECT_TRUE(m_host.Messages().empty()) << Messages();
    EXPECT_EQ(FolderContents(m_folder.Path()), std::set<std::string>{"Gasthof Alpenblick.zirbo"});
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    Open(FullSchemaTemplatePath());
    const std::string registrySchema = DescribeSchema(m_db);
    m_db.Close();
    EXPECT_FALSE(m_db.OpenDatabase(path, "falsch", FALSE));
    m_host.ClearRecords();
    Open(path);
    EXPECT_EQ(DescribeSchema(m_db), registrySchema);

    EXPECT_EQ(1, Count("FROM Version"));
    EXPECT_EQ(1, Count("FROM Version WHERE Kennung = 'zirbo' AND Version = 215"));
    EXPECT_EQ(1, Count("FROM MultiUser WHERE DataCounter = 0"));
    // The seed rows of the schema.
    EXPECT_EQ(1, Count("FROM Benutzer WHERE Name = 'Administrator' AND Kennwort IS NULL AND Admin = TRUE"));
    EXPECT_EQ(9, Count("FROM Kassa"));
    EXPECT_EQ(23, Count("FROM FIBUKonto"));

    // The options as the options dialog resets them; the balance-sheet date
    // is the end of the year of creation.
    CDateTime today;
    today.SetNow();
    EXPECT_EQ(1, Count("FROM Optionen"));
    EXPECT_EQ(1, Count("FROM Optionen WHERE KScheinStichtag = 31 AND StichtagMeldung AND NOT ForceWith3Dec AND "
                       "Zinssatz = 400 AND Preview AND PrintAuszahlungsnachweisTyp = 1 AND ExportFIBUTyp = 1 AND "
                       "ExportKassaNr = 'ED' AND ExportSVProgTyp = 1 AND ExportSVProgDir = '/opt/GKKDFU' AND "
                       "ExportBankRulebook60 AND NOT ExportBankRulebook90 AND HinweisECard AND "
                       "Wertpapierdeckung IS NULL AND Bilanzstichtag = DATESERIAL(" +
                       std::to_string(today.m_nYear) + ", 12, 31)"));

    // The company is named after its file and starts in January of the
    // year of creation, so that no month of the year is closed; the
    // follow-up questions for converted data are settled.
    EXPECT_EQ(1, Count("FROM Firma"));
    EXPECT_EQ(1, Count("FROM Firma WHERE Bezeichnung = 'Gasthof Alpenblick' AND Monat = DATESERIAL(" +
                       std::to_string(today.m_nYear) +
                       ", 1, 1) AND Centausgleich = 0 AND FASEPAAktiv = 1 AND FAKontoUmstellungErfolgt = 5 AND "
                       "DNAdressumstellungErfolgt = 3 AND WFKorrekturErledigt AND NOT DBVerringert2023_2024"));

    // Every default wage type in table order, write-protected, linked to its
    // base wage type.
    std::vector<std::string> expected;
    for (int i = 0; i < g_nDefaultLohnart; ++i)
        expected.push_back(DefaultWageTypeText(g_DefaultLohnart[i]));
    EXPECT_EQ(LohnartRowTexts(m_db), expected);
    EXPECT_TRUE(m_host.Messages().empty()) << Messages();
}

TEST_F(NewDatabaseTest, AFolderThatDoesNotExistYetIsCreated)
{
    const std::string path = m_folder.File("Mandanten/2026/Tischlerei Huber.zirbo");
    ASSERT_TRUE(WriteNewDatabase(path, kFixturePassword)) << Messages();
    Open(path);
    EXPECT_EQ(1, Count("FROM Firma WHERE Bezeichnung = 'Tischlerei Huber'"));
}

TEST_F(NewDatabaseTest, AnExistingFileIsReplaced)
{
    const std::string path = m_folder.File("Firma.zirbo");
    std::ofstream(path) << "alte Datei";
    ASSERT_TRUE(WriteNewDatabase(path, kFixturePassword)) << Messages();
    Open(path);
    EXPECT_EQ(172, Count("FROM Lohnart"));
    EXPECT_EQ(FolderContents(m_folder.Path()), std::set<std::string>{"Firma.zirbo"});
}

// A creation fails half-way (a statement of the schema fails after the
// tables were made, or the last saved query of the schema) or at its
// very last step (the name is taken by a folder): the old file at the path
// stays as it was and no other file is left in the folder.
TEST_F(NewDatabaseTest, ACreationThatFailsLeavesNothingBehind)
{
    const CDBSchemaDefs builtIn = GetBuiltInSchemaDefs();
    std::vector<const char*> seeds(builtIn.pSeedStatements, builtIn.pSeedStatements + builtIn.nSeedStatements);
    seeds.push_back("INSERT INTO Kassa (KeineSolcheSpalte) VALUES (1)");
    std::vector<CDBQueryDef> queries(builtIn.pQueryDefs, builtIn.pQueryDefs + builtIn.nQueryDefs);
    queries.push_back({"VLohnartStamm", "SELECT * FROM Lohnart"});  // a name that exists
    CDBSchemaDefs badSeed = builtIn;
    badSeed.pSeedStatements = seeds.data();
    badSeed.nSeedStatements = static_cast<WORD>(seeds.size());
    CDBSchemaDefs badQuery = builtIn;
    badQuery.pQueryDefs = queries.data();
    badQuery.nQueryDefs = static_cast<WORD>(queries.size());

    struct Case {
        const char* name;
        CDBSchemaDefs defs;
        bool targetIsFolder;
    };
    const Case cases[] = {
        {"a seed statement fails", badSeed, false},
        {"a saved query fails", badQuery, false},
        {"the rename fails", builtIn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder folder;
        const std::string path = folder.File("Firma.zirbo");
        if (c.targetIsFolder) {
            fs::create_directory(path);
        } else {
            std::ofstream(path) << "alte Datei";
        }
        const std::set<std::string> before = FolderContents(folder.Path());
        InstallSchemaDefs(c.defs);
        m_host.ClearRecords();
        const BOOL written = WriteNewDatabase(path, kFixturePassword);
        InstallSchemaDefs(builtIn);
        EXPECT_FALSE(written);
        ExpectCreationError(path);
        EXPECT_EQ(FolderContents(folder.Path()), before);
        if (!c.targetIsFolder) {
            EXPECT_TRUE(ReadFile(path) == "alte Datei") << "the old file was changed";
        }
    }
}

TEST_F(NewDatabaseTest, AFolderThatCannotBeCreatedIsReported)
{
    std::ofstream(m_folder.File("Datei")) << "kein Ordner";
    const std::string path = m_folder.File("Datei/Firma.zirbo");
    EXPECT_FALSE(WriteNewDatabase(path, kFixturePassword));
    ExpectCreationError(path);
    EXPECT_EQ(FolderContents(m_folder.Path()), std::set<std::string>{"Datei"});
}

// After the file is written the document opens it (with the login); only a
// database that is open gets the advice to protect it with a password, and a
// cancelled login leaves the new file in place.
TEST_F(NewDatabaseTest, TheNewDatabaseIsOpenedAndThePasswordAdviceFollows)
{
    const std::string notice =
        "Um die Datenbank vor unberechtigtem Zugriff zu schützen, sollte ein Kennwort vergeben werden "
        "(-> Stammdaten - Benutzer)!";
    for (const BOOL opened : {TRUE, FALSE}) {
        SCOPED_TRACE(opened ? "opened" : "login cancelled");
        m_host.ClearRecords();
        const std::string path = m_folder.File(opened ? "a.zirbo" : "b.zirbo");
        int openCalls = 0;
        EXPECT_EQ(opened, CreateNewDatabase(path, kFixturePassword, [&] {
                      ++openCalls;
                      EXPECT_TRUE(fs::exists(path));
                      return opened;
                  }));
        EXPECT_EQ(openCalls, 1);
        EXPECT_TRUE(fs::exists(path));
        if (opened) {
            ASSERT_EQ(m_host.Messages().size(), 1u);
            EXPECT_EQ(m_host.Messages()[0].text, notice);
            EXPECT_EQ(m_host.Messages()[0].icon, UINT(MB_ICONINFORMATION));
        } else {
            EXPECT_TRUE(m_host.Messages().empty()) << Messages();
        }
    }

    // A file that cannot be written is never opened.
    std::ofstream(m_folder.File("Datei")) << "kein Ordner";
    m_host.ClearRecords();
    EXPECT_FALSE(CreateNewDatabase(m_folder.File("Datei/c.zirbo"), kFixturePassword, [] {
        ADD_FAILURE() << "opened a file that was not written";
        return TRUE;
    }));
    ExpectCreationError(m_folder.File("Datei/c.zirbo"));
}

TEST_F(NewDatabaseTest, NewEmployerFixtureCopiesAreSuchDatabases)
{
    const std::string path = m_folder.File("Kopie.zirbo");
    CopyNewEmployerDatabase(path);
    Open(path);
    EXPECT_EQ(1, Count("FROM Version WHERE Version = 215"));
    EXPECT_EQ(1, Count("FROM Firma WHERE Bezeichnung = 'Musterfirma'"));
    EXPECT_EQ(172, Count("FROM Lohnart WHERE Schreibschutz"));
    EXPECT_EQ(1, Count("FROM Optionen"));
    EXPECT_EQ(1, Count("FROM MultiUser"));
}

}  // namespace
