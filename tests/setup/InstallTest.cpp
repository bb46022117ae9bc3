// `make install` into a staging folder (DESTDIR) with a prefix of its own,
// and the set-up driver of that installation at work on it: the program's
// desktop entry is rewritten where it lies, and only there.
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

TEST_F(InstallTest, TheInstallationHoldsTheDeliverablesAndItsDriverUpdatesIt)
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
    const std::string entry = root + "/share/applications/Brindel/Brindel-Lohn.desktop";
    EXPECT_NE(Read(entry).find("\nExec=\"" + prefix + "/lib/zirbo/zirbo\"\n"), std::string::npos) << Read(entry);

    // The staged installation is registered with its manual; an update from
    // a folder of new files goes into it and re-points the entry of the
    // system's start menu, while the user has none of their own.
    const std::string installed = root + "/lib/zirbo";
    Write(installed + "/zirbo Handbuch.zip", "Handbuch");
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", installed));
    ::setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
    Write(Path("neu/zirbo"), "neues Programm");
    Write(Path("neu/zirbo Handbuch.zip"), "neues Handbuch");
    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "CheckUpdInst"}, output), 0u);
    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "CopyAppl", Path("neu")}, output), 0u);
    EXPECT_EQ(Read(installed + "/zirbo"), "neues Programm");
    EXPECT_EQ(Read(entry), "[Desktop Entry]\nType=Application\nName=zirbo\nComment=zirbo\nExec=\"" + installed +
                               "/zirbo\"\nPath=" + installed + "/\nTerminal=false\n");
    EXPECT_FALSE(fs::exists(Path("user/.local/share/applications/Brindel")));

    EXPECT_EQ(RunToEnd({root + "/bin/zirboSetup", "FindDemo"}, output), 0u);
    EXPECT_EQ(output.substr(output.rfind("DEMOFOUND")), "DEMOFOUND=0\n");
}

}  // namespace
