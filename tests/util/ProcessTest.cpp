/*
 * Starts real shell and sleep processes and checks what the process object reports about them:
 * description, status text, exit code and error text. An object gets its process by starting one,
 * by attaching to the current one or by opening an id. The exit code is final once the process has
 * ended, so tests wait for it or terminate it first.
 */
#include "util/Process.h"

#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

TEST(ProcessTest, StartedProcessReturnsItsExitCode)
{
    CProcess process;
    // Before a start there is nothing to describe, the status is unknown and asking for the exit
    // code fails.
    EXPECT_EQ("", process.GetDescription());
    EXPECT_EQ("(unbekannt)", process.GetStatusText());
    DWORD code = 0;
    EXPECT_FALSE(process.GetExitCode(code));

    ASSERT_TRUE(process.CreateSimple("sh -c \"exit 3\"", nullptr, FALSE, FALSE));
    EXPECT_EQ("sh -c \"exit 3\"", process.GetDescription());
    EXPECT_EQ(WAIT_OBJECT_0, process.Wait(INFINITE));
    EXPECT_FALSE(process.IsRunning());
    ASSERT_TRUE(process.GetExitCode(code));
    EXPECT_EQ(3u, code);
    EXPECT_EQ("3", process.GetStatusText());

    // The same object can start another process after the first has ended. With an argument list
    // "exit 0" stays one argument without quotes.
    ASSERT_TRUE(process.CreateArgs({"sh", "-c", "exit 0"}, "/"));
    EXPECT_EQ(WAIT_OBJECT_0, process.Wait(5000));
    EXPECT_EQ("0", process.GetStatusText());
}

TEST(ProcessTest, RunningProcessCanBeEnded)
{
    CProcess process;
    // Thirty seconds is far longer than the steps below take, so the process is still running
    // until it is terminated.
    ASSERT_TRUE(process.CreateSimple("sleep 30", nullptr, FALSE, TRUE));
    EXPECT_TRUE(process.IsRunning());
    EXPECT_EQ("(Prozess läuft noch)", process.GetStatusText());
    DWORD code = 0;
    // The call succeeds for a running process too and then gives STILL_ACTIVE, so success alone
    // doesn't mean that the process has ended.
    ASSERT_TRUE(process.GetExitCode(code));
    EXPECT_EQ(STILL_ACTIVE, code);
    // A wait that times out leaves the process running.
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), process.Wait(10));
    // The value passed becomes the exit code, and the process already counts as ended when the
    // call returns.
    process.Terminate(200);
    EXPECT_FALSE(process.IsRunning());
    EXPECT_EQ("200", process.GetStatusText());
}

TEST(ProcessTest, OnlyStandardOutputTakesStandardErrorToo)
{
    // The process id in the name keeps test runs at the same time from sharing a file.
    std::string path = std::filesystem::temp_directory_path() / ("zirbo-proc-" + std::to_string(::getpid()));
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    CProcess process;
    // Only the output descriptor is given and the other two are -1; the error text must then land
    // in the same file, after the normal output.
    ASSERT_TRUE(process.Create("sh -c \"echo aus; echo fehler 1>&2\"", nullptr, -1, fileno(out), -1, FALSE, FALSE));
    EXPECT_EQ(WAIT_OBJECT_0, process.Wait(INFINITE));
    std::fclose(out);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("aus\nfehler\n", text.str());
    std::filesystem::remove(path);
}

TEST(ProcessTest, MissingProgramsAreNamedInTheMessage)
{
    CProcess process;
    EXPECT_FALSE(process.CreateSimple("zirbo-gibt-es-nicht /Silent", nullptr, FALSE, FALSE));
    // The description is set even though the start failed, and the message names the program
    // without its parameters.
    EXPECT_EQ("zirbo-gibt-es-nicht /Silent", process.GetDescription());
    EXPECT_EQ("Das Programm 'zirbo-gibt-es-nicht' wurde nicht gefunden!\n\nBitte installieren Sie es.",
              process.GetErrorText());

    // Documents open through xdg-open; without it the message says so.
    std::string savedPath = std::getenv("PATH");
    ::setenv("PATH", "/nirgends", 1);
    // The search path is changed for this one call and restored before the checks, because it
    // applies to the whole process and later tests need to find their programs.
    BOOL opened = process.ShellExecute(nullptr, nullptr, "/tmp/Lohnzettel.pdf", nullptr);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_EQ("Das Programm 'xdg-open' zum Öffnen von '/tmp/Lohnzettel.pdf' wurde nicht gefunden!\n\n"
              "Bitte installieren Sie es.",
              process.GetErrorText());
    EXPECT_FALSE(process.IsRunning());
    // The verb "runas" is refused.
    EXPECT_FALSE(process.ShellExecute(nullptr, "runas", "/bin/true", nullptr));
}

TEST(ProcessTest, ShellExecuteStartsAProgramWithParameters)
{
    CProcess process;
    // The parameters come as one string, and the quotes in it keep "exit 5" together as a single
    // argument for the shell.
    ASSERT_TRUE(process.ShellExecute(nullptr, "open", "sh", "-c \"exit 5\""));
    EXPECT_EQ(WAIT_OBJECT_0, process.Wait(INFINITE));
    EXPECT_EQ("5", process.GetStatusText());
}

TEST(ProcessTest, AttachAndOpenDescribeTheProcess)
{
    CProcess self;
    self.AttachCurrent();
    std::string id = std::to_string(::getpid());
    // A find result of 0 means that the text starts this way; the rest of the program path depends
    // on where the test runs.
    EXPECT_EQ(0u, self.GetDescription().find("Eigener Prozess: " + id + ", '/"));
    EXPECT_TRUE(self.IsRunning());

    CProcess child;
    ASSERT_TRUE(child.CreateSimple("sleep 30", nullptr, FALSE, FALSE));
    CProcess opened;
    // Two objects now refer to one process, so ending it through the first must show in the
    // second.
    ASSERT_TRUE(opened.Open(child.GetProcessId()));
    std::string description = opened.GetDescription();
    EXPECT_EQ(0u, description.find("Geöffneter Prozess: " + std::to_string(child.GetProcessId()) + ", '/"));
    // Cuts from the last separator on, so the folder that holds the program doesn't matter.
    EXPECT_EQ("/sleep'", description.substr(description.rfind('/')));
    EXPECT_TRUE(opened.IsRunning());
    child.Terminate(1);
    EXPECT_FALSE(opened.IsRunning());

    CProcess none;
    // This id lies far above the range Linux hands out, so no process can have it. The failed open
    // still leaves a description.
    EXPECT_FALSE(none.Open(0x7FFFFFF0));
    EXPECT_EQ("(unbekannter geöffneter Prozess)", none.GetDescription());
}

}  // namespace
