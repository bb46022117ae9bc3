// What programs of one user tell each other: the request to come to the
// front and the one-time hand-over note; and the held start of a program
// with the job that follows it.
#include "platform/os/InstanceChannel.h"
#include "platform/os/JobObject.h"
#include "platform/os/NamedObject.h"
#include "platform/os/Sha256.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

class InstanceChannelTest : public ::testing::Test {
protected:
    // A deep home folder: the socket's path is longer than a socket address.
    void SetUp() override
    {
        m_home = m_folder.Path() / std::string(60, 'h') / std::string(60, 'o');
        fs::create_directories(m_home);
        ::setenv("ZIRBO_HOME", m_home.c_str(), 1);
    }
    CTempFolder m_folder;
    fs::path m_home;
};

const char* const kName = "zirboSupportLauncher_{92FD7084-DDD0-4e5e-B793-FEF13CDD6C80}_LimitSingleInstance";

std::string ProgramOf(pid_t pid)
{
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe").string();
}

TEST_F(InstanceChannelTest, TheFirstInstanceAnswersWhetherItCameToTheFront)
{
    EXPECT_FALSE(RequestActivation(kName, 1000));  // nobody listens
    for (BOOL shown : {TRUE, FALSE}) {
        int asked = 0;
        CActivationListener listener;
        ASSERT_TRUE(listener.Listen(kName, [&] {
            ++asked;
            return shown;
        }));
        EXPECT_EQ(RequestActivation(kName, 5000), shown);
        EXPECT_EQ(RequestActivation(kName, 5000), shown);
        listener.Stop();
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(RequestActivation(kName, 1000));
    }
}

// The note counts once, while it is fresh, and only as a plain file of this
// user that nobody else may write.
TEST_F(InstanceChannelTest, AHandOverNoteCountsOnceWhileFreshAndPrivate)
{
    const std::string note = GetNamedObjectPath(kName, "note");
    const fs::path outside = m_folder.Path() / "fremd";
    struct Case {
        const char* name;
        std::function<void()> change;
        bool counts;
    };
    const Case cases[] = {
        {"fresh", [] {}, true},
        {"none", [&] { fs::remove(note); }, false},
        {"two minutes old",
         [&] {
             const timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
             ::utimensat(AT_FDCWD, note.c_str(), old, 0);
         },
         false},
        {"writable by the group", [&] { ::chmod(note.c_str(), 0620); }, false},
        {"a link",
         [&] {
             fs::remove(note);
             std::ofstream(outside) << "bleibt";
             fs::create_symlink(outside, note);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LeaveHandOverNote(kName));
        c.change();
        EXPECT_EQ(TakeHandOverNote(kName, 60), c.counts);
        EXPECT_FALSE(fs::exists(fs::symlink_status(note)));
        EXPECT_FALSE(TakeHandOverNote(kName, 60));
    }
    EXPECT_TRUE(fs::exists(outside));
}

// A held program has not run until it is released; once released, it runs
// the file that was opened, and the job ends with the last descendant.
TEST_F(InstanceChannelTest, AHeldProgramRunsOnlyWhenReleasedAndTheJobWaitsForItsDescendants)
{
    const fs::path script = m_folder.Path() / "programm";
    const fs::path marks = m_folder.Path() / "marks";
    std::ofstream(script) << "#!/bin/sh\nsh -c 'echo $$ > \"$1/enkel\"' x \"" << marks.string() << "\" &\n";
    fs::permissions(script, fs::perms::owner_all);
    fs::create_directory(marks);
    const int fd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The name now points elsewhere; the descriptor still holds the program.
    fs::rename(script, m_folder.Path() / "umbenannt");
    std::ofstream(script) << "#!/bin/sh\ntouch \"" << (marks / "falsch").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);

    CJobObject job;
    CHeldProcess held;
    ASSERT_EQ(held.Start(fd, {script.string()}), 0);
    ::close(fd);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    EXPECT_EQ(ProgramOf(held.GetProcessId()), self);
    ASSERT_TRUE(job.AssignProcess(held.GetProcessId()));
    int runError = -1;
    ASSERT_TRUE(held.Release(runError));
    EXPECT_EQ(runError, 0);
    EXPECT_TRUE(job.WaitUntilEmpty());
    EXPECT_TRUE(fs::exists(marks / "enkel"));
    EXPECT_FALSE(fs::exists(marks / "falsch"));

    // A file that may not be run is reported by the release.
    const fs::path plain = m_folder.Path() / "nicht-ausfuehrbar";
    std::ofstream(plain) << "#!/bin/sh\n";
    const int plainFd = ::open(plain.c_str(), O_RDONLY | O_CLOEXEC);
    CHeldProcess refused;
    ASSERT_EQ(refused.Start(plainFd, {plain.string()}), 0);
    ::close(plainFd);
    ASSERT_TRUE(refused.Release(runError));
    EXPECT_EQ(runError, EACCES);
}

TEST(Sha256Test, KnownDigests)
{
    EXPECT_EQ(CSha256::HexDigest("", 0), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(CSha256::HexDigest("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Fed in pieces that cross the blocks.
    CSha256 sha;
    const std::string a(1000, 'a');
    for (int i = 0; i < 1000; ++i)
        sha.Update(reinterpret_cast<const std::uint8_t*>(a.data()), a.size());
    const CSha256::Digest d = sha.Final();
    EXPECT_EQ(d[0], 0xcd);
    EXPECT_EQ(d[31], 0xd0);
}

}  // namespace
