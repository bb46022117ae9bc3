// The Linux form of a job object and of a start held until released.
//
// CJobObject: the processes a program starts and all their descendants, even
// those that leave their parent behind. Its constructor makes the calling
// process the reaper of its orphaned descendants (a child subreaper), so
// every process of the job stays a child of the caller until it ends and
// WaitUntilEmpty sees the last one go. Where the system refuses that, the
// job follows the process group of the assigned process instead: it is
// empty when no process of that group is left (a descendant that made a
// group of its own is then not waited for). A process is assigned before it
// runs (CHeldProcess); the job of one program at a time.
//
// CHeldProcess: a program started held before its first instruction (the
// suspended start), in a process group of its own, from an open descriptor
// of its file: what runs is exactly the file the caller opened and checked,
// whatever its name points to meanwhile. Release lets it run; a program that
// cannot be run is reported by Release.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <sys/types.h>
#include <vector>

class CJobObject {
public:
    CJobObject();
    // Ends what is left of the job (SIGKILL to its process group, once a
    // process was assigned) and gives up the reaping.
    ~CJobObject();
    CJobObject(const CJobObject&) = delete;
    CJobObject& operator=(const CJobObject&) = delete;

    // The process (a leader of its own process group) joins the job.
    BOOL AssignProcess(pid_t pid);
    // Blocks until every process of the job has ended; FALSE when the wait
    // failed (no process assigned).
    BOOL WaitUntilEmpty();

private:
    bool m_subreaper = false;
    pid_t m_process = 0;
};

class CHeldProcess {
public:
    CHeldProcess() = default;
    // A process still held is ended.
    ~CHeldProcess();
    CHeldProcess(const CHeldProcess&) = delete;
    CHeldProcess& operator=(const CHeldProcess&) = delete;

    // Starts the program of the open descriptor (readable, executable) with
    // the arguments (args[0] its name) and the caller's environment, held.
    // 0 on success, else the errno of the failed start.
    int Start(int programFd, const std::vector<std::string>& args);
    // Lets the held program run: FALSE (errno set) when the release failed
    // and the process is still held; TRUE once released, with runError the
    // errno why the program could not be run (the process has ended then),
    // 0 when it runs.
    BOOL Release(int& runError);
    // Ends the process at once (SIGKILL).
    void Terminate();

    pid_t GetProcessId() const { return m_pid; }

private:
    void ClosePipes();

    pid_t m_pid = 0;
    int m_release = -1;  // the write end the held child waits on
    int m_status = -1;   // the read end of the child's exec failure
    bool m_held = false;
};
