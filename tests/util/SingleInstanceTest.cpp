/*
 * Checks that CSingleInstanceMutex notices another holder of the same name, in this process or in
 * a forked one, and that the name is free once the holder is gone. Built with the name alone, the
 * object takes the name; with TRUE as second argument it only asks. ZIRBO_HOME points to a new
 * temporary directory for each test, which keeps the tests apart from each other and from a
 * program in use.
 */
#include "app/SingleInstance.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/zirbo-single-XXXXXX";
        home = ::mkdtemp(tmpl);
        ::setenv("ZIRBO_HOME", home.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("ZIRBO_HOME");
        std::filesystem::remove_all(home);
    }

    // Another running program that holds the name until it is killed.
    static pid_t StartOtherInstance(const std::string& name)
    {
        // The child reports through this pipe once it has tried to take the name; the blocking
        // read keeps the parent from testing too early.
        int ready[2];
        EXPECT_EQ(0, ::pipe(ready));
        pid_t pid = ::fork();
        if (pid == 0) {
            CSingleInstanceMutex mutex(name);
            char c = mutex.IsOpen() ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            // The child must not return into the test runner. pause comes back after a handled
            // signal, hence the loop.
            for (;;)
                ::pause();
        }
        char c = 0;
        EXPECT_EQ(1, ::read(ready[0], &c, 1));
        EXPECT_EQ('y', c);
        ::close(ready[0]);
        ::close(ready[1]);
        // The caller has to kill and wait for this process, or it would go on holding the name.
        return pid;
    }

    std::string home;
};

TEST_F(SingleInstanceTest, CreateAndOpenOnlyAnswerWhetherAnotherInstanceRuns)
{
    const std::string name = CSingleInstanceMutex::GetProgramMutexName();
    EXPECT_EQ("qd-lohn_{6D406805-69CD-413e-A1F6-C08820BB0598}_LimitSingleInstance", name);
    {
        CSingleInstanceMutex alone(name);
        EXPECT_TRUE(alone.IsOpen());
        EXPECT_FALSE(alone.IsAnotherInstanceRunning());
        CSingleInstanceMutex probe(name, TRUE);
        EXPECT_TRUE(probe.IsAnotherInstanceRunning());  // this program holds it
    }
    // With no holder around, asking yields no handle, whereas creating above did.
    CSingleInstanceMutex nobody(name, TRUE);
    EXPECT_FALSE(nobody.IsAnotherInstanceRunning());
    EXPECT_FALSE(nobody.IsOpen());

    pid_t other = StartOtherInstance(name);
    {
        CSingleInstanceMutex second(name);
        EXPECT_TRUE(second.IsOpen());  // a second instance still gets its handle
        EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), second.GetError());
        EXPECT_TRUE(second.IsAnotherInstanceRunning());
        EXPECT_TRUE(CSingleInstanceMutex(name, TRUE).IsAnotherInstanceRunning());
    }
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    // SIGKILL runs no destructor in the child, so this shows that the name becomes free even when
    // a program dies without cleaning up.
    EXPECT_FALSE(CSingleInstanceMutex(name, TRUE).IsAnotherInstanceRunning());
    EXPECT_FALSE(CSingleInstanceMutex(name).IsAnotherInstanceRunning());
}

TEST_F(SingleInstanceTest, DeniedAccessCountsAsRunning)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser is never denied";
    const std::string name = "Verweigert";
    pid_t other = StartOtherInstance(name);
    // Permissions are checked when a file is opened, so the child keeps its hold while a new
    // attempt from here is refused. Such a refusal has to count as a running instance.
    for (const auto& entry : std::filesystem::directory_iterator(home + "/run"))
        ::chmod(entry.path().c_str(), 0);
    EXPECT_TRUE(CSingleInstanceMutex(name).IsAnotherInstanceRunning());
    EXPECT_TRUE(CSingleInstanceMutex(name, TRUE).IsAnotherInstanceRunning());
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

}  // namespace
