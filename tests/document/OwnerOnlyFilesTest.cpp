// Every file the document writes with payroll data in it is its owner's only
// (0600) under an ordinary umask, whatever the mode of the file it replaces
// or copies: the upgrade's safety copy and the upgraded file, a compacted
// file, a restored one with its archive, an Access export.
#include "db/DBDatabase.h"
#include "document/AccessExport.h"
#include "document/BackupRestore.h"
#include "document/SchemaUpgrade.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/AppDriver.h"
#include "tests/support/SchemaFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs each test under umask 022, where a file created with the usual 0666 ends up as 0644. A
// writer that does not restrict the mode itself is therefore noticed.
class OwnerOnlyFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The umask belongs to the whole process, so the old one is kept for TearDown to put back.
        m_saved = ::umask(022);
        ASSERT_TRUE(app.Start());
        SetBackupMediumForTest(CBackupMedium{});
    }
    void TearDown() override
    {
        SetBackupMediumForTest(std::nullopt);
        app.Stop();
        ::umask(m_saved);
    }

    // The files of the folder whose mode lets others in.
    std::vector<std::string> OpenToOthers() const
    {
        // One bit for group or others is enough: 0644 is listed, 0600 is not. Subfolders are not
        // searched.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            if ((entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared before app, which is constructed with a reference to it.
    CHeadlessDriver ui;
    CAppDriver app{ui};
    CTempFolder m_folder;
    mode_t m_saved = 0;
};

TEST_F(OwnerOnlyFilesTest, PayrollFilesAreTheirOwnersOnlyWhateverTheFileTheyReplace)
{
    const std::string path = m_folder.File("Firma.zirbo");
    const std::string archive = m_folder.File("Firma.zirbobackup");
    const std::string exported = m_folder.File("Export.mdb");
    struct Case {
        const char* name;
        std::function<void()> prepare;  // before the file is opened to others
        std::function<BOOL(CTestDocumentFile&)> work;
        std::vector<std::string> notWritten;  // open to others before, and not written
    };
    const Case cases[] = {
        {"upgrade with its safety copy",
         [&] { MakeOldDatabase(path, 214); },
         [&](CTestDocumentFile& doc) {
             // The file is at 214, so the check has the step to 215 to do.
             return doc.GetDBDatabase().OpenDatabase(path, kFixturePassword, FALSE) &&
                    CheckDatabaseVersion(doc, FALSE, TRUE);
         },
         {}},
        {"compaction",
         [&] { CopyNewEmployerDatabase(path); },
         [&](CTestDocumentFile&) { return CDBDatabase::Compact(path, kFixturePassword); },
         {}},
        {"restore onto the file",
         [&] {
             // The archive is not among the files opened to others below, so it keeps the mode
             // BackupDatabase gave it and is checked with that.
             CopyNewEmployerDatabase(path);
             CTestDocumentFile doc(path);
             ASSERT_TRUE(BackupDatabase(doc, archive, TRUE));
         },
         [&](CTestDocumentFile& doc) {
             // The answer has to be in place before RestoreDatabase asks for the target.
             ui.Host().AnswerFileDialog(path);
             return RestoreDatabase(doc, archive);
         },
         {}},
        {"export over an older export",
         [&] {
             CopyNewEmployerDatabase(path);
             std::ofstream(exported) << "frühere Ausgabe";
         },
         [&](CTestDocumentFile& doc) {
             if (!doc.GetDBDatabase().OpenDatabase(path, kFixturePassword, FALSE))
                 return FALSE;
             app.App().LoadUserRights(1);  // the administrator
             return ExportToAccessFile(doc, exported, nullptr, nullptr, kExportFormatJet4);
         },
         {"Firma.zirbo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder and the same file names; a leftover would count against the
        // next case.
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            fs::remove_all(entry.path());
        c.prepare();
        // Sets 0644 after prepare, so that the work meets a file others can read and cannot pass
        // by merely keeping the old mode.
        for (const std::string& file : {path, exported})
            if (fs::exists(file))
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
        {
            // The application borrows the database of doc, so the pointer is reset before doc goes
            // out of scope.
            CTestDocumentFile doc(path);
            app.Document().m_pDatabase = &doc.GetDBDatabase();
            EXPECT_TRUE(c.work(doc)) << (ui.Messages().empty() ? "" : ui.Messages().back().text);
            doc.CloseDatabase();
            app.Document().m_pDatabase = nullptr;
        }
        // In the export case Firma.zirbo is only read and must still be listed, which also shows
        // that the check does notice an open mode.
        EXPECT_EQ(OpenToOthers(), c.notWritten);
    }
}

}  // namespace
