// The launcher zirboSupportLauncher as programs of its own: the launcher
// that carries the sample program (tests/launcher/sample-payload.sh) and one
// that carries none, each run without a display (their messages then go to
// the standard error), in a home folder of the test; and the launcher's
// application object in this process for what happens while its consent
// dialog is shown.
#include "launcher/RemoteSupportTaskDialog.h"
#include "launcher/SupportLauncherApp.h"
#include "platform/os/InstanceChannel.h"
#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"
#include "platform/ui/HeadlessHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAnotherRunning = "Es läuft bereits eine andere Fernwartungs-Instanz, aber diese konnte nicht "
                                        "aktiviert werden! Bitte versuchen Sie in ein paar Sekunden erneut.";
constexpr const char* kQuestion = "Einrichten einer Fernwartungssitzung mit der zirbo Hotline";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a condition that another process brings about (at most half a
// minute, so that a fault fails the test instead of holding the run).
bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class SupportLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(Home());
        fs::create_directory(Marks());
        ::setenv("ZIRBO_HOME", Home().c_str(), 1);
        ::setenv("ZIRBO_SAMPLE_MARKS", Marks().c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
    }

    fs::path Home() const { return m_folder.Path() / "home"; }
    fs::path Marks() const { return m_folder.Path() / "marks"; }
    fs::path ToolFolder() const { return Home() / "tmp" / SUPPORT_TOOL_FOLDER; }
    fs::path Tool() const { return ToolFolder() / SUPPORT_TOOL_FILE; }
    bool ProgramRan() const { return fs::exists(Marks() / "program.pid"); }

    // The sample's child ends as soon as it looks for its release.
    void ReleaseAtOnce() const { std::ofstream(Marks() / "release") << "los\n"; }

    // A launcher started with its standard error into a file of the test.
    struct Run {
        pid_t pid = 0;
        fs::path output;
        std::string Output() const { return ReadFile(output); }
        // Whether the launcher has ended (waiting for it when wait is set).
        bool Ended(bool wait)
        {
            DWORD code = 0;
            return WaitForChild(pid, wait ? INFINITE : 0, code) == WAIT_OBJECT_0;
        }
    };
    Run Start(const char* launcher, const std::string& argument)
    {
        Run run;
        run.output = m_folder.Path() / ("output-" + std::to_string(++m_runs));
        const int fd = ::open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        SpawnRequest request;
        request.args = {launcher, argument};
        request.stdErr = fd;
        EXPECT_EQ(SpawnProcess(request, run.pid), 0);
        ::close(fd);
        return run;
    }
    std::string RunToEnd(const char* launcher, const std::string& argument)
    {
        Run run = Start(launcher, argument);
        run.Ended(true);
        return run.Output();
    }

    CTempFolder m_folder;
    int m_runs = 0;
};

// The launcher returns only when the program and the child it left behind
// have ended; meanwhile a second launcher finds no consent dialog to show.
TEST_F(SupportLauncherTest, ASessionLastsUntilTheProgramAndEverythingItStartedHaveEnded)
{
    ASSERT_EQ(::mkfifo((Marks() / "release").c_str(), 0600), 0);
    ASSERT_TRUE(LeaveHandOverNote(SUPPORT_LAUNCHER_MUTEX));
    Run first = Start(ZIRBO_SAMPLE_LAUNCHER, "/Silent");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Marks() / "grandchild.pid") && ProgramRan(); }));
    const pid_t program = std::stoi(ReadFile(Marks() / "program.pid"));
    ASSERT_TRUE(WaitFor([&] { return !ProcessExists(program); }));
    EXPECT_FALSE(first.Ended(false));

    EXPECT_EQ(RunToEnd(ZIRBO_SAMPLE_LAUNCHER, "/Silent"),
              std::string("zirbo Hotline Remote-Unterstützung: ") + kAnotherRunning + "\n");
    EXPECT_FALSE(first.Ended(false));

    std::ofstream(Marks() / "release") << "los\n";
    ASSERT_TRUE(first.Ended(true));
    EXPECT_EQ(ReadFile(Marks() / "grandchild.ended"), "ended\n");
    EXPECT_EQ(first.Output(), "");

    // The program was written for this user alone, and the consent is used up.
    struct stat folder {};
    struct stat tool {};
    ASSERT_EQ(::lstat(ToolFolder().c_str(), &folder), 0);
    ASSERT_EQ(::lstat(Tool().c_str(), &tool), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_TRUE(S_ISREG(tool.st_mode));
    EXPECT_EQ(tool.st_mode & 07777, 0700u);
    EXPECT_EQ(tool.st_uid, ::getuid());
    EXPECT_EQ(ReadFile(Tool()), ReadFile(ZIRBO_SAMPLE_PROGRAM));
    EXPECT_FALSE(fs::exists(GetNamedObjectPath(SUPPORT_LAUNCHER_MUTEX, "note")));
}

// "/Silent" skips the question only right after the main program's consent
// (its hand-over note); the switch is case-sensitive. Without a display the
// question is declined.
TEST_F(SupportLauncherTest, SilentSkipsTheQuestionOnlyAfterTheMainProgramsConsent)
{
    struct Case {
        const char* argument;
        bool note;
        bool runs;
    };
    const Case cases[] = {
        {"/Silent", true, true},  {"x/Silentx", true, true}, {"/Silent", false, false},
        {"/silent", true, false}, {"", true, false},
    };
    ReleaseAtOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.argument) + (c.note ? " with note" : " without note"));
        fs::remove(Marks() / "program.pid");
        fs::remove(GetNamedObjectPath(SUPPORT_LAUNCHER_MUTEX, "note"));
        if (c.note) {
            ASSERT_TRUE(LeaveHandOverNote(SUPPORT_LAUNCHER_MUTEX));
        }
        const std::string output = RunToEnd(ZIRBO_SAMPLE_LAUNCHER, c.argument);
        EXPECT_EQ(ProgramRan(), c.runs);
        EXPECT_EQ(output.find(kQuestion) != std::string::npos, !c.runs) << output;
        if (!c.runs) {
            EXPECT_FALSE(fs::exists(Tool()));
        }
        fs::remove(Tool());
    }
}

// The launcher's folder and file: an earlier copy is replaced (what was in
// it never runs); a link, a folder or a folder open to others is refused.
TEST_F(SupportLauncherTest, WhatLiesInThePlaceOfTheProgramIsNeverRun)
{
    const fs::path outside = m_folder.Path() / "fremd";
    const std::string planted = "#!/bin/sh\necho planted > \"$ZIRBO_SAMPLE_MARKS/planted\"\n";
    struct Case {
        const char* name;
        std::function<void()> plant;
        const char* message;  // empty: it runs
    };
    const Case cases[] = {
        {"an earlier file", [&] { std::ofstream(Tool()) << planted; }, ""},
        {"a link", [&] { fs::create_symlink(outside, Tool()); },
         "Eine für den Start der Fernwartung erforderliche Datei konnte nicht erstellt werden!"},
        {"a folder", [&] { fs::create_directory(Tool()); },
         "Eine für den Start der Fernwartung erforderliche Datei konnte nicht erstellt werden!"},
        {"a folder open to others", [&] { fs::permissions(ToolFolder(), fs::perms::all); },
         "Es ist ein Fehler bei den Vorbereitungsarbeiten für den Start der Fernwartung aufgetreten!"},
    };
    ReleaseAtOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(ToolFolder());
        fs::create_directories(ToolFolder());
        fs::permissions(ToolFolder(), fs::perms::owner_all);
        std::ofstream(outside) << planted;
        fs::remove(Marks() / "program.pid");
        c.plant();
        ASSERT_TRUE(LeaveHandOverNote(SUPPORT_LAUNCHER_MUTEX));
        const std::string output = RunToEnd(ZIRBO_SAMPLE_LAUNCHER, "/Silent");
        EXPECT_FALSE(fs::exists(Marks() / "planted"));
        EXPECT_EQ(ReadFile(outside), planted);
        if (*c.message) {
            EXPECT_EQ(output, std::string("zirbo Hotline Remote-Unterstützung: ") + c.message + "\n");
            EXPECT_FALSE(ProgramRan());
        } else {
            EXPECT_EQ(output, "");
            EXPECT_TRUE(ProgramRan());
            EXPECT_EQ(ReadFile(Tool()), ReadFile(ZIRBO_SAMPLE_PROGRAM));
        }
    }
}

TEST_F(SupportLauncherTest, ALauncherWithoutProgramSaysThatRemoteSupportIsNotInstalled)
{
    ASSERT_TRUE(LeaveHandOverNote(SUPPORT_LAUNCHER_MUTEX));
    EXPECT_EQ(RunToEnd(ZIRBO_EMPTY_LAUNCHER, "/Silent"),
              "zirbo Hotline Remote-Unterstützung: Die Fernwartung ist nicht installiert: dem Programm "
              "zirboSupportLauncher liegt kein Programm für die Fernwartung bei.\n\nBitte wenden Sie sich an die "
              "zirbo Hotline.\n");
    EXPECT_FALSE(fs::exists(ToolFolder()));
}

// The consent dialog of the launcher in this process: while it is shown, a
// second launcher starts; then the user answers.
class CConsentHost : public CHeadlessHost {
public:
    std::function<void()> whileShown;
    TaskDialogResult TaskDialog(CWnd* owner, const TaskDialogDesc& request) override
    {
        if (whileShown)
            whileShown();
        return CHeadlessHost::TaskDialog(owner, request);
    }
};

// A second launcher brings the first one's consent dialog to the front and
// ends without a message; answering No writes nothing and starts nothing.
TEST_F(SupportLauncherTest, ASecondStartBringsTheConsentDialogToTheFront)
{
    CConsentHost host;
    SetHost(&host);
    std::string second;
    host.whileShown = [&] { second = RunToEnd(ZIRBO_SAMPLE_LAUNCHER, ""); };
    host.AnswerTaskDialog(TaskDialogResult{ID_REMOTE_SUPPORT_NO, 0, false});
    {
        CSupportLauncherApp app;
        EXPECT_FALSE(app.InitInstance());
    }
    SetHost(nullptr);
    ASSERT_EQ(host.TaskDialogs().size(), 1u);
    const TaskDialogDesc& consent = host.TaskDialogs()[0].request;
    EXPECT_EQ(consent.windowTitle, "zirbo Hotline Remote-Unterstützung");
    EXPECT_EQ(consent.mainInstruction, kQuestion);
    EXPECT_EQ(consent.defaultButton, ID_REMOTE_SUPPORT_YES);
    EXPECT_TRUE(consent.allowCancel);
    EXPECT_EQ(second, "");
    EXPECT_EQ(host.TaskDialogActivations(), 1);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_FALSE(fs::exists(Tool()));
    EXPECT_FALSE(ProgramRan());
}

}  // namespace
