/*
 * Programs are started and waited for, command lines are split into arguments, and a missing
 * program is reported. SpawnProcess and OpenWithProgram return 0 or an errno value and hand back
 * the process id through their last parameter. WaitForChild takes that id with a time limit and
 * fills in the exit code.
 */
#include "platform/os/Module.h"
#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

SpawnRequest Program(std::vector<std::string> args)
{
    SpawnRequest request;
    request.args = std::move(args);
    return request;
}

TEST(SpawnTest, StartedProgramReturnsItsExitCode)
{
    pid_t pid = 0;
    ASSERT_EQ(0, SpawnProcess(Program({"sh", "-c", "exit 3"}), pid));
    DWORD code = 0;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForChild(pid, INFINITE, code));
    EXPECT_EQ(3u, code);

    ASSERT_EQ(0, SpawnProcess(Program({"sh", "-c", "kill -9 $$"}), pid));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForChild(pid, 5000, code));
    // Death by a signal comes back as 128 plus the signal's number, here 128 + 9 = 137.
    EXPECT_EQ(128u + 9u, code);
}

TEST(SpawnTest, WaitTimesOutWhileTheProgramRuns)
{
    pid_t pid = 0;
    ASSERT_EQ(0, SpawnProcess(Program({"sleep", "5"}), pid));
    DWORD code = 0;
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForChild(pid, 20, code));
    EXPECT_TRUE(ProcessExists(pid));
    ::kill(pid, SIGKILL);
    // The wait that timed out did not reap the child, so a second wait can still collect it.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForChild(pid, INFINITE, code));
    EXPECT_FALSE(ProcessExists(pid));
}

TEST(SpawnTest, ArgumentsReachTheProgramUnchangedAndOutputCanBeRedirected)
{
    int fds[2];
    ASSERT_EQ(0, ::pipe(fds));
    SpawnRequest request;
    // printf repeats its format for each further argument, so each comes back with a bar behind
    // it. A shell in between would expand $HOME and split at the semicolon.
    request.args = {"printf", "%s|", "a b", "$HOME", "x;rm -rf y", "\"q\""};
    request.stdOut = fds[1];
    request.workDir = "/";
    pid_t pid = 0;
    ASSERT_EQ(0, SpawnProcess(request, pid));
    ::close(fds[1]);
    DWORD code = 0;
    // Waiting before reading works because the 25 bytes of output fit in the pipe's buffer; output
    // larger than the buffer would block the program, and this wait with it.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForChild(pid, INFINITE, code));
    char buf[256] = {};
    ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    ASSERT_GT(n, 0);
    EXPECT_STREQ("a b|$HOME|x;rm -rf y|\"q\"|", buf);
}

TEST(SpawnTest, CommandLinesSplitAtBlanksOutsideQuotes)
{
    // Quotes group blanks and are dropped, yet an empty pair still yields an empty argument. A
    // backslash keeps the quote after it, inside quotes or outside, so a\"b becomes a"b.
    struct Case {
        const char* line;
        std::vector<std::string> args;
    } cases[] = {
        {"prog", {"prog"}},
        {"  prog   a  b ", {"prog", "a", "b"}},
        {"\"/opt/mein programm/run\" /Silent", {"/opt/mein programm/run", "/Silent"}},
        {"prog \"\" x", {"prog", "", "x"}},
        {"prog a\\\"b", {"prog", "a\"b"}},
        {"prog \"a \\\"b\\\" c\"", {"prog", "a \"b\" c"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.args, SplitCommandLine(c.line)) << c.line;
}

TEST(SpawnTest, MissingProgramIsReportedByName)
{
    pid_t pid = 0;
    EXPECT_EQ(ENOENT, SpawnProcess(Program({"zirbo-gibt-es-nicht"}), pid));
    // A failed start leaves the id at 0.
    EXPECT_EQ(0, pid);
    EXPECT_EQ(ENOENT, OpenWithProgram("/tmp/a.pdf", "/nirgends/betrachter", pid));
    EXPECT_EQ("Das Programm '/nirgends/betrachter' zum Öffnen von '/tmp/a.pdf' wurde nicht gefunden!\n\n"
              "Bitte installieren Sie es.",
              OpenErrorText("/tmp/a.pdf", "/nirgends/betrachter", ENOENT));
    EXPECT_NE(std::string::npos, OpenErrorText("/tmp", "", ENOENT).find("'xdg-open'"));
    EXPECT_EQ("", FindProgram("zirbo-gibt-es-nicht"));
    EXPECT_EQ("/bin/sh", FindProgram("/bin/sh"));
}

TEST(SpawnTest, OpenUsesTheConfiguredProgram)
{
    pid_t pid = 0;
    ASSERT_EQ(0, OpenWithProgram("/etc/hostname", "true", pid));
    // Starts at 1, so the 0 checked below has to come from the wait.
    DWORD code = 1;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForChild(pid, INFINITE, code));
    EXPECT_EQ(0u, code);
}

TEST(ModuleTest, ProgramAndProcessPaths)
{
    std::string program = GetProgramPath();
    EXPECT_EQ("test_platform_os", program.substr(program.rfind('/') + 1));
    EXPECT_EQ(program, GetLoadedModulePath(nullptr));
    EXPECT_EQ(program, GetProcessProgramPath(::getpid()));
    EXPECT_EQ(static_cast<DWORD>(::getpid()), GetCurrentProcessId());
    EXPECT_NE(0u, GetCurrentThreadId());
}

}  // namespace
