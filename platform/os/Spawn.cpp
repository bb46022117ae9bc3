/*
 * Starts programs directly through posix_spawn and follows them until they end. A start resolves
 * args[0] with FindProgram, prepares the child's descriptors, folder, signal mask and process
 * group, and returns 0 or an errno value. The pid it hands out is the caller's to pass to
 * WaitForChild, which reaps the child and delivers its exit code. OpenWithProgram takes the same
 * path with a two-argument request, and its error number can go on to OpenErrorText.
 */
#include "platform/os/Spawn.h"

#include "platform/os/NamedObject.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

const char* const kDefaultOpener = "xdg-open";

DWORD ExitCodeFromStatus(int status)
{
    if (WIFEXITED(status))
        return static_cast<DWORD>(WEXITSTATUS(status));
    // SIGKILL is signal 9, so a program ended by KillProcess reports 128 + 9 = 137.
    if (WIFSIGNALED(status))
        return static_cast<DWORD>(128 + WTERMSIG(status));
    return 0;
}

bool IsExecutableFile(const std::string& path)
{
    struct stat st {};
    // The regular-file test keeps folders out, since their search permission also satisfies X_OK.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

int SpawnProcess(const SpawnRequest& request, pid_t& pid)
{
    pid = 0;
    if (request.args.empty() || request.args[0].empty())
        return ENOENT;
    std::string program = FindProgram(request.args[0]);
    if (program.empty())
        return ENOENT;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // The copies are made in the child; the caller's own descriptors stay open here and remain the
    // caller's to close.
    if (request.stdIn >= 0)
        posix_spawn_file_actions_adddup2(&actions, request.stdIn, 0);
    if (request.stdOut >= 0)
        posix_spawn_file_actions_adddup2(&actions, request.stdOut, 1);
    if (request.stdErr >= 0)
        posix_spawn_file_actions_adddup2(&actions, request.stdErr, 2);
    if (!request.workDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workDir.c_str());
    // A signal mask survives exec, so the child gets an empty one instead of inheriting what the
    // calling thread blocks.
    short flags = POSIX_SPAWN_SETSIGMASK;
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    if (request.newProcessGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        // Group 0 stands for the child's own pid.
        posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, flags);

    // The pointers refer to the strings in request, which outlive the call; the list must end with
    // a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : request.args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0)
        pid = 0;
    return rc;
}

DWORD WaitForChild(pid_t pid, DWORD timeoutMs, DWORD& exitCode)
{
    // To waitpid, 0 and negative ids mean a group or any child, so it could reap a child another
    // caller waits for.
    if (pid <= 0)
        return WAIT_FAILED;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, timeoutMs == INFINITE ? 0 : WNOHANG);
        if (r == pid) {
            exitCode = ExitCodeFromStatus(status);
            return WAIT_OBJECT_0;
        }
        if (r < 0 && errno != EINTR)
            return WAIT_FAILED;
        // The child is checked before the deadline, so a timeout of 0 polls once. With INFINITE,
        // waitpid blocks and does not return 0, which leaves the deadline unused.
        if (r == 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return WAIT_TIMEOUT;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

BOOL KillProcess(pid_t pid)
{
    return ::kill(pid, SIGKILL) == 0;
}

BOOL ProcessExists(pid_t pid)
{
    // Signal 0 only tests; EPERM means the process exists but may not be signalled.
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM))
        return FALSE;
    // A zombie has ended; its state letter follows the parenthesised name.
    std::string statPath = "/proc/" + std::to_string(pid) + "/stat";
    // When the entry cannot be opened, the answer of kill stands.
    if (FILE* f = std::fopen(statPath.c_str(), "r")) {
        char buf[512] = {};
        std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        const char* close = std::strrchr(buf, ')');
        if (n > 0 && close && close[1] == ' ' && (close[2] == 'Z' || close[2] == 'X'))
            return FALSE;
    }
    return TRUE;
}

std::string FindProgram(const std::string& name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        std::size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty PATH element means the current folder: ":/bin" tries "./name" first, then
        // "/bin/name".
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (IsExecutableFile(candidate))
            return candidate;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> args;
    std::string current;
    // Tells an empty quoted argument from none at all: a "" "b c"d gives a, an empty text and b
    // cd.
    bool inArg = false;
    bool quoted = false;
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        char c = commandLine[i];
        // A backslash before any other character is kept as it stands.
        if (c == '\\' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
            current += '"';
            inArg = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArg)
                args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.push_back(current);
    return args;
}

BOOL IsWebAddress(const std::string& address)
{
    for (const std::string scheme : {"http://", "https://"})
        if (address.size() > scheme.size() && ::strncasecmp(address.c_str(), scheme.c_str(), scheme.size()) == 0)
            return TRUE;
    return FALSE;
}

const char* GetDefaultOpenProgram()
{
    return kDefaultOpener;
}

int OpenWithProgram(const std::string& target, const std::string& program, pid_t& pid)
{
    SpawnRequest request;
    // program is taken whole as args[0], so blanks in it do not split off arguments.
    request.args = {program.empty() ? std::string(kDefaultOpener) : program, target};
    return SpawnProcess(request, pid);
}

std::string OpenErrorText(const std::string& target, const std::string& program, int error)
{
    std::string name = program.empty() ? std::string(kDefaultOpener) : program;
    // The text that follows supplies the closing quote of whichever name came last, program or
    // target.
    if (error == ENOENT)
        return "Das Programm '" + name + (target.empty() ? std::string() : "' zum Öffnen von '" + target) +
               "' wurde nicht gefunden!\n\nBitte installieren Sie es.";
    return "Das Programm '" + name + "' konnte nicht gestartet werden (Fehler " + std::to_string(error) + ": " +
           std::strerror(error) + ")!";
}
