/*
 * Named mutexes and file mappings are checked as two processes see them, under a fresh home folder
 * set through ZIRBO_HOME. StartHolder forks a child that takes an object, answers one byte through
 * the pipe and then sleeps while holding it. The parent waits for that byte before it goes on, so
 * the object is known to be held. Stop ends the child and reaps it; SIGKILL plays the crash.
 */
#include "platform/os/NamedObject.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class NamedObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the template is a writable array.
        char tmpl[] = "/tmp/zirbo-os-XXXXXX";
        home = ::mkdtemp(tmpl);
        ::setenv("ZIRBO_HOME", home.c_str(), 1);
        ASSERT_EQ(0, ::pipe(ready));
    }
    void TearDown() override
    {
        ::close(ready[0]);
        ::close(ready[1]);
        ::unsetenv("ZIRBO_HOME");
        std::filesystem::remove_all(home);
    }

    // A child that runs the body, reports through the pipe and then waits
    // for SIGTERM (or ends by itself when the body says so).
    template <class Fn>
    pid_t StartHolder(Fn&& body)
    {
        pid_t pid = ::fork();
        if (pid == 0) {
            // The body works on the child's copy of the captured objects; the parent's copy stays
            // as it was before the fork.
            bool ok = body();
            char c = ok ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            // The child stays here until a signal ends it, so it runs neither the rest of the test
            // nor TearDown, which would delete the folder both processes use.
            for (;;)
                ::pause();
        }
        char c = 0;
        EXPECT_EQ(1, ::read(ready[0], &c, 1));
        EXPECT_EQ('y', c);
        return pid;
    }
    static void Stop(pid_t pid, int sig = SIGTERM)
    {
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    std::string home;
    int ready[2] = {-1, -1};
};

TEST_F(NamedObjectTest, CreateTellsWhetherAnotherProcessHoldsTheName)
{
    {
        CNamedMutex alone;
        ASSERT_TRUE(alone.Create("Global:Name/mit\\Zeichen"));
        EXPECT_EQ(ERROR_SUCCESS, alone.GetError());
    }
    CNamedMutex missing;
    EXPECT_FALSE(missing.Open("Global:Name/mit\\Zeichen"));  // the last handle took the object with it
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, missing.GetError());

    CNamedMutex held;
    pid_t holder = StartHolder([&] { return held.Create("zirbo-test") && held.GetError() == ERROR_SUCCESS; });
    CNamedMutex second;
    ASSERT_TRUE(second.Create("zirbo-test"));
    EXPECT_EQ(ERROR_ALREADY_EXISTS, second.GetError());
    // Left open, this handle would keep the object alive past the kill, and the last Create would
    // report ERROR_ALREADY_EXISTS.
    second.Close();
    CNamedMutex opened;
    EXPECT_TRUE(opened.Open("zirbo-test"));
    opened.Close();

    Stop(holder, SIGKILL);  // a crashed holder leaves no object behind
    CNamedMutex after;
    ASSERT_TRUE(after.Create("zirbo-test"));
    EXPECT_EQ(ERROR_SUCCESS, after.GetError());
}

TEST_F(NamedObjectTest, OwnershipExcludesOtherProcessesAndEndsWithACrash)
{
    CNamedMutex mutex;
    pid_t holder = StartHolder([&] { return mutex.Create("log") && mutex.Lock() == WAIT_OBJECT_0; });
    CNamedMutex mine;
    ASSERT_TRUE(mine.Create("log"));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), mine.Lock(50));
    Stop(holder, SIGKILL);
    // The result is a plain WAIT_OBJECT_0: the next owner is not told that the previous one died.
    EXPECT_EQ(WAIT_OBJECT_0, mine.Lock(2000));
    mine.Unlock();
    EXPECT_EQ(WAIT_FAILED, CNamedMutex().Lock(0));
}

TEST_F(NamedObjectTest, FileMappingIsSharedBetweenProcesses)
{
    CFileMapping mapping;
    ASSERT_TRUE(mapping.Create("zirbo:SharedMemory", 4096));
    EXPECT_EQ(ERROR_SUCCESS, mapping.GetError());
    ASSERT_NE(nullptr, mapping.GetData());
    EXPECT_EQ(4096u, mapping.GetSize());

    CFileMapping childSide;
    pid_t child = StartHolder([&] {
        if (!childSide.Create("zirbo:SharedMemory", 4096) || childSide.GetError() != ERROR_ALREADY_EXISTS)
            return false;
        std::strcpy(static_cast<char*>(childSide.GetData()), "von nebenan");
        return true;
    });
    // The child copies the text before it sends its byte, so it is complete once StartHolder
    // returns.
    EXPECT_STREQ("von nebenan", static_cast<const char*>(mapping.GetData()));
    Stop(child);

    CFileMapping none;
    EXPECT_FALSE(none.Open("zirbo:OtherMemory"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, none.GetError());
}

TEST_F(NamedObjectTest, ObjectsLiveInTheRunFolderOfZirboHome)
{
    EXPECT_EQ(home + "/run", GetNamedObjectFolder());
    EXPECT_TRUE(std::filesystem::is_directory(home + "/run"));
}

}  // namespace
