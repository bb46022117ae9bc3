// Starting other programs: a program with its arguments (never through a
// shell, so no argument can change what runs), waiting for it, its exit code,
// and opening a document or folder with the desktop's default program or a
// configured one.
//
// Exit codes: a program that ends normally gives its own code; one ended by a
// signal gives 128 plus the signal number, as the shells report it.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <sys/types.h>
#include <vector>

constexpr DWORD STILL_ACTIVE = 259;

struct SpawnRequest {
    std::vector<std::string> args;  // args[0] names the program (searched in PATH without a "/")
    std::string workDir;            // empty: the current folder
    int stdIn = -1;                 // -1: inherited
    int stdOut = -1;
    int stdErr = -1;
    bool newProcessGroup = false;  // leaves the caller's process group (and its job)
};

// Starts the program; pid and 0 on success, else the errno of the failed start
// (ENOENT when the program is not there).
int SpawnProcess(const SpawnRequest& request, pid_t& pid);

// Waits for a child of this process: WAIT_OBJECT_0 with its exit code when it
// ended (it is reaped then), WAIT_TIMEOUT, or WAIT_FAILED.
DWORD WaitForChild(pid_t pid, DWORD timeoutMs, DWORD& exitCode);

// TRUE when a process with this id exists and has not ended (a zombie child
// counts as ended).
BOOL ProcessExists(pid_t pid);

// Ends a process at once (SIGKILL); FALSE with errno when it cannot.
BOOL KillProcess(pid_t pid);

// The full path of a program as a start would find it: the text itself when it
// holds a "/" and is executable, else the first executable match in PATH;
// empty when there is none.
std::string FindProgram(const std::string& name);

// Splits a command line into arguments: blanks separate, double quotes group,
// a backslash before a double quote keeps the quote. No other expansion.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// TRUE for an address the desktop's opener may show as a web page: "http://"
// or "https://" (in any case) with something after it. Anything else (a
// file, a program, another scheme) is not one.
BOOL IsWebAddress(const std::string& address);

// The desktop's opener of documents, folders and web addresses: "xdg-open".
const char* GetDefaultOpenProgram();

// Opens a document, folder or web address with the given program, or with
// "xdg-open" when none is configured. Returns 0 and the pid of the started
// program, or ENOENT when the program is missing (see OpenErrorText).
int OpenWithProgram(const std::string& target, const std::string& program, pid_t& pid);

// The German message for a failed start or open: names the missing program
// (and the document, when one was to be opened).
std::string OpenErrorText(const std::string& target, const std::string& program, int error);
