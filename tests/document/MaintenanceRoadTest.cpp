// The maintenance roads end to end on the program started headless with its
// real document: an older file is upgraded when it opens (after the offer of
// a backup), the menu's backup and restore give back the same database (also
// over three volumes of a removable medium), and the command line restores
// ("/R:") or exports ("/Export:" with a login) and ends with its exit code.
#include "db/DBData.h"
#include "db/DBDatabase.h"
#include "document/BackupRestore.h"
#include "document/ExportTaskDialog.h"
#include "tests/document/MainDocFixture.h"
#include "tests/document/OldDatabase.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "util/Files.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class MaintenanceRoadTest : public MainDocFixture {
protected:
    void SetUp() override
    {
        MainDocFixture::SetUp();
        SetBackupMediumForTest(CBackupMedium{});
    }
    void TearDown() override
    {
        SetBackupMediumForTest(std::nullopt);
        MainDocFixture::TearDown();
    }

    // Starts a program of its own with the arguments; the document it made.
    CMainDoc* StartWith(CAppDriver*& program, std::vector<std::string> arguments)
    {
        StopProgram();
        auto docTemplate = std::make_unique<CMainDocTemplate>();
        CMainDocTemplate* created = docTemplate.get();
        m_program = std::make_unique<CAppDriver>(ui, std::move(docTemplate));
        m_program->SetArguments(std::move(arguments));
        program = m_program.get();
        return program->Start() ? created->GetDocument() : nullptr;
    }

    CTempFolder m_files;
    std::unique_ptr<CAppDriver> m_program;
};

TEST_F(MaintenanceRoadTest, AnOlderFileIsUpgradedWhenItOpensAfterTheBackupItsUserAskedFor)
{
    const std::string path = CombinePath(Driver().DataFolder(), "Firma.zirbo");
    MakeOldDatabase(path, 214);
    const std::string archive = m_files.File("Vor dem Update.zirbobackup");
    ui.AnswerNextTaskDialog({6});
    ui.Host().AnswerFileDialog(archive);
    ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
    EXPECT_EQ(215, ReadVersion(path));
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_EQ(ui.Host().FileDialogs().back().title, "Sicherungsdatei auswählen");
    bool safetyCopy = false;
    for (const auto& entry : fs::directory_iterator(Driver().DataFolder()))
        safetyCopy = safetyCopy || entry.path().filename().string().rfind("Firma.~214.", 0) == 0;
    EXPECT_TRUE(safetyCopy);
    EXPECT_EQ(App().GetUserName(), "Administrator");
}

TEST_F(MaintenanceRoadTest, TheMenusBackupAndRestoreGiveBackTheSameDatabaseAlsoOverThreeVolumes)
{
    const std::string path = NewFile("Firma.zirbo");
    const std::string archive = m_files.File("Sicherung.zirbobackup");
    const auto whole = [&] {
        ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
        ui.Host().AnswerFileDialog(archive);
        ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
        Driver().SendCommand(ID_BACKUP_DATABASE);
    };
    whole();
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << "the backup opens the database again";
    // Without a configured backup file the prompt starts in the data folder.
    const std::string dataFolder = EnsureTrailingBackslash(Driver().DataFolder());
    EXPECT_EQ(EnsureTrailingBackslash(ui.Host().FileDialogs().back().initialFolder), dataFolder);
    const auto size = fs::file_size(archive);
    fs::remove(archive);

    SetBackupMediumForTest(CBackupMedium{TRUE, 1056 + (size - 1056) / 3 + 200});
    const std::string original = ReadFileBytes(path);
    whole();
    EXPECT_TRUE(fs::exists(m_files.File("Sicherung.z02")));
    ASSERT_TRUE(Doc().IsDatabaseOpen());

    // Restore under another name: the restored file is the one opened.
    const std::string restored = CombinePath(Driver().DataFolder(), "Zurückgeholt.zirbo");
    ui.Host().AnswerFileDialog(archive);
    ui.Host().AnswerFileDialog(restored);
    Driver().SendCommand(ID_RESTORE_DATABASE);
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    ASSERT_GE(ui.Host().FileDialogs().size(), 2u);
    EXPECT_EQ(EnsureTrailingBackslash(ui.Host().FileDialogs()[ui.Host().FileDialogs().size() - 2].initialFolder),
              dataFolder);
    EXPECT_EQ(Doc().GetDatabasePath(), restored);
    EXPECT_EQ(original, ReadFileBytes(restored));
    EXPECT_TRUE(Shown("Bitte Diskette 3 einlegen ..."));
}

// The prompts start in folders that exist: a configured backup file on a
// medium that is gone, or an archive made of a file whose folder is gone,
// start in the data folder, never in the folder the program was started from.
TEST_F(MaintenanceRoadTest, BackupAndRestorePromptsStartInAFolderThatExists)
{
    const std::string dataFolder = EnsureTrailingBackslash(Driver().DataFolder());
    const std::string settings = std::string(ZIRBO_REGISTRY_KEY) + "\\Settings";
    CRegistry::SetString(HKEY_CURRENT_USER, settings, "ConfiguredBackupFile", "/media/stick-weg/Firma.zirbobackup");
    CDBData* pSettings = CDBData::GetOrCreate(239, nullptr);
    ASSERT_TRUE(pSettings->LoadFromRegistry());
    CDBData::Release(pSettings);

    const std::string gone = m_files.File("Alter Ordner");
    fs::create_directories(gone);
    const std::string path = gone + "/Firma.zirbo";
    fs::copy_file(NewFile("Firma.zirbo"), path);
    const std::string archive = m_files.File("Sicherung.zirbobackup");
    ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
    ui.Host().AnswerFileDialog(archive);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    Driver().SendCommand(ID_BACKUP_DATABASE);
    ASSERT_TRUE(fs::exists(archive)) << Messages();
    EXPECT_EQ(EnsureTrailingBackslash(ui.Host().FileDialogs().back().initialFolder), dataFolder);
    Driver().SendCommand(ID_CLOSE_DATABASE);
    fs::remove_all(gone);

    ui.Host().AnswerFileDialog(archive);
    ui.Host().AnswerFileDialog(dataFolder + "Firma.zirbo");
    Driver().SendCommand(ID_RESTORE_DATABASE);
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    const auto& dialogs = ui.Host().FileDialogs();
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(EnsureTrailingBackslash(dialogs[dialogs.size() - 2].initialFolder), dataFolder);
    EXPECT_EQ(dialogs.back().title, "Datenbank wiederherstellen");
    EXPECT_EQ(EnsureTrailingBackslash(dialogs.back().initialFolder), dataFolder);
    EXPECT_EQ(dialogs.back().fileName, "Firma.zirbo");
}

TEST_F(MaintenanceRoadTest, AConfiguredBackupFileIsTakenWithoutAFileDialog)
{
    const std::string archive = m_files.File("Fix.zirbobackup");
    {
        std::ofstream earlier(archive);
        earlier << "alte Sicherung";
    }
    const std::string settings = std::string(ZIRBO_REGISTRY_KEY) + "\\Settings";
    CRegistry::SetString(HKEY_CURRENT_USER, settings, "UseConfiguredBackupFile", "J");
    CRegistry::SetString(HKEY_CURRENT_USER, settings, "ConfiguredBackupFile", archive);
    CDBData* pSettings = CDBData::GetOrCreate(239, nullptr);
    ASSERT_TRUE(pSettings->LoadFromRegistry());
    CDBData::Release(pSettings);
    App().LoadUserSettings();
    ASSERT_TRUE(App().IsUseConfiguredBackupFile());
    const std::string path = NewFile("Firma.zirbo");
    ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
    const std::string original = ReadFileBytes(path);

    // Only the overwrite of the configured file is asked.
    ui.AnswerNextMessageBox(IDYES);
    ui.AnswerNextTaskDialog({IDOK, IDC_EXPORT_ACTION_NONE, false});
    Driver().SendCommand(ID_BACKUP_DATABASE);
    EXPECT_TRUE(Shown("Die Datei '" + archive + "' existiert bereits!\nSoll Sie überschrieben werden?"));
    EXPECT_TRUE(ui.Host().FileDialogs().empty());
    EXPECT_NE("alte Sicherung", ReadFileBytes(archive));

    // The restore takes the configured file and asks only for the target.
    ui.Host().AnswerFileDialog(path);
    Driver().SendCommand(ID_RESTORE_DATABASE);
    ASSERT_EQ(1u, ui.Host().FileDialogs().size());
    EXPECT_EQ("Datenbank wiederherstellen", ui.Host().FileDialogs()[0].title);
    ASSERT_TRUE(Doc().IsDatabaseOpen()) << Messages();
    EXPECT_EQ(original, ReadFileBytes(path));
}

TEST_F(MaintenanceRoadTest, TheCommandLineRestoresTheBackupAndOpensIt)
{
    const std::string path = m_files.File("Firma.zirbo");
    CopyNewEmployerDatabase(path);
    {
        CTestDocumentFile file(path);
        ASSERT_TRUE(BackupDatabase(file, m_files.File("Sicherung.zirbobackup"), TRUE));
    }
    const std::string restored = m_files.File("Wieder.zirbo");
    ui.Host().AnswerFileDialog(restored);
    CAppDriver* program = nullptr;
    CMainDoc* doc = StartWith(program, {"/R:" + m_files.File("Sicherung")});
    ASSERT_NE(doc, nullptr) << Messages();
    program->Pump();
    ASSERT_TRUE(doc->IsDatabaseOpen()) << Messages();
    EXPECT_EQ(doc->GetDatabasePath(), restored);
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(restored));
    EXPECT_EQ(program->Stop(), 0);
}

// A wrong password ends the export with 1, a message naming user and file
// (not which of the two was wrong) and a line in the log; the password
// itself appears nowhere.
TEST_F(MaintenanceRoadTest, TheCommandLineExportEndsWithZeroOrWithOneForAWrongPassword)
{
    const std::string path = m_files.File("Firma.zirbo");
    CopyNewEmployerDatabase(path);
    AddAnna(path);
    struct Case {
        const char* password;
        int exitCode;
    };
    for (const Case& c : {Case{"anna", 0}, Case{"falsch", 1}}) {
        SCOPED_TRACE(c.password);
        const std::string target = m_files.File(std::string("Export-") + c.password + ".mdb");
        CAppDriver* program = nullptr;
        CMainDoc* doc =
            StartWith(program, {path, "/Export:" + target, "/Benutzer:Anna", std::string("/Kennwort:") + c.password});
        EXPECT_EQ(doc, nullptr) << "an export ends the program";
        const std::string log = program->LogText();
        EXPECT_EQ(program->Stop(), c.exitCode);
        EXPECT_EQ(c.exitCode == 0, fs::exists(target)) << Messages();
        const std::string refusal =
            "Die Anmeldung als Benutzer 'Anna' an der Datenbank '" + path +
            "' ist fehlgeschlagen: der Benutzer ist nicht bekannt oder das Kennwort ist falsch!";
        EXPECT_EQ(Shown(refusal), c.exitCode == 1) << Messages();
        EXPECT_EQ(log.find("Die Anmeldung als Benutzer 'Anna' an der Datenbank '" + path + "' wurde abgelehnt") !=
                      std::string::npos,
                  c.exitCode == 1)
            << log;
        EXPECT_EQ(log.find(std::string("Kennwort:") + c.password), std::string::npos);
        m_program.reset();
    }
}

}  // namespace
