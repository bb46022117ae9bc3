// The checks and the update of an installation (zirboInst's classic
// exports) in an installation folder of the test, registered as "RootDir".
#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"
#include "setup/SetupActions.h"
#include "tests/setup/SetupFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRunning = "Bitte beenden Sie zirbo und starten Sie das Setup erneut!\n";
constexpr const char* kNotInstalled = "zirbo wurde auf diesem Rechner nicht richtig installiert!\nDas Update kann "
                                      "daher nicht durchgeführt werden ...\n";
constexpr const char* kRegistered = "Das Update von zirbo wurde auf diesem Rechner bereits installiert!\n\nUm das "
                                    "Programm zu deinstallieren, wählen Sie 'Start - Einstellungen - Systemsteuerung "
                                    "- Software'.\n";

class SetupActionsTest : public SetupTest {
protected:
    // An installation with the program and the manual, registered without
    // its trailing "/".
    void Install()
    {
        Write(Path("opt/zirbo/zirbo"), "alt");
        Write(Path("opt/zirbo/zirbo Handbuch.zip"), "altes Handbuch");
        Register(Path("opt/zirbo"));
    }
    static void Register(const std::string& root)
    {
        ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", root));
    }
    std::string Checks()
    {
        std::string results;
        for (SetupCheckFunction check : {CheckInst, CheckUpdInst, CheckUpdDeInst})
            results += std::to_string(check(nullptr, 0, "", 0, 0));
        return results;
    }
};

// Which installation counts: an absolute "RootDir" with or without its
// trailing "/"; an update needs the program and the manual in it.
TEST_F(SetupActionsTest, TheRegisteredInstallationDecidesTheChecks)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* results;  // CheckInst, CheckUpdInst, CheckUpdDeInst
        std::string messages;
    };
    const std::string question = "zirbo wurde auf diesem Rechner bereits installiert oder nicht ordnungsgemäß "
                                 "deinstalliert!";
    const Case cases[] = {
        {"nothing registered", [] {}, "101", kNotInstalled},
        {"an empty RootDir", [] { Register(""); }, "101", kNotInstalled},
        {"a relative RootDir",
         [this] {
             Install();
             Register("opt/zirbo");
         },
         "101", kNotInstalled},
        {"a whole installation", [this] { Install(); }, "110", question},
        {"with a trailing /",
         [this] {
             Install();
             Register(Path("opt/zirbo") + "/");
         },
         "110", question},
        {"without the manual",
         [this] {
             Install();
             fs::remove(Path("opt/zirbo/zirbo Handbuch.zip"));
         },
         "100", question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("home/config"));
        fs::remove_all(Path("opt"));
        c.prepare();
        ASSERT_TRUE(CRegistry::CreateKey(HKEY_LOCAL_MACHINE, std::string(ZIRBO_REGISTRY_KEY) + "\\tmp"));
        host.ClearRecords();
        host.AnswerMessageBox(IDYES);
        EXPECT_EQ(Checks(), c.results);
        EXPECT_EQ(Messages().rfind(c.messages, 0), 0u) << Messages();
        // Every check removes the installation's "tmp" key.
        EXPECT_FALSE(CRegistry::KeyExists(HKEY_LOCAL_MACHINE, std::string(ZIRBO_REGISTRY_KEY) + "\\tmp"));
    }
    // The question before a new installation defaults to No.
    Install();
    host.ClearRecords();
    EXPECT_EQ(CheckInst(nullptr, 0, "", 0, 0), 0);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "zirbo Setup");
    EXPECT_EQ(host.Messages()[0].defaultButton, IDNO);
    EXPECT_EQ(host.Messages()[0].icon, static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_EQ(Messages(), question + "\n\nSie sollten vor einer Neuinstallation Ihre Datenbank(en) sichern und das "
                                     "bestehende Programm deinstallieren (über 'Start - Einstellungen - "
                                     "Systemsteuerung - Software'). Anderenfalls kann diese Installation zu "
                                     "Datenverlust führen.\n\nSind Sie sicher, dass Sie diese Installation trotzdem "
                                     "durchführen wollen?\n");
    host.ClearRecords();
    CheckUpdDeInst(nullptr, 0, "", 0, 0);
    EXPECT_EQ(Messages(), kRegistered);
}

// zirbo runs while its single-instance marker or its shared memory is held;
// what a program that ended left behind does not count.
TEST_F(SetupActionsTest, EveryCheckRefusesWhileZirboHoldsItsLocks)
{
    Install();
    {
        CNamedMutex marker;
        ASSERT_TRUE(marker.Create("qd-lohn_{6D406805-69CD-413e-A1F6-C08820BB0598}_LimitSingleInstance"));
        host.ClearRecords();
        EXPECT_EQ(Checks(), "000");
        EXPECT_EQ(CopyAppl(nullptr, 0, Path("neu").c_str(), 0, 0), 0);
        EXPECT_EQ(Messages(), std::string(kRunning) + kRunning + kRunning + kRunning);
        EXPECT_EQ(host.Messages()[0].icon, static_cast<UINT>(MB_ICONERROR));
    }
    {
        CFileMapping memory;
        ASSERT_TRUE(memory.Create("zirbo:SharedMemory", 4096));
        host.ClearRecords();
        EXPECT_EQ(CheckUpdInst(nullptr, 0, "", 0, 0), 0);
        EXPECT_EQ(Messages(), kRunning);
    }
    // The marker file of a program that ended, with no process holding it.
    Write(GetNamedObjectPath("qd-lohn_{6D406805-69CD-413e-A1F6-C08820BB0598}_LimitSingleInstance", "mutex"), "");
    host.ClearRecords();
    EXPECT_EQ(CheckUpdInst(nullptr, 0, "", 0, 0), 1);
    EXPECT_EQ(Messages(), "");
}

// The update copies the program and the manual into the installation and
// points the program's desktop entries that are there at it; the manual and
// the entries are best effort.
TEST_F(SetupActionsTest, AnUpdateCopiesTheFilesAndRewritesTheDesktopEntriesThatAreThere)
{
    Install();
    Write(Path("neu/zirbo"), "neues Programm");
    ::chmod(Path("neu/zirbo").c_str(), 0755);
    Write(Path("neu/zirbo Handbuch.zip"), "neues Handbuch");
    const std::string menuEntry = Path("user/.local/share/applications/Brindel/Brindel-Lohn.desktop");
    const std::string desktopEntry = Path("user/Desktop/Brindel Lohn.desktop");
    const std::string old = "[Desktop Entry]\nType=Application\nName=Brindel Lohn\nExec=/alt/zirbo --alt\n"
                            "Icon=alt\n";
    Write(menuEntry, old + "Categories=Office;Finance;\n");
    Write(desktopEntry, old);
    Write(Path("user/Desktop/Anderes.desktop"), old);

    ASSERT_EQ(CopyAppl(nullptr, 0, (Path("neu") + "/").c_str(), 0, 0), 1) << Messages();
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(Read(Path("opt/zirbo/zirbo")), "neues Programm");
    EXPECT_EQ(fs::status(Path("opt/zirbo/zirbo")).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                  fs::perms::others_exec);
    EXPECT_EQ(Read(Path("opt/zirbo/zirbo Handbuch.zip")), "neues Handbuch");
    const std::string root = Path("opt/zirbo") + "/";
    // The entries keep their name and their place in the menus and show the
    // program's icon.
    const std::string rewritten = "[Desktop Entry]\nType=Application\nName=Brindel Lohn\nComment=zirbo\nExec=\"" +
                                  root + "zirbo\"\nPath=" + root + "\nIcon=zirbo\nTerminal=false\n";
    EXPECT_EQ(Read(menuEntry), rewritten + "Categories=Office;Finance;\n");
    EXPECT_EQ(Read(desktopEntry), rewritten);
    EXPECT_EQ(Read(Path("user/Desktop/Anderes.desktop")), old);
    EXPECT_FALSE(fs::exists(Path("system/applications")));

    // Without the manual the program is still updated.
    fs::remove(Path("neu/zirbo Handbuch.zip"));
    Write(Path("neu/zirbo"), "noch neuer");
    EXPECT_EQ(CopyAppl(nullptr, 0, Path("neu").c_str(), 0, 0), 1);
    EXPECT_EQ(Messages(), "Die Datei '" + Path("neu") + "/zirbo Handbuch.zip' konnte nicht nach '" + root +
                              "zirbo Handbuch.zip' kopiert werden!\nDie Hilfe kann daher nicht aktualisiert werden "
                              "...\n");
    EXPECT_EQ(Read(Path("opt/zirbo/zirbo")), "noch neuer");

    // Without the program nothing is updated.
    host.ClearRecords();
    fs::remove(Path("neu/zirbo"));
    EXPECT_EQ(CopyAppl(nullptr, 0, Path("neu").c_str(), 0, 0), 0);
    EXPECT_EQ(Messages(), "Die Datei '" + Path("neu") + "/zirbo' konnte nicht nach '" + root +
                              "zirbo' kopiert werden!\nDas Update kann daher nicht durchgeführt werden ...\n");
    EXPECT_EQ(Read(Path("opt/zirbo/zirbo")), "noch neuer");
}

// The driver runs the library's actions from a terminal: its messages go to
// the standard error and its exit code says whether the set-up may go on.
TEST_F(SetupActionsTest, TheDriverRunsAnActionOfTheLibrary)
{
    Install();
    CNamedMutex marker;
    ASSERT_TRUE(marker.Create("qd-lohn_{6D406805-69CD-413e-A1F6-C08820BB0598}_LimitSingleInstance"));
    const std::string output = Path("ausgabe");
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    SpawnRequest request;
    request.args = {ZIRBO_SETUP_DRIVER, "CopyAppl", Path("neu")};
    request.stdErr = fd;
    pid_t pid = 0;
    ASSERT_EQ(SpawnProcess(request, pid), 0);
    ::close(fd);
    DWORD exitCode = 0;
    ASSERT_EQ(WaitForChild(pid, INFINITE, exitCode), WAIT_OBJECT_0);
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(Read(output), std::string("zirbo Setup: ") + kRunning);
    EXPECT_EQ(Read(Path("opt/zirbo/zirbo")), "alt");
}

// What the driver cannot do it says, and it ends with 2: a log it cannot
// write (a full disk), an output it cannot write, an argument the action
// does not take. A log it can write ends the same action with 0.
TEST_F(SetupActionsTest, TheDriverRefusesWhatItCannotDoWithAMessage)
{
    Install();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool outputFull;
        DWORD exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"a log on a full disk",
         {"--log", "/dev/full", "CopyRegUserData"},
         false,
         2u,
         "zirboSetup: Das Protokoll '/dev/full' konnte nicht geschrieben werden.\n"},
        {"a writable log", {"--log", Path("setup.log"), "CopyRegUserData"}, false, 0u, ""},
        {"an output on a full disk",
         {"FindDemo"},
         true,
         2u,
         "zirboSetup: Die Ausgabe konnte nicht geschrieben werden.\n"},
        {"an argument after the source folder",
         {"CopyAppl", Path("neu"), "zuviel"},
         false,
         2u,
         "zirboSetup: Die Aktion 'CopyAppl' nimmt das Argument 'zuviel' nicht an.\n"},
        {"an argument an installer action does not take",
         {"CopyRegUserData", Path("neu")},
         false,
         2u,
         "zirboSetup: Die Aktion 'CopyRegUserData' nimmt das Argument '" + Path("neu") + "' nicht an.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string errors = Path("fehler");
        const int errorFd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int outFd = ::open(c.outputFull ? "/dev/full" : "/dev/null", O_WRONLY | O_CLOEXEC);
        SpawnRequest request;
        request.args = {ZIRBO_SETUP_DRIVER};
        request.args.insert(request.args.end(), c.args.begin(), c.args.end());
        request.stdOut = outFd;
        request.stdErr = errorFd;
        pid_t pid = 0;
        ASSERT_EQ(SpawnProcess(request, pid), 0);
        ::close(errorFd);
        ::close(outFd);
        DWORD exitCode = 0;
        ASSERT_EQ(WaitForChild(pid, INFINITE, exitCode), WAIT_OBJECT_0);
        EXPECT_EQ(exitCode, c.exitCode);
        if (c.message.empty()) {
            EXPECT_EQ(Read(errors), "");
        } else {
            EXPECT_EQ(Read(errors).substr(0, c.message.size()), c.message);
        }
    }
}

}  // namespace
