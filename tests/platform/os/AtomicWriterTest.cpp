// The one atomic writer: a file written whole replaces its target only once
// complete, synced, renamed and with the folder synced after the rename; a
// writer abandoned or killed before its commit leaves the previous file, and
// the next writer in the folder removes what a killed one left. Over a link
// the file the link points to is replaced. The test watches the system calls
// through tests/support/FileCallRecorder.h.
#include "platform/os/AtomicWriter.h"
#include "tests/support/FileCallRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileContent(const std::string& path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(AtomicWriter, TheTargetStaysThePreviousFileUntilTheCommitAndIsThenTheNewOne)
{
    struct Case {
        const char* what;
        unsigned mode;
        bool commit;
        const char* content;
        unsigned modeAfter;
    };
    const Case cases[] = {
        {"committed, the owner's only", OS_MODE_OWNER_ONLY, true, "neu", 0600},
        {"committed, for others to read", 0644, true, "neu", 0644},
        {"abandoned", OS_MODE_OWNER_ONLY, false, "alt", 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTempFolder folder;
        const std::string path = folder.File("Bank.txt");
        std::ofstream(path) << "alt";
        ::chmod(path.c_str(), 0664);
        {
            COsAtomicWriter writer;
            ASSERT_TRUE(writer.Create(path, "export", c.mode));
            ASSERT_TRUE(writer.Write(std::string_view("neu")));
            EXPECT_EQ(FileContent(path), "alt");
            EXPECT_EQ(fs::path(writer.GetTemporaryPath()).parent_path(), folder.Path());
            EXPECT_EQ(fs::path(writer.GetTemporaryPath()).filename().string().rfind(".Bank.txt.export-", 0), 0u);
            EXPECT_EQ(ModeOf(writer.GetTemporaryPath()), c.mode);
            if (c.commit) {
                EXPECT_TRUE(writer.Commit());
            }
        }
        EXPECT_EQ(FileContent(path), c.content);
        EXPECT_EQ(ModeOf(path), c.modeAfter);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"Bank.txt"});
    }
}

// The new content is on the medium before it takes the name, and the name
// is on the medium before the commit counts.
TEST(AtomicWriter, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt)
{
    CTempFolder folder;
    const std::string path = folder.File("Bank.txt");
    const std::string resolved = fs::canonical(folder.Path()).string();
    std::string temporary;
    const std::vector<std::string> calls = RecordFileCalls([&] {
        COsAtomicWriter writer;
        ASSERT_TRUE(writer.Create(path, "export"));
        temporary = writer.GetTemporaryPath();
        ASSERT_TRUE(writer.Write(std::string_view("neu")) && writer.Commit());
    });
    const std::vector<std::string> expected = {"fsync file " + resolved + "/" + fs::path(temporary).filename().string(),
                                               "rename Bank.txt", "fsync folder " + resolved};
    EXPECT_EQ(calls, expected);
}

// A writer killed before its commit leaves the previous file whole beside its
// temporary; the next writer in the folder removes the temporary.
TEST(AtomicWriter, AKilledWriterLeavesThePreviousFileAndTheNextWriterRemovesItsTemporary)
{
    CTempFolder folder;
    const std::string path = folder.File("Bank.txt");
    std::ofstream(path) << "alt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        COsAtomicWriter writer;
        if (writer.Create(path, "export"))
            writer.Write(std::string_view("halb"));
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::vector<std::string> left = FolderEntries(folder.Path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(FileContent(path), "alt");

    COsAtomicWriter next;
    ASSERT_TRUE(next.Create(folder.File("Andere.txt"), "export"));
    EXPECT_EQ(next.GetRemovedLeftovers(), std::vector<std::string>{left[0]});
    ASSERT_TRUE(next.Commit());
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"Andere.txt", "Bank.txt"}));
    EXPECT_EQ(FileContent(path), "alt");
}

// Through a link the file it points to is replaced and the link stays; a
// device takes the bytes as they come.
TEST(AtomicWriter, AWriterOverALinkReplacesTheFileItPointsTo)
{
    CTempFolder folder;
    fs::create_directory(folder.Path() / "daten");
    const std::string file = folder.File("daten/Bank.txt");
    std::ofstream(file) << "alt";
    fs::create_symlink("daten/Bank.txt", folder.Path() / "Bank.txt");
    ASSERT_TRUE(OsWriteWholeFile(folder.File("Bank.txt"), "neu", "export"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "Bank.txt"));
    EXPECT_EQ(FileContent(file), "neu");
    EXPECT_EQ(FolderEntries(folder.Path() / "daten"), std::vector<std::string>{"Bank.txt"});

    COsAtomicWriter device;
    ASSERT_TRUE(device.Create("/dev/null", "export"));
    EXPECT_TRUE(device.GetTemporaryPath().empty());
    EXPECT_TRUE(device.Write(std::string_view("neu")) && device.Commit());
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A set commits together; a file an engine makes by the reserved name is
// committed as well, and discarded with what the engine kept beside it.
TEST(AtomicWriter, ASetCommitsTogetherAndAReservedNameServesAnEngine)
{
    CTempFolder folder;
    COsAtomicWriter first, second;
    ASSERT_TRUE(first.Create(folder.File("S.zirbobackup"), "backup") && first.Write(std::string_view("1")));
    ASSERT_TRUE(second.Create(folder.File("S.z01"), "backup") && second.Write(std::string_view("2")));
    EXPECT_EQ(OsCommitTogether({&first, &second}), 2u);
    EXPECT_EQ(FileContent(folder.File("S.zirbobackup")), "1");
    EXPECT_EQ(FileContent(folder.File("S.z01")), "2");

    for (const bool commit : {false, true}) {
        COsAtomicWriter database;
        ASSERT_TRUE(database.Reserve(folder.File("Firma.zirbo"), "neu"));
        EXPECT_FALSE(fs::exists(database.GetTemporaryPath()));
        std::ofstream(database.GetTemporaryPath()) << (commit ? "db" : "halb");
        if (commit) {
            EXPECT_TRUE(database.Commit());
        } else {
            std::ofstream(database.GetTemporaryPath() + "-journal") << "j";
        }
    }
    EXPECT_EQ(FileContent(folder.File("Firma.zirbo")), "db");
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"Firma.zirbo", "S.z01", "S.zirbobackup"}));
}

}  // namespace
