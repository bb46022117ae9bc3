// The program log: one text file a day in the folder "Log" below the data
// folder, appended by every running copy of the program. Each line starts
// with the local time and a level word:
//   "14.12.2026 09:05:01.042 Info: CMainDoc::OpenDatabase: ..."
// and in debug mode with process and thread id after the time:
//   "14.12.2026 09:05:01.042/4711/4712 Debug: ..."
// Lines end with "\r\n".
//
// What holds: log failures never reach the user and nothing throws out of
// the log; without an open file every entry is formatted and dropped. An
// entry is made whole under the entry lock of the process, then appended
// under the file's named mutex, so entries of threads and processes never mix
// within a line (lock order: entry lock, then file mutex). Opening and
// closing the file take the entry lock as well, so a thread that logs while
// another shuts the log down writes either before the closing line or not
// at all, never to a closed descriptor. Entries are cut at 31,999 characters.
//
// There is no system event log here: OpenEventSource fails and the switches
// that steer event-log reporting are kept for the callers only.
//
// The file is its owner's only (0600): entries name employees and amounts.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/os/NamedObject.h"

#include <atomic>
#include <cstdarg>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class CAppLog {
public:
    enum Level { LevelSuccess = 1, LevelInfo = 2, LevelWarning = 3, LevelError = 4, LevelDebug = 5 };

    CAppLog();
    ~CAppLog();
    CAppLog(const CAppLog&) = delete;
    CAppLog& operator=(const CAppLog&) = delete;

    // Reads the DWORD below HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER; a
    // non-zero value in either switches debug mode on (never off).
    void ReadDebugFlag(const std::string& keyPath, const std::string& valueName);
    void SetDebug(BOOL debug) { m_debug = debug; }
    BOOL IsDebug() const { return m_debug; }

    // Opens the file; with daily set and "%s" in the pattern, "%s" becomes the
    // date of today as "%04ld%02ld%02ld" and stays so until the file is closed.
    BOOL OpenFile(const std::string& pattern, BOOL daily);
    // The keep days: a non-zero DWORD below HKEY_LOCAL_MACHINE, else one below
    // HKEY_CURRENT_USER, else the 31 days stay. Only for a daily file.
    void ReadKeepDays(const std::string& keyPath, const std::string& valueName);
    // Deletes the daily files of this pattern whose last-write date lies more
    // than the keep days before the current file's date.
    void DeleteOldFiles();

    void Success(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void WarningOrInfo(BOOL warning, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void ErrorOrInfo(BOOL error, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // The common entry writer; the receiver, when given, gets the message
    // without its prefix.
    void WriteV(std::string* receiver, int level, const char* format, va_list args);
    // Appends the text at the end of the file under the file mutex.
    void WriteLine(const std::string& text);
    // Writes the closing separator line and closes the file.
    void CloseFile();

    BOOL OpenEventSource(const char* source, const char* messageFile);
    void CloseEventSource() {}
    void Shutdown();

    void SetSeparatorLines(BOOL on) { m_separatorLines = on; }
    void SetNoEventLog(BOOL on) { m_noEventLog = on; }
    void SetWarningsAndErrorsOnly(BOOL on) { m_warningsAndErrorsOnly = on; }
    void SetNoDebuggerEcho(BOOL on) { m_noDebuggerEcho = on; }

    const std::string& GetFileName() const { return m_fileName; }
    DWORD GetKeepDays() const { return m_keepDays; }

    static const char* GetLevelWord(int level);

private:
    // The tests ask whether the log holds its file open.
    friend struct CAppLogProbe;

    // The caller holds the entry lock.
    void AppendLine(std::string_view text);
    // The local time of that second; its text "dd.mm.yyyy hh:mm:ss" is in
    // m_secondText. Entries of the same second take over the last one's.
    const std::tm& LocalTime(std::time_t seconds);
    void CloseFileLocked();

    std::string m_fileName;
    std::string m_dailyPattern;
    int m_fileYear = 0, m_fileMonth = 0, m_fileDayOfMonth = 0;
    long m_fileDay = 0;  // days since 1970-01-01 of the file date
    int m_fd = -1;
    std::unique_ptr<CNamedMutex> m_fileMutex;
    mutable std::mutex m_entryLock;
    // Switched by any thread while others write entries.
    std::atomic<BOOL> m_debug = FALSE;
    DWORD m_processId;
    BOOL m_separatorLines = TRUE;
    BOOL m_noEventLog = FALSE;
    BOOL m_warningsAndErrorsOnly = FALSE;
    BOOL m_noDebuggerEcho = FALSE;
    DWORD m_keepDays = 31;
    // The second of the last entry, under the entry lock.
    bool m_secondKnown = false;
    std::time_t m_second = 0;
    std::tm m_secondTime{};
    char m_secondText[96] = {};
    std::size_t m_secondTextLength = 0;
};

// The program log of this process.
CAppLog& GetAppLog();
