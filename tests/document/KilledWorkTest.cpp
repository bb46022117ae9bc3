// Work on the database file killed at its worst moments (kill -9): the schema
// upgrade killed before any of its file replacements leaves a file that the
// next open brings to the complete current version and logs in to; a killed
// restore, compaction or new database leaves hidden files with payroll data,
// which the next open of their folder removes.
#include "db/DBDatabase.h"
#include "document/BackupRestore.h"
#include "document/NewDatabase.h"
#include "document/SchemaUpgrade.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/ui/HeadlessHost.h"
#include "tests/document/MainDocFixture.h"
#include "tests/document/OldDatabase.h"
#include "tests/support/SchemaFixture.h"
#include "util/Files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs work in a child process and waits for it; TRUE when the child was
// killed (by SIGKILL), FALSE when it ended by itself.
bool KilledInChild(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The hidden files in a folder (the temporary files of the program).
std::vector<std::string> HiddenFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.')
            names.push_back(entry.path().filename().string());
    return names;
}

// The upgrade from 213 killed right before its first, second, ... file
// replacement (the steps to 214 and 215, the dropping of the saved queries,
// relations and indexes before them), until a run is no longer killed. After
// each kill the program opens the file, with the question before an upgrade
// answered "Nein" where the file is still older: it is then at the current
// version with every saved query, relation and index, and the user is in.
class KilledUpgradeTest : public MainDocFixture {};

TEST_F(KilledUpgradeTest, AKillBeforeAnyReplacementLeavesAFileTheNextOpenCompletes)
{
    auto RemoveSafetyCopies = [this] {
        for (const auto& entry : fs::directory_iterator(Driver().DataFolder()))
            if (entry.path().extension() == ".bak")
                fs::remove(entry.path());
    };
    const std::string reference = NewFile("Referenz.zirbo");
    MakeOldDatabase(reference, 213);
    ui.AnswerNextTaskDialog({7});
    ASSERT_TRUE(Doc().OpenDatabase(reference)) << Messages();
    Doc().CloseDatabase();
    CDBDatabase complete;
    ASSERT_TRUE(complete.OpenDatabase(reference, kFixturePassword, FALSE));
    const std::string schema = DescribeSchemaSorted(complete);
    complete.Close();

    const std::string path = NewFile("Firma.zirbo");
    int kills = 0;
    for (int replacement = 1;; ++replacement) {
        SCOPED_TRACE("killed before replacement " + std::to_string(replacement));
        MakeOldDatabase(path, 213);
        // The safety copies of the runs before: the next one may start in the
        // same second and would find its name taken.
        RemoveSafetyCopies();
        const bool killed = KilledInChild([&] {
            int replaced = 0;
            DaoSetCompactBeforeReplace([&] {
                if (++replaced == replacement)
                    ::raise(SIGKILL);
            });
            ui.AnswerNextTaskDialog({7});
            Doc().OpenDatabase(path);
        });
        if (!killed)
            break;
        ++kills;
        RemoveSafetyCopies();
        if (ReadVersion(path) < 215)
            ui.AnswerNextTaskDialog({7});
        ASSERT_TRUE(Doc().OpenDatabase(path)) << Messages();
        EXPECT_EQ(App().GetUserName(), "Administrator");
        Doc().CloseDatabase();
        EXPECT_EQ(ReadVersion(path), 215);
        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        EXPECT_EQ(DescribeSchemaSorted(db), schema);
        db.Close();
        EXPECT_TRUE(HiddenFiles(Driver().DataFolder()).empty());
    }
    EXPECT_GE(kills, 3);
}

// A host that kills the process at the n-th look at the keyboard, which every
// step of a progress display takes (for the Escape key).
class KillingHost : public CHeadlessHost {
public:
    int killAt = 0;  // 0: never
    bool IsKeyDown(int vk) override
    {
        if (killAt > 0 && --killAt == 0)
            ::raise(SIGKILL);
        return CHeadlessHost::IsKeyDown(vk);
    }
};

class KilledWorkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetHost(&m_host);
        SetBackupMediumForTest(CBackupMedium{});
    }
    void TearDown() override
    {
        SetUpgradeStepObserver(nullptr);
        SetBackupMediumForTest(std::nullopt);
        SetHost(nullptr);
    }

    KillingHost m_host;
    CTempFolder m_folder;
};

TEST_F(KilledWorkTest, WhatAKilledRestoreCompactionOrNewDatabaseLeftGoesWithTheNextOpenOfTheFolder)
{
    struct Case {
        const char* name;
        const char* purpose;                              // of the hidden files the kill leaves
        std::function<void(const std::string&)> prepare;  // the database of the folder
        std::function<void(const std::string&)> work;     // killed in the child
    };
    const Case cases[] = {
        {"restore", ".restore-",
         [&](const std::string& path) {
             CopyNewEmployerDatabase(path);
             CTestDocumentFile doc(path);
             ASSERT_TRUE(BackupDatabase(doc, path + ".zirbobackup", TRUE));
         },
         [&](const std::string& path) {
             CTestDocumentFile doc(path);
             m_host.AnswerFileDialog(path);
             m_host.killAt = 40;  // while the archive is decoded
             RestoreDatabase(doc, path + ".zirbobackup");
         }},
        {"compaction of an upgrade step", ".compact-", [&](const std::string& path) { MakeOldDatabase(path, 214); },
         [&](const std::string& path) {
             // In the step's transaction, after its statement ran on the copy.
             SetUpgradeStepObserver([&](DWORD) { m_host.killAt = 1; });
             CTestDocumentFile doc(path);
             if (doc.GetDBDatabase().OpenDatabase(path, kFixturePassword, FALSE))
                 CheckDatabaseVersion(doc, FALSE, TRUE);
         }},
        {"new database", ".neu-", [&](const std::string& path) { CopyNewEmployerDatabase(path); },
         [&](const std::string& path) {
             m_host.killAt = 300;  // while its tables are made
             WriteNewDatabase(GetPathFolder(path) + "/Neu.zirbo", kFixturePassword);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_folder.Path() / c.name;
        fs::create_directory(folder);
        const std::string path = (folder / "Firma.zirbo").string();
        c.prepare(path);
        ASSERT_TRUE(KilledInChild([&] { c.work(path); }));
        const std::vector<std::string> left = HiddenFiles(folder);
        ASSERT_FALSE(left.empty());
        for (const std::string& name : left)
            EXPECT_NE(name.find(c.purpose), std::string::npos) << name;
        if (c.purpose != std::string(".restore-")) {
            // The engine's journal of the killed transaction lies beside.
            EXPECT_EQ(left.size(), 2u);
        }

        CDBDatabase db;
        ASSERT_TRUE(db.OpenDatabase(path, kFixturePassword, FALSE));
        db.Close();
        EXPECT_TRUE(HiddenFiles(folder).empty());
    }
}

}  // namespace
