/*
 * Starts or attaches to one process and tracks it until it ends. The public start methods first
 * Reset the object and then go through Start, which records a child; Open and AttachCurrent record
 * a process that is not a child. That difference decides how Poll and Wait work: a child is reaped
 * with WaitForChild and yields an exit code, while another process is only checked for existence.
 * Once m_ended is set it stays set until the next Reset, so a process id that the system may have
 * given away again is not asked about.
 */
#include "util/Process.h"

#include "platform/os/Module.h"
#include "platform/os/NamedObject.h"
#include "platform/os/Spawn.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

const char* const kUnknown = "(unbekannt)";

std::string DescribeById(const char* form, DWORD id, const std::string& path)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, form, static_cast<unsigned long>(id));
    return path.empty() ? std::string(buf) : std::string(buf) + ", '" + path + "'";
}

}  // namespace

void CProcess::Reset(BOOL closeProcess, BOOL closeThread)
{
    // A child that ended but was never asked about is reaped so that it does
    // not linger as a zombie; one that still runs is left to itself.
    if (closeProcess && m_child && !m_ended) {
        // This must come before m_pid is cleared. The timeout of 0 keeps Reset, and so the
        // destructor, from blocking on a running child.
        DWORD code = 0;
        WaitForChild(m_pid, 0, code);
    }
    m_pid = 0;
    m_child = false;
    m_ended = false;
    m_exitKnown = false;
    m_exitCode = 0;
    m_processId = 0;
    m_threadId = 0;
    m_description = kUnknown;
}

// Callers must Reset first, because a failed start leaves the process fields untouched and would
// otherwise keep those of an earlier process.
BOOL CProcess::Start(const std::vector<std::string>& args, const char* workingFolder, int stdIn, int stdOut, int stdErr,
                     BOOL breakAwayFromJob, const std::string& document)
{
    m_errorText.clear();
    SpawnRequest request;
    request.args = args;
    request.workDir = workingFolder ? workingFolder : "";
    request.stdIn = stdIn;
    request.stdOut = stdOut;
    // With stdOut 5 and stdErr -1 both streams go to descriptor 5; a stdErr given by the caller is
    // kept.
    request.stdErr = stdOut >= 0 && stdErr < 0 ? stdOut : stdErr;
    request.newProcessGroup = breakAwayFromJob;
    pid_t pid = 0;
    int rc = SpawnProcess(request, pid);
    if (rc != 0) {
        m_errorText = OpenErrorText(document, args.empty() ? std::string() : args[0], rc);
        // Set after the error text is built, so that calls made for the text cannot change the
        // errno the caller sees.
        errno = rc;
        return FALSE;
    }
    m_pid = pid;
    m_child = true;
    m_processId = m_threadId = static_cast<DWORD>(pid);
    return TRUE;
}

BOOL CProcess::ShellExecute(CWnd* /*owner*/, const char* verb, const std::string& file, const char* parameters)
{
    Reset(TRUE, TRUE);
    m_errorText.clear();
    bool openVerb = !verb || std::strcmp(verb, "open") == 0;
    if (!openVerb) {
        m_errorText = "Die Aktion '" + std::string(verb) + "' für '" + file + "' wird nicht unterstützt!";
        errno = EINVAL;
        return FALSE;
    }
    // FindProgram decides between running and opening: a result is started with the split
    // parameters, an empty one sends the file to the default opener, where the parameters are not
    // used.
    std::string program = FindProgram(file);
    if (!program.empty()) {
        std::vector<std::string> args = {program};
        if (parameters)
            for (std::string& a : SplitCommandLine(parameters))
                args.push_back(a);
        return Start(args, nullptr, -1, -1, -1, FALSE);
    }
    // The file is also passed as the document, so an error text can name it and not just the
    // opener.
    return Start({GetDefaultOpenProgram(), file}, nullptr, -1, -1, -1, FALSE, file);
}

BOOL CProcess::Create(const std::string& commandLine, const char* workingFolder, int stdIn, int stdOut, int stdErr,
                      BOOL /*suspended*/, BOOL breakAwayFromJob)
{
    Reset(TRUE, TRUE);
    m_description = commandLine;
    // Descriptors count only together with a standard output: when stdOut is -1, stdIn and stdErr
    // are passed as -1 too. CreateArgs has no such rule.
    return Start(SplitCommandLine(commandLine), workingFolder, stdOut >= 0 ? stdIn : -1, stdOut,
                 stdOut >= 0 ? stdErr : -1, breakAwayFromJob);
}

BOOL CProcess::CreateSimple(const std::string& commandLine, const char* workingFolder, BOOL suspended,
                            BOOL breakAwayFromJob)
{
    return Create(commandLine, workingFolder, -1, -1, -1, suspended, breakAwayFromJob);
}

BOOL CProcess::CreateArgs(const std::vector<std::string>& args, const char* workingFolder, int stdIn, int stdOut,
                          int stdErr, BOOL breakAwayFromJob)
{
    Reset(TRUE, TRUE);
    m_description.clear();
    // Quotes are added for display only, as in: ls "my dir". Start gets the arguments themselves,
    // so blanks in them need no quoting.
    for (const std::string& a : args)
        m_description += (m_description.empty() ? "" : " ") + (a.find(' ') != std::string::npos ? "\"" + a + "\"" : a);
    return Start(args, workingFolder, stdIn, stdOut, stdErr, breakAwayFromJob);
}

void CProcess::AttachCurrent()
{
    Reset(TRUE, TRUE);
    // m_child stays false, since a process cannot wait for itself as its own child.
    m_pid = static_cast<pid_t>(GetCurrentProcessId());
    m_processId = GetCurrentProcessId();
    m_threadId = GetCurrentThreadId();
    m_description = DescribeById("Eigener Prozess: %lu", m_processId, GetProgramPath());
}

BOOL CProcess::Open(DWORD processId, DWORD /*access*/)
{
    Reset(TRUE, TRUE);
    m_description = "(unbekannter geöffneter Prozess)";
    m_processId = processId;
    pid_t pid = static_cast<pid_t>(processId);
    // An id above the range of pid_t can turn negative in the cast and is refused like 0. m_pid
    // then stays 0, so the other methods see no process, although m_processId keeps the requested
    // id.
    if (pid <= 0 || !ProcessExists(pid)) {
        errno = ESRCH;
        return FALSE;
    }
    m_pid = pid;
    m_threadId = processId;
    m_description = DescribeById("Geöffneter Prozess: %lu", processId, GetProcessProgramPath(pid));
    return TRUE;
}

// Brings m_ended up to date without blocking. IsRunning and GetExitCode rely on it before they
// read the state.
void CProcess::Poll()
{
    if (!m_pid || m_ended)
        return;
    if (m_child) {
        DWORD code = 0;
        if (WaitForChild(m_pid, 0, code) == WAIT_OBJECT_0) {
            m_ended = true;
            // A code already set by Terminate takes precedence over the one the system reports.
            if (!m_exitKnown)
                m_exitCode = code;
            m_exitKnown = true;
        }
    } else if (!ProcessExists(m_pid)) {
        m_ended = true;
    }
}

BOOL CProcess::IsRunning()
{
    Poll();
    return m_pid && !m_ended;
}

BOOL CProcess::GetExitCode(DWORD& exitCode)
{
    if (!m_pid)
        return FALSE;
    Poll();
    // A running process counts as success with STILL_ACTIVE, so TRUE alone does not mean that it
    // has ended.
    if (!m_ended) {
        exitCode = STILL_ACTIVE;
        return TRUE;
    }
    // Reached for an ended process that was not started here: no code could be collected.
    if (!m_exitKnown)
        return FALSE;
    exitCode = m_exitCode;
    return TRUE;
}

DWORD CProcess::Wait(DWORD timeoutMs)
{
    if (!m_pid)
        return WAIT_FAILED;
    if (m_ended)
        return WAIT_OBJECT_0;
    if (m_child) {
        DWORD code = 0;
        DWORD rc = WaitForChild(m_pid, timeoutMs, code);
        if (rc == WAIT_OBJECT_0) {
            m_ended = true;
            if (!m_exitKnown)
                m_exitCode = code;
            m_exitKnown = true;
        }
        return rc;
    }
    // A process that is not a child is checked every 10 ms. The check comes before the timeout
    // test, so a timeout of 0 still looks once; a timeout of 25 gives up at the fourth look, after
    // about 30 ms.
    for (DWORD waited = 0;; waited += 10) {
        if (!ProcessExists(m_pid)) {
            m_ended = true;
            return WAIT_OBJECT_0;
        }
        if (timeoutMs != INFINITE && waited >= timeoutMs)
            return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CProcess::Terminate(DWORD exitCode)
{
    // The last condition keeps an object attached to the program itself from killing it.
    if (!m_pid || m_ended || m_pid == static_cast<pid_t>(GetCurrentProcessId()))
        return;
    if (KillProcess(m_pid) && m_child) {
        // The code is stored before Wait, which then finds m_exitKnown set and keeps it instead of
        // the code from the kill. Waiting also reaps the child.
        m_exitCode = exitCode;
        m_exitKnown = true;
        Wait(INFINITE);
    }
}

std::string CProcess::GetStatusText()
{
    if (!m_pid)
        return kUnknown;
    if (IsRunning())
        return "(Prozess läuft noch)";
    DWORD code = 0;
    if (!GetExitCode(code))
        return kUnknown;
    return std::to_string(static_cast<unsigned long>(code));
}
