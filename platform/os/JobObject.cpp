#include "platform/os/JobObject.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// How often a job that follows a process group looks whether any member is
// left (no event tells of the end of a process that is not our child).
constexpr auto kGroupPoll = std::chrono::milliseconds(100);

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The held child: waits for its release, then runs the program. Between the
// fork and the exec only calls that are safe in the child of a process with
// threads.
[[noreturn]] void RunHeldChild(int programFd, int release, int status, char* const* argv)
{
    ::setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &standard, nullptr);
    char go = 0;
    ssize_t n;
    do
        n = ::read(release, &go, 1);
    while (n < 0 && errno == EINTR);
    if (n != 1)
        ::_exit(126);  // given up before it was released
    // A descriptor that survives the exec: a script's interpreter reads the
    // script through it.
    const int runFd = ::fcntl(programFd, F_DUPFD, 3);
    if (runFd >= 0)
        ::fexecve(runFd, argv, environ);
    const int error = errno;
    (void)!::write(status, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

CJobObject::CJobObject() : m_subreaper(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}

CJobObject::~CJobObject()
{
    if (m_process > 0)
        ::kill(-m_process, SIGKILL);
    if (m_subreaper)
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

BOOL CJobObject::AssignProcess(pid_t pid)
{
    if (pid <= 0)
        return FALSE;
    // The child makes its own group too; whichever comes first.
    if (::setpgid(pid, pid) != 0 && ::getpgid(pid) != pid)
        return FALSE;
    m_process = pid;
    return TRUE;
}

BOOL CJobObject::WaitUntilEmpty()
{
    if (m_process <= 0)
        return FALSE;
    if (m_subreaper) {
        // Every process of the job is a child now or becomes one when its
        // parent ends; none is left when there is no child to wait for.
        for (;;) {
            int status = 0;
            if (::waitpid(-1, &status, 0) > 0 || errno == EINTR)
                continue;
            return errno == ECHILD;
        }
    }
    while (::waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) {
    }
    while (::kill(-m_process, 0) == 0 || errno == EPERM)
        std::this_thread::sleep_for(kGroupPoll);
    return TRUE;
}

CHeldProcess::~CHeldProcess()
{
    const bool held = m_held;
    ClosePipes();
    // A held child ends by itself once its release is gone.
    if (held && m_pid > 0)
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
}

int CHeldProcess::Start(int programFd, const std::vector<std::string>& args)
{
    if (programFd < 0 || args.empty())
        return EINVAL;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The release goes through a socket, so that a child that has gone does
    // not end the caller with SIGPIPE.
    int release[2] = {-1, -1};
    int status[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, release) != 0)
        return errno;
    if (::pipe2(status, O_CLOEXEC) != 0) {
        const int error = errno;
        CloseFd(release[0]);
        CloseFd(release[1]);
        return error;
    }
    const pid_t pid = ::fork();
    if (pid == 0)
        RunHeldChild(programFd, release[1], status[1], argv.data());
    const int error = pid < 0 ? errno : 0;
    CloseFd(release[1]);
    CloseFd(status[1]);
    if (pid < 0) {
        CloseFd(release[0]);
        CloseFd(status[0]);
        return error;
    }
    ::setpgid(pid, pid);
    m_pid = pid;
    m_release = release[0];
    m_status = status[0];
    m_held = true;
    return 0;
}

BOOL CHeldProcess::Release(int& runError)
{
    runError = 0;
    if (!m_held) {
        errno = EINVAL;
        return FALSE;
    }
    const char go = 1;
    ssize_t n;
    do
        n = ::send(m_release, &go, 1, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n != 1)
        return FALSE;
    CloseFd(m_release);
    m_held = false;
    // The status pipe closes on a successful exec; a failed one sends why.
    int error = 0;
    ssize_t r;
    do
        r = ::read(m_status, &error, sizeof error);
    while (r < 0 && errno == EINTR);
    CloseFd(m_status);
    if (r == static_cast<ssize_t>(sizeof error)) {
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        runError = error ? error : ENOEXEC;
    }
    return TRUE;
}

void CHeldProcess::Terminate()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

void CHeldProcess::ClosePipes()
{
    CloseFd(m_release);
    CloseFd(m_status);
    m_held = false;
}
