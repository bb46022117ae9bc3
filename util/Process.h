// One other process that the program starts or attaches to: a program with
// its arguments, a document or folder opened with the desktop's default
// program ("xdg-open"), or a process found by its id. It answers whether the
// process still runs, its exit code and a short German description, waits
// for it and can end it.
//
// Programs start without a shell: a command line is split into arguments
// (blanks separate, double quotes group) and nothing in it is expanded.
// Exit codes: a program's own code; ended by a signal 128 + the signal; ended
// by Terminate the code given there. The exit code of a process that was not
// started here is not known once it has ended.
// Starts return FALSE on failure and leave errno; GetErrorText has the German
// message for the caller to show (it names a missing program).
// Closing or destroying the object does not end the process.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/Spawn.h"

#include <string>
#include <vector>

class CWnd;

class CProcess {
public:
    CProcess() = default;
    ~CProcess() { Reset(TRUE, TRUE); }
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // verb null or "open": a program (an executable file, or a name found in
    // PATH) is started with the parameters; anything else (document, folder,
    // web address) is opened with "xdg-open".
    BOOL ShellExecute(CWnd* owner, const char* verb, const std::string& file, const char* parameters);
    // Standard handles are file descriptors, -1 for none. With only a
    // standard output, standard error goes there too. breakAwayFromJob starts
    // the program in a process group of its own.
    BOOL Create(const std::string& commandLine, const char* workingFolder, int stdIn, int stdOut, int stdErr,
                BOOL suspended, BOOL breakAwayFromJob);
    BOOL CreateSimple(const std::string& commandLine, const char* workingFolder, BOOL suspended, BOOL breakAwayFromJob);
    // The same with the arguments already apart (args[0] names the program).
    BOOL CreateArgs(const std::vector<std::string>& args, const char* workingFolder = nullptr, int stdIn = -1,
                    int stdOut = -1, int stdErr = -1, BOOL breakAwayFromJob = FALSE);
    void AttachCurrent();
    BOOL Open(DWORD processId, DWORD access = 0);
    void Reset(BOOL closeProcess, BOOL closeThread);

    BOOL IsRunning();
    BOOL GetExitCode(DWORD& exitCode);
    // WAIT_OBJECT_0 when the process has ended, WAIT_TIMEOUT, or WAIT_FAILED
    // without a process.
    DWORD Wait(DWORD timeoutMs);
    void Terminate(DWORD exitCode);
    std::string GetStatusText();

    const std::string& GetDescription() const { return m_description; }
    DWORD GetProcessId() const { return m_processId; }
    const std::string& GetErrorText() const { return m_errorText; }

private:
    BOOL Start(const std::vector<std::string>& args, const char* workingFolder, int stdIn, int stdOut, int stdErr,
               BOOL breakAwayFromJob, const std::string& document = std::string());
    void Poll();

    pid_t m_pid = 0;       // the process, 0 for none
    bool m_child = false;  // started here: waited for and reaped here
    bool m_ended = false;
    bool m_exitKnown = false;
    DWORD m_exitCode = 0;
    DWORD m_processId = 0;
    DWORD m_threadId = 0;
    std::string m_description;
    std::string m_errorText;
};
