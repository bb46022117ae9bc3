// The version check and the schema upgrade on real files: the version rules,
// an upgrade from version 195 to the current schema with its safety copy, a
// step that fails half-way, the offer of a backup, and the statement table.
#include "db/DBData.h"
#include "db/DBDataList.h"
#include "values/DateTime.h"
#include "document/SchemaUpgrade.h"
#include "document/UpgradeStatements.h"
#include "platform/dao/DaoRecordset.h"
#include "tests/support/ScriptedHost.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

// The columns whose statements differ from the table registry that a new file
// is built from: step 197 adds an INT (a long) where the registry has a
// short, and steps 206 and 212 add columns that may be empty where the
// registry requires a value. An upgraded file has them as the statements say.
std::string AsTheStepsMakeThem(std::string schema)
{
    const std::pair<std::string, std::string> kDifferences[] = {
        {"  TageLSt26_9_OhnePauschale 3 0 0 0\n", "  TageLSt26_9_OhnePauschale 4 0 0 0\n"},
        {"  PVEntfallDNA 1 0 1 0\n", "  PVEntfallDNA 1 0 0 0\n"},
        {"  ZuschussKB 1 0 1 0\n", "  ZuschussKB 1 0 0 0\n"},
        {"  ZuschussKBAnzahl 4 0 1 0\n", "  ZuschussKBAnzahl 4 0 0 0\n"},
    };
    for (const auto& [registry, statement] : kDifferences) {
        for (std::size_t at = schema.find(registry); at != std::string::npos; at = schema.find(registry, at))
            schema.replace(at, registry.size(), statement);
    }
    return schema;
}

class SchemaUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetHost(&m_host);
        m_path = m_folder.File("Firma.zirbo");
    }
    void TearDown() override
    {
        SetUpgradeStepObserver(nullptr);
        while (CDBData* p = GetDBDataList().GetHead())
            delete p;
        SetHost(nullptr);
    }

    // Opens the file as the document does and runs the check.
    BOOL Check(CTestDocumentFile& doc, BOOL force = FALSE, BOOL noQuestion = TRUE)
    {
        if (!doc.GetDBDatabase().OpenDatabase(doc.GetDatabasePath(), kFixturePassword, FALSE))
            return FALSE;
        return CheckDatabaseVersion(doc, force, noQuestion);
    }

    void Sql(const std::string& sql)
    {
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(m_path, kFixturePassword, FALSE));
        ASSERT_TRUE(db.ExecuteSQL(sql)) << sql;
    }

    std::vector<std::string> SafetyCopies() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            if (entry.path().extension() == ".bak")
                names.push_back(entry.path().filename().string());
        return names;
    }

    std::string LastMessage() const { return m_host.Messages().empty() ? "" : m_host.Messages().back().text; }

    CScriptedHost m_host;
    CTempFolder m_folder;
    std::string m_path;
};

TEST_F(SchemaUpgradeTest, TheStatementTableHoldsTheStepsFrom196On)
{
    EXPECT_EQ(99, g_nUpgradeStatements);
    const std::pair<DWORD, UINT> counts[] = {{196, 4}, {197, 1},  {198, 4},  {199, 1},  {200, 11}, {201, 0}, {202, 12},
                                             {203, 2}, {204, 0},  {205, 3},  {206, 11}, {207, 6},  {208, 2}, {209, 1},
                                             {210, 1}, {211, 15}, {212, 20}, {213, 0},  {214, 4},  {215, 1}};
    for (const auto& [version, expected] : counts) {
        UINT count = 0;
        const CUpgradeStatement* first = FindUpgradeStatements(version, count);
        EXPECT_EQ(expected, count) << version;
        for (UINT i = 0; i < count; ++i)
            EXPECT_EQ(i + 1, first[i].nPosition) << version;
    }
}

TEST_F(SchemaUpgradeTest, TheSafetyCopyIsNamedAfterTheOldVersionAndTheTime)
{
    EXPECT_EQ("/daten/Firma.~195.20260113104512.bak",
              MakeSafetyCopyName("/daten/Firma.zirbo", 195, CDateTime(2026, 1, 13, 10, 45, 12)));
    EXPECT_EQ("/home/x.y/Firma.~208.20261201080905.bak",
              MakeSafetyCopyName("/home/x.y/Firma", 208, CDateTime(2026, 12, 1, 8, 9, 5)));
}

// What each kind of file meets at the check: refused with its message, used
// as it is, or upgraded to the current version (195 has a test of its own).
TEST_F(SchemaUpgradeTest, VersionRules)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        BOOL accepted;
        long versionAfter;
        const char* message;  // part of the error shown, "" for none
    };
    auto version = [](DWORD v) { return [v](const std::string& p) { MakeOldDatabase(p, v); }; };
    auto fixtureWith = [this](const std::string& sql) {
        return [this, sql](const std::string& p) {
            CopyNewEmployerDatabase(p);
            if (!sql.empty())
                Sql(sql);
        };
    };
    const Case cases[] = {
        {"no version table", fixtureWith("DROP TABLE Version"), FALSE, -1, "ist keine 'zirbo' - Datenbank!"},
        {"empty version table", fixtureWith("DELETE FROM Version"), FALSE, -1, "ist keine 'zirbo' - Datenbank!"},
        {"foreign word", fixtureWith("UPDATE Version SET Kennung = 'Fremd'"), FALSE, 215, "keine 'zirbo' - Datenbank"},
        {"version 0", fixtureWith("UPDATE Version SET Version = 0"), FALSE, 0,
         "mit einer Version (0) von 'zirbo' erstellt, von der nicht auf die aktuelle Version (215)"},
        {"47", fixtureWith("UPDATE Version SET Version = 47"), FALSE, 47, "mit einer Version (47) von 'zirbo'"},
        {"48", fixtureWith("UPDATE Version SET Version = 48"), FALSE, 48,
         "älteren Version (48) von 'zirbo' erstellt. Datenbanken vor Version 195 können von diesem Programm "
         "nicht konvertiert werden!"},
        {"194", fixtureWith("UPDATE Version SET Version = 194"), FALSE, 194, "älteren Version (194)"},
        {"196", version(196), TRUE, 215, ""},
        {"214", version(214), TRUE, 215, ""},
        {"215", fixtureWith(""), TRUE, 215, ""},
        {"older product word", fixtureWith("UPDATE Version SET Kennung = 'QDLohn'"), TRUE, 215, ""},
        {"216", fixtureWith("UPDATE Version SET Version = 216"), FALSE, 216,
         "mit einer neueren Version (216) von 'zirbo' erstellt und kann nicht mit dieser Version (215)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_host.ClearRecords();
        c.make(m_path);
        const std::string before = ReadFileBytes(m_path);
        CTestDocumentFile doc(m_path);
        EXPECT_EQ(c.accepted, Check(doc));
        if (c.accepted) {
            EXPECT_TRUE(doc.GetDBDatabase().IsOpen());
        }
        doc.GetDBDatabase().Close();
        if (c.versionAfter >= 0) {
            EXPECT_EQ(c.versionAfter, ReadVersion(m_path));
        }
        if (*c.message) {
            ASSERT_EQ(1u, m_host.Messages().size());
            EXPECT_NE(std::string::npos, LastMessage().find(c.message)) << LastMessage();
            EXPECT_EQ(MB_ICONERROR, m_host.Messages().back().icon);
        } else {
            EXPECT_TRUE(m_host.Messages().empty()) << LastMessage();
        }
        if (!c.accepted || std::string(c.name) == "215" || std::string(c.name) == "older product word") {
            EXPECT_EQ(before, ReadFileBytes(m_path)) << "a file that is not upgraded stays as it was";
            EXPECT_TRUE(SafetyCopies().empty());
        }
        EXPECT_TRUE(m_host.TaskDialogs().empty());
    }
}

TEST_F(SchemaUpgradeTest, AFileOfVersion195BecomesAFileOfTheCurrentSchemaWithItsSafetyCopyBeside)
{
    MakeOldDatabase(m_path, 195);
    // A payroll record and a standard wage type of the wage type 130 that
    // version 214 renames and replaces, and an employment for version 207.
    {
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(m_path, kFixturePassword, FALSE));
        InsertRow(db, "Abrechnung", {{"AbrechnungNr", "7"}});
        InsertRow(db, "AutoLohnart",
                  {{"DienstnehmerNr", "1"}, {"LohnartNr", "(SELECT LohnartNr FROM Lohnart WHERE Nr = '130')"}});
        InsertRow(db, "EinAustritt", {{"EinAustrittNr", "3"}, {"LetzterArbeitstag", "#3/31/2024#"}});
    }
    const std::string old = ReadFileBytes(m_path);
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(Check(doc));
    doc.GetDBDatabase().Close();

    const std::vector<std::string> copies = SafetyCopies();
    ASSERT_EQ(1u, copies.size());
    EXPECT_TRUE(std::regex_match(copies[0], std::regex(R"(Firma\.~195\.20\d{12}\.bak)"))) << copies[0];
    EXPECT_EQ(old, ReadFileBytes(m_folder.File(copies[0])));
    EXPECT_EQ((fs::perms::owner_read | fs::perms::owner_write),
              fs::status(m_folder.File(copies[0])).permissions() & fs::perms::all);

    CDBDatabase upgraded, fresh;
    ASSERT_TRUE(upgraded.OpenDatabase(m_path, kFixturePassword, FALSE));
    ASSERT_TRUE(fresh.OpenDatabase(FullSchemaTemplatePath(), kFixturePassword, FALSE));
    EXPECT_EQ(AsTheStepsMakeThem(DescribeSchemaSorted(fresh)), DescribeSchemaSorted(upgraded));

    // The data of the steps: the partner table has a row per payroll record,
    // the new wage types are there and the version row says 215.
    CDaoRecordset rs(&upgraded);
    rs.Open(dbOpenSnapshot,
            "SELECT (SELECT count(*) FROM Lohnart WHERE Nr IN ('595', '596', '690', '691', '692', '693', '694', "
            "'695', '580', '133', '134', '136') AND Schreibschutz) AS added, "
            "(SELECT count(*) FROM Lohnart WHERE Nr IN ('1301', '1311', '1321')) AS kept, "
            "(SELECT Version FROM Version) AS version");
    EXPECT_EQ(12, rs.GetFieldValue("added").AsInt64());
    EXPECT_EQ(3, rs.GetFieldValue("kept").AsInt64());
    EXPECT_EQ(215, rs.GetFieldValue("version").AsInt64());
    rs.Close();
    // The partner row of the payroll record, the standard wage type on the
    // new 130, the employment's flag of a last working day.
    rs.Open(dbOpenSnapshot,
            "SELECT (SELECT count(*) FROM AbrechnungEx WHERE AbrechnungNr = 7 AND BMGLLSt26_9 = 0) AS partner, "
            "(SELECT Lohnart.Nr FROM AutoLohnart INNER JOIN Lohnart ON AutoLohnart.LohnartNr = Lohnart.LohnartNr) "
            "AS standard, (SELECT AEKrankGAktiviert FROM EinAustritt WHERE EinAustrittNr = 3) AS krank");
    EXPECT_EQ(1, rs.GetFieldValue("partner").AsInt64());
    EXPECT_EQ("130", rs.GetFieldValue("standard").AsText());
    EXPECT_NE(0, rs.GetFieldValue("krank").AsInt64());
    rs.Close();
    // The employee columns that version 200 drops are gone.
    EXPECT_EQ(std::string::npos, DescribeSchema(upgraded).find("  Turnus "));
}

TEST_F(SchemaUpgradeTest, AStepThatFailsHalfWayLeavesTheFileAtThePreviousVersionByteForByte)
{
    // A column that the sixth statement of the step to 200 adds already
    // exists: the first five statements run, the sixth fails.
    MakeOldDatabase(m_path, 195);
    Sql("ALTER TABLE EinAustritt ADD COLUMN KrankGZeitlohn BIT");
    std::string before200;
    SetUpgradeStepObserver([&](DWORD target) {
        if (target == 200)
            before200 = ReadFileBytes(m_path);
    });
    CTestDocumentFile doc(m_path);
    EXPECT_FALSE(Check(doc));
    EXPECT_FALSE(doc.GetDBDatabase().IsOpen());
    ASSERT_FALSE(before200.empty());
    EXPECT_EQ(before200, ReadFileBytes(m_path));
    EXPECT_EQ(199, ReadVersion(m_path));
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_NE(std::string::npos, LastMessage().find("KrankGZeitlohn")) << LastMessage();
    for (const auto& entry : fs::directory_iterator(m_folder.Path()))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("compact")) << entry.path();

    // Without the obstacle the next open goes on from 199.
    Sql("ALTER TABLE EinAustritt DROP COLUMN KrankGZeitlohn");
    std::vector<DWORD> steps;
    SetUpgradeStepObserver([&](DWORD target) { steps.push_back(target); });
    CTestDocumentFile again(m_path);
    EXPECT_TRUE(Check(again));
    again.GetDBDatabase().Close();
    EXPECT_EQ(215, ReadVersion(m_path));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(200u, steps.front());
    EXPECT_EQ(16u, steps.size());
}

TEST_F(SchemaUpgradeTest, TheBackupOfferComesBeforeAnUpgradeAndItsCancelLeavesTheFileUntouched)
{
    MakeOldDatabase(m_path, 214);
    const std::string old = ReadFileBytes(m_path);
    {
        CTestDocumentFile doc(m_path);
        m_host.AnswerTaskDialog({IDCANCEL});
        EXPECT_FALSE(Check(doc, FALSE, FALSE));
        doc.GetDBDatabase().Close();
    }
    ASSERT_EQ(1u, m_host.TaskDialogs().size());
    const TaskDialogDesc& offer = m_host.TaskDialogs()[0].request;
    EXPECT_EQ("Datenbankaktualisierung für zirbo erforderlich", offer.windowTitle);
    EXPECT_EQ("Die Datenbank 'Firma.zirbo' wurde mit einer früheren Version von zirbo erstellt.",
              offer.mainInstruction);
    EXPECT_NE(std::string::npos, offer.content.find("früheren Version (214) von zirbo erstellt. Sie sollten eine "
                                                    "Datensicherung erstellen, bevor Sie die Datenbank auf die "
                                                    "aktuelle Version (215) konvertieren."));
    ASSERT_EQ(3u, offer.buttons.size());
    EXPECT_EQ(6, offer.defaultButton);
    EXPECT_TRUE(offer.commandLinks);
    EXPECT_EQ(old, ReadFileBytes(m_path));
    EXPECT_TRUE(SafetyCopies().empty());

    // "Nein": the upgrade runs without a backup.
    CTestDocumentFile doc(m_path);
    m_host.AnswerTaskDialog({7});
    EXPECT_TRUE(Check(doc, FALSE, FALSE));
    doc.GetDBDatabase().Close();
    EXPECT_EQ(215, ReadVersion(m_path));
}

TEST_F(SchemaUpgradeTest, ForceRebuildsTheExtrasOfACurrentFileWithoutAStep)
{
    CopyNewEmployerDatabase(m_path);
    std::vector<DWORD> steps;
    SetUpgradeStepObserver([&](DWORD target) { steps.push_back(target); });
    CTestDocumentFile doc(m_path);
    ASSERT_TRUE(Check(doc, TRUE, FALSE));
    EXPECT_TRUE(m_host.TaskDialogs().empty());
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(1u, SafetyCopies().size());
    EXPECT_EQ(0u, SafetyCopies()[0].rfind("Firma.~215.", 0));
    CDBDatabase fresh;
    ASSERT_TRUE(fresh.OpenDatabase(FullSchemaTemplatePath(), kFixturePassword, FALSE));
    EXPECT_EQ(DescribeSchemaSorted(fresh), DescribeSchemaSorted(doc.GetDBDatabase()));
}

}  // namespace
