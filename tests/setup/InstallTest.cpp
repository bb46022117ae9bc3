// `make install` into a staging folder (DESTDIR) with a prefix of its own,
// and into a prefix of its own, where the set-up driver of that
// installation finds it by its record and updates it: the program's desktop
// entry is rewritten where it lies, and only there.
#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"
#include "tests/setup/SetupFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class InstallTest : public SetupTest {
protected:
    // Runs a program to its end with the standard output into a file; its
    // exit code.
    DWORD RunToEnd(const std::vector<std::string>& args, std::string& output)
    {
        const std::string file = Path("ausgabe");
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        SpawnRequest request;
        request.args = args;
        request.stdOut = fd;
        pid_t pid = 0;
        EXPECT_EQ(SpawnProcess(request, pid), 0);
        ::close(fd);
        DWORD exitCode = 255;
        WaitForChild(pid, INFINITE, exitCode);
        output = Read(file);
        return exitCode;
    }
};

TEST_F(InstallTest, TheInstallationHoldsTheDeliverablesAndItsRecord)
{
    const std::string stage = Path("stage");
    const std::string prefix = "/opt/zirbo-test";
    const std::string root = stage + prefix;
    ::setenv("DESTDIR", stage.c_str(), 1);
    std::string output;
    ASSERT_EQ(RunToEnd({ZIRBO_CMAKE, "--install", ZIRBO_BUILD_DIR, "--prefix", prefix}, output), 0u) << output;
    ::unsetenv("DESTDIR");

    for (const char* file : {"zirbo", "zirboSetup", "libzirboInst.so"})
        EXPECT_TRUE(fs::is_regular_file(root + "/lib/zirbo/" + file)) << file;
    // The launcher only with the remote-support program it carries.
    const std::string launcherEntry = root + "/share/applications/Brindel/zirboSupportLauncher.desktop";
    EXPECT_EQ(fs::exists(root + "/lib/zirbo/zirboSupportLauncher"), ZIRBO_LAUNCHER_INSTALLED == 1);
    EXPECT_EQ(fs::exists(launcherEntry), ZIRBO_LAUNCHER_INSTALLED == 1);
    if (ZIRBO_LAUNCHER_INSTALLED) {
        EXPECT_NE(Read(launcherEntry).find("\nExec=\"" + prefix + "/lib/zirbo/zirboSupportLauncher\"\n"),
                  std::string::npos);
    }
    EXPECT_EQ(fs::read_symlink(root + "/bin/zirbo"), "../lib/zirbo/zirbo");
    EXPECT_TRUE(fs::is_regular_file(root + "/bin/zirboSetup"));
    // The entry names the installed program and the program's icon, which
    // lies in the icon theme of the desktops.
    const std::string entry = root + "/share/applications/Brindel/Brindel-Lohn.desktop";
    EXPECT_NE(Read(entry).find("\nExec=\"" + prefix + "/lib/zirbo/zirbo\"\n"), std::string::npos) << Read(entry);
    EXPECT_NE(Read(entry).find("\nIcon=zirbo\n"), std::string::npos) << Read(entry);
    EXPECT_EQ(Read(root + "/share/icons/hicolor/scalable/apps/zirbo.svg"),
              Read(std::string(ZIRBO_SOURCE_DIR) + "/program/zirbo.svg"));
    // The record names the installation where the files go in the end, not
    // where DESTDIR stages them.
    EXPECT_NE(Read(root + "/lib/zirbo/HKEY_LOCAL_MACHINE.reg")
                  .find("\n[Software\\Brindelwerk\\zirbo]\n\"RootDir\"=\"" + prefix + "/lib/zirbo\"\n"),
              std::string::npos)
        << Read(root + "/lib/zirbo/HKEY_LOCAL_MACHINE.reg");
}

// An installation knows itself: its set-up driver finds it without any
// "RootDir" of the user's, and an update from a folder of new files goes
// into it and re-points the entry of the system's start menu, which keeps
// its icon and its place in the menus, while the user has none of their
// own.
TEST_F(InstallTest, TheDriverOfAnInstallationUpdatesIt)
{
    const std::string root = Path("prefix");
    std::string output;
    ASSERT_EQ(RunToEnd({ZIRBO_CMAKE, "--install", ZIRBO_BUILD_DIR, "--prefix", root}, output), 0u) << output;
    std::string recorded;
    ASSERT_FALSE(CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", recorded));

    // Intact only with the manual beside the program.
    const std::string installed = root + "/lib/zirbo";
    EXPECT_NE(RunToEnd({root + "/bin/zirboSetup", "CheckUpdInst"}, output), 0u);
    Write(installed + "/zirbo Handbuch.zip", "Handbuch");
    ::setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
    Write(Path("neu/zirbo"), "neues Programm");
    Write(Path("neu/zirbo Handbuch.zip"), "neues Handbuch");
    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "CheckUpdInst"}, output), 0u) << output;
    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "CopyAppl", Path("neu")}, output), 0u) << output;
    EXPECT_EQ(Read(installed + "/zirbo"), "neues Programm");
    EXPECT_EQ(Read(root + "/share/applications/Brindel/Brindel-Lohn.desktop"),
              "[Desktop Entry]\nType=Application\nName=zirbo\nComment=zirbo\nExec=\"" + installed +
                  "/zirbo\"\nPath=" + installed + "/\nIcon=zirbo\nTerminal=false\nCategories=Office;Finance;\n");
    EXPECT_FALSE(fs::exists(Path("user/.local/share/applications/Brindel")));
    EXPECT_FALSE(CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", recorded));

    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "FindDemo"}, output), 0u);
    EXPECT_EQ(output.substr(output.rfind("DEMOFOUND")), "DEMOFOUND=0\n");
}

}  // namespace
