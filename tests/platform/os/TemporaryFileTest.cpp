// The hidden files built beside a file before they replace it: created for
// their owner only, and the leftovers of a killed process (with the journal
// beside them) removed while those of running processes, of other computers
// and every other file stay.
#include "platform/os/TemporaryFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

TEST(TemporaryFile, ANewTemporaryIsHiddenBesideItsFileAndForItsOwnerOnly)
{
    CTempFolder folder;
    const mode_t saved = ::umask(0);
    std::string temporary;
    const int fd = OsCreateTemporary(folder.File("Firma.zirbo"), "neu", temporary);
    ::umask(saved);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(std::filesystem::path(temporary).parent_path(), folder.Path());
    EXPECT_EQ(NameOf(temporary).rfind(".Firma.zirbo.neu-" + std::to_string(::getpid()) + ".", 0), 0u) << temporary;
    struct stat st {};
    ASSERT_EQ(::stat(temporary.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(OsTemporaryName(folder.File("Firma.zirbo"), "neu"), temporary);
    // The running process's own file is no leftover.
    EXPECT_FALSE(OsIsStaleTemporary(NameOf(temporary)));
}

TEST(TemporaryFile, OnlyTheLeftoversOfEndedProcessesOfThisComputerAreRemoved)
{
    CTempFolder folder;
    const std::string path = folder.File("Firma.zirbo");
    // A process that dies with its file and the engine's journal beside it.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string temporary;
        const int fd = OsCreateTemporary(path, "compact", temporary);
        std::ofstream(temporary + "-journal") << "j";
        const char done = fd >= 0 ? 'x' : '-';
        if (::write(pipeEnds[1], &done, 1) != 1)
            _exit(1);
        ::pause();
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(::read(pipeEnds[0], &done, 1), 1);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(done, 'x');
    std::vector<std::string> dead = Entries(folder.Path());
    ASSERT_EQ(dead.size(), 2u);
    EXPECT_TRUE(OsIsStaleTemporary(dead[0])) << dead[0];
    EXPECT_TRUE(OsIsStaleTemporary(dead[1])) << dead[1];
    // A file of an earlier process whose id this one got again.
    std::string reused = NameOf(OsTemporaryName(path, "neu"));
    const std::size_t startAt = reused.find('.', reused.find("neu-")) + 1;
    reused.replace(startAt, reused.find('@') - startAt, "1");
    std::ofstream(folder.File(reused)) << "x";
    EXPECT_TRUE(OsIsStaleTemporary(reused)) << reused;

    // What stays: the file, its own journal, a file of this running process
    // and its journal, one of another computer, and names that only look alike.
    std::string mine;
    ::close(OsCreateTemporary(path, "restore", mine));
    std::string other = NameOf(OsTemporaryName(path, "backup"));
    const std::size_t at = other.rfind('@');
    other = other.substr(0, at + 1) + "anderer-rechner" + other.substr(other.rfind('-'));
    std::string noPurpose = NameOf(mine);
    noPurpose.replace(noPurpose.find(".restore-"), 9, ".-");
    const std::vector<std::string> kept = {
        "Firma.zirbo",
        "Firma.zirbo-journal",
        NameOf(mine),
        NameOf(mine) + "-journal",
        other,
        noPurpose,
        ".Firma.zirbo.neu-99999999.1@" + other.substr(at + 1, other.rfind('-') - at - 1) + "-abc",  // short random
        ".Firma.zirbo.compact-Lauft1",
        ".profile",
    };
    for (const std::string& name : kept)
        std::ofstream(folder.File(name)) << "x";
    for (const std::string& name : kept)
        EXPECT_FALSE(OsIsStaleTemporary(name)) << name;

    OsRemoveStaleTemporaries(folder.Path().string());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder.Path()), expected);
}

std::string Content(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A set of files renamed together: a process that dies once its list of
// renames holds has the set finished by the next cleaning, one that dies
// before leaves the old set; a list naming what is not its writer's own
// temporaries moves nothing.
TEST(TemporaryFile, ASetRenamedTogetherIsAllOldOrAllNewAfterAKill)
{
    enum Ending { ListHolds, ListDrafted, ListOfAStranger };
    for (Ending ending : {ListHolds, ListDrafted, ListOfAStranger}) {
        SCOPED_TRACE(static_cast<int>(ending));
        CTempFolder folder;
        const std::vector<std::string> finals = {folder.File("S.zirbobackup"), folder.File("S.z01")};
        for (const std::string& path : finals)
            std::ofstream(path) << "alt";
        std::ofstream(folder.File("Fremd.zirbo")) << "fremd";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string list;
            for (const std::string& path : finals) {
                std::string temporary;
                ::close(OsCreateTemporary(path, "backup", temporary));
                std::ofstream(temporary) << "neu";
                list += NameOf(temporary) + "\t" + NameOf(path) + "\n";
            }
            if (ending == ListOfAStranger)
                list = "Fremd.zirbo\tS.zirbobackup\n../S.z01\tS.z01\n";
            std::ofstream(OsTemporaryName(finals[0], ending == ListDrafted ? "liste" : "umbenennen")) << list;
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        OsRemoveStaleTemporaries(folder.Path().string());
        const std::string expected = ending == ListHolds ? "neu" : "alt";
        for (const std::string& path : finals)
            EXPECT_EQ(Content(path), expected) << path;
        EXPECT_EQ(Content(folder.File("Fremd.zirbo")), "fremd");
        EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"Fremd.zirbo", "S.z01", "S.zirbobackup"}));
    }

    // Done by a running process: every file takes its name, the list is gone.
    CTempFolder folder;
    std::vector<OsRenamePair> moves;
    for (const char* name : {"T.zirbobackup", "T.z01", "T.z02"}) {
        std::string temporary;
        ::close(OsCreateTemporary(folder.File(name), "backup", temporary));
        moves.push_back({temporary, folder.File(name)});
    }
    EXPECT_EQ(OsRenameTogether(moves), 3u);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"T.z01", "T.z02", "T.zirbobackup"}));
}

}  // namespace
