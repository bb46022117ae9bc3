/*
 * Formats log entries and appends them as whole lines to a text file shared between threads and
 * processes. The variadic entry methods funnel into WriteV, which formats the message, puts a
 * prefix with time and level in front and hands the line to AppendLine, the one place that writes
 * to the descriptor. OpenFile has to come first for a daily log, because it records the pattern
 * and file date that ReadKeepDays and DeleteOldFiles depend on. The entry lock is not recursive,
 * so code that already holds it calls AppendLine and CloseFileLocked, not WriteLine, CloseFile or
 * an entry method.
 */
#include "util/AppLog.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Module.h"
#include "platform/registry/Registry.h"
#include "util/Files.h"
#include "util/FindFileHandle.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kEntryBuffer = 32000;  // characters including the terminator
constexpr std::size_t kPrefixRoom = 160;     // room for the longest prefix before the entry
// Must stay below kPrefixRoom, since the finished prefix is copied into that room directly in
// front of the message.
constexpr std::size_t kDebugPrefix = 128;    // the debug prefix, cut there including the terminator

// The number in decimal, with leading zeros to at least width digits (as
// printf's "%0*ld"); a negative number keeps its sign in front. Returns the
// end of the digits written.
char* PutDigits(char* out, long value, int width)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest long, whose positive counterpart
    // does not fit into a long.
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        *out++ = '-';
        --width;
    }
    for (int i = n; i < width; ++i)
        *out++ = '0';
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// Days since 1970-01-01, which itself is 0; 1970-02-01 gives 31. Plain day numbers let dates be
// compared across month and year ends by simple addition.
long DayNumber(int year, int month, int day)
{
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                    std::chrono::day(static_cast<unsigned>(day)))
        .time_since_epoch()
        .count();
}

long LocalDayNumber(std::time_t t)
{
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return DayNumber(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A value that cannot be read comes back as 0, so callers treat it the same as a stored 0.
DWORD ReadDword(RegHive hive, const std::string& key, const std::string& name)
{
    DWORD value = 0;
    return CRegistry::GetDword(hive, key, name, value) ? value : 0;
}

}  // namespace

CAppLog::CAppLog() : m_processId(GetCurrentProcessId()) {}

CAppLog::~CAppLog()
{
    Shutdown();
}

// An unknown level yields an empty word, not null, because WriteV takes its length and prints it.
const char* CAppLog::GetLevelWord(int level)
{
    switch (level) {
    case LevelSuccess:
        return "Success";
    case LevelInfo:
        return "Info";
    case LevelWarning:
        return "Warning";
    case LevelError:
        return "Error";
    case LevelDebug:
        return "Debug";
    default:
        return "";
    }
}

void CAppLog::ReadDebugFlag(const std::string& keyPath, const std::string& valueName)
{
    if (ReadDword(HKEY_LOCAL_MACHINE, keyPath, valueName) != 0 || ReadDword(HKEY_CURRENT_USER, keyPath, valueName) != 0)
        m_debug = TRUE;
}

void CAppLog::ReadKeepDays(const std::string& keyPath, const std::string& valueName)
{
    if (m_dailyPattern.empty())
        return;
    if (DWORD days = ReadDword(HKEY_LOCAL_MACHINE, keyPath, valueName); days != 0)
        m_keepDays = days;
    else if (DWORD userDays = ReadDword(HKEY_CURRENT_USER, keyPath, valueName); userDays != 0)
        m_keepDays = userDays;
}

BOOL CAppLog::OpenFile(const std::string& pattern, BOOL daily)
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    // A second open is refused before any member changes, so the file already open keeps its name
    // and date.
    if (m_fd >= 0)
        return FALSE;
    m_fileName = pattern;
    std::size_t mark = pattern.find("%s");
    if (daily && mark != std::string::npos) {
        m_dailyPattern = pattern;
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        ::localtime_r(&now, &tm);
        m_fileYear = tm.tm_year + 1900;
        m_fileMonth = tm.tm_mon + 1;
        m_fileDayOfMonth = tm.tm_mday;
        // Kept as the reference day for DeleteOldFiles, which measures age against this file's
        // date and not against the clock.
        m_fileDay = DayNumber(m_fileYear, m_fileMonth, m_fileDayOfMonth);
        char date[40];
        std::snprintf(date, sizeof date, "%04ld%02ld%02ld", static_cast<long>(m_fileYear),
                      static_cast<long>(m_fileMonth), static_cast<long>(m_fileDayOfMonth));
        m_fileName = pattern.substr(0, mark) + date + pattern.substr(mark + 2);
    }

    // The mutex name is the file name in upper case with forward slashes, so "Log\a.txt" and
    // "log/A.TXT" lead to the same mutex "LOG/A.TXT". Changing this rule would let copies of the
    // program with different rules write without excluding each other.
    std::string mutexName = m_fileName;
    for (char& c : mutexName)
        c = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    m_fileMutex = std::make_unique<CNamedMutex>();
    if (!m_fileMutex->Create(mutexName)) {
        m_fileMutex.reset();
        return FALSE;
    }

    // The entries hold payroll data: the file is its owner's only, also one
    // that an earlier run left readable for others.
    m_fd = OsOpen(m_fileName, OS_OPEN_WRITE | OS_OPEN_CREATE | OS_OPEN_APPEND | OS_OPEN_DSYNC, 0600);
    // If the status query fails, the descriptor is already open; CloseFileLocked then releases it
    // together with the mutex, so a later OpenFile can try again.
    OsFileStatus st;
    if (m_fd < 0 || !OsStatus(m_fd, st)) {
        CloseFileLocked();
        return FALSE;
    }
    // Creation mode applies only to a new file, so an existing one is narrowed here: 0644 becomes
    // 0600.
    if ((st.nMode & 077) != 0)
        OsSetMode(m_fd, st.nMode & 0700);
    // Only a file that already has content gets the dashed line, which sets this run apart from
    // the earlier entries.
    if (st.nSize > 0 && m_separatorLines)
        AppendLine(std::string(80, '-') + "\r\n");
    return TRUE;
}

// Runs without the entry lock, because the Debug calls below take it themselves and would
// otherwise block on it.
void CAppLog::DeleteOldFiles()
{
    if (m_dailyPattern.empty())
        return;
    std::string pattern = m_dailyPattern;
    // The mark is certain to be found: m_dailyPattern is set only from a pattern that contains it.
    pattern.replace(pattern.find("%s"), 2, "*");
    std::string folder = GetPathFolder(pattern);

    // Paths are collected first and deleted after the search, so the folder is not changed while
    // it is being listed.
    std::vector<std::string> old;
    CFindFileHandle find;
    if (find.FindFirst(pattern)) {
        do {
            if (find.GetName() == "." || find.GetName() == "..")
                continue;
            // With a file date of 14.12.2026 and 31 keep days, a file last written on 13.11. is
            // exactly 31 days old and stays; one from 12.11. goes.
            if (m_fileDay > LocalDayNumber(find.GetLastWriteTime()) + static_cast<long>(m_keepDays))
                old.push_back(CombinePath(folder, find.GetName()));
        } while (find.FindNext());
    }
    for (const std::string& path : old) {
        Debug("Lösche altes Logfile '%s' ...", path.c_str());
        if (!DeleteFileForce(path))
            Debug("Fehler %ld beim Löschen des Logfiles '%s' aufgetreten!", static_cast<long>(errno), path.c_str());
    }
}

// A macro and not a function, because va_start must run in the variadic method itself. It relies
// on that method's last named parameter being called format.
#define ZIRBO_LOG_ENTRY(level)                                                                                         \
    do {                                                                                                               \
        va_list args;                                                                                                  \
        va_start(args, format);                                                                                        \
        WriteV(nullptr, level, format, args);                                                                          \
        va_end(args);                                                                                                  \
    } while (0)

void CAppLog::Success(const char* format, ...)
{
    ZIRBO_LOG_ENTRY(LevelSuccess);
}

void CAppLog::Info(const char* format, ...)
{
    ZIRBO_LOG_ENTRY(LevelInfo);
}

void CAppLog::Warning(const char* format, ...)
{
    ZIRBO_LOG_ENTRY(LevelWarning);
}

void CAppLog::Error(const char* format, ...)
{
    ZIRBO_LOG_ENTRY(LevelError);
}

void CAppLog::Debug(const char* format, ...)
{
    // Leaves before any formatting, so debug calls cost little while debug mode is off.
    if (!m_debug)
        return;
    ZIRBO_LOG_ENTRY(LevelDebug);
}

void CAppLog::Log(int level, const char* format, ...)
{
    ZIRBO_LOG_ENTRY(level);
}

void CAppLog::WarningOrInfo(BOOL warning, const char* format, ...)
{
    ZIRBO_LOG_ENTRY(warning ? LevelWarning : LevelInfo);
}

void CAppLog::ErrorOrInfo(BOOL error, const char* format, ...)
{
    ZIRBO_LOG_ENTRY(error ? LevelError : LevelInfo);
}

#undef ZIRBO_LOG_ENTRY

// Consumes args: the caller still has to call va_end and must not read further arguments from the
// list.
void CAppLog::WriteV(std::string* receiver, int level, const char* format, va_list args)
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    // Read once, so that the decision to drop the entry and the choice of prefix agree even if
    // another thread switches debug mode meanwhile.
    const BOOL debug = m_debug;
    try {
        // The entry is formatted behind room for its prefix, so that the
        // line "<prefix><entry>\r\n" is made in place: a run writes
        // thousands of entries.
        char buffer[kPrefixRoom + kEntryBuffer + 2];
        char* const message = buffer + kPrefixRoom;
        const int n = format ? std::vsnprintf(message, kEntryBuffer, format, args) : -1;
        std::string failure;
        std::string_view text;
        if (n < 0) {
            failure = std::string("Beim Formatieren des Log-Eintrages ist eine Ausnahme aufgetreten! "
                                  "Der Format-String lautet: '") +
                      (format ? format : "") + "'";
            text = failure;
        } else {
            // The length comes from the buffer and not from n, as vsnprintf returns the
            // untruncated length: for a message of 40,000 characters n is 40,000, but only 31,999
            // are there.
            text = std::string_view(message, std::strlen(message));  // vsnprintf cut it at 31,999 characters
        }
        // Filled before the debug check, so the receiver gets its message even when the entry is
        // not written, and gets the failure text when formatting failed.
        if (receiver)
            receiver->assign(text);
        if (level == LevelDebug && !debug)
            return;

        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
        const long millis =
            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
        // Also refreshes m_secondText, which the prefix without debug details copies below, so
        // this call has to come first.
        const std::tm& tm = LocalTime(seconds);
        char prefix[kPrefixRoom];
        std::size_t length = 0;
        if (debug) {
            std::snprintf(prefix, kDebugPrefix,
                          "%02ld.%02ld.%04ld %02ld:%02ld:%02ld.%03ld/%lu/%lu %s: ", long(tm.tm_mday),
                          long(tm.tm_mon + 1), long(tm.tm_year + 1900), long(tm.tm_hour), long(tm.tm_min),
                          long(tm.tm_sec), millis, (unsigned long)m_processId, (unsigned long)GetCurrentThreadId(),
                          GetLevelWord(level));
            length = std::strlen(prefix);
        } else {
            // "dd.mm.yyyy hh:mm:ss.mmm Level: "
            char* end = std::copy_n(m_secondText, m_secondTextLength, prefix);
            *end++ = '.';
            end = PutDigits(end, millis, 3);
            *end++ = ' ';
            const char* word = GetLevelWord(level);
            end = std::copy_n(word, std::strlen(word), end);
            *end++ = ':';
            *end++ = ' ';
            length = static_cast<std::size_t>(end - prefix);
        }

        // After a formatting failure the buffer holds no usable message, so the line is put
        // together in a separate string.
        if (n < 0) {
            std::string line(prefix, length);
            line += failure;
            line += "\r\n";
            AppendLine(line);
        } else {
            // The prefix is copied so that it ends exactly where the message begins; a
            // 30-character prefix starts at message - 30, and start points there.
            char* const start = std::copy_n(prefix, length, message - length) - length;
            char* const end = message + text.size();
            // The line end overwrites the terminator. For the longest message it takes positions
            // 31,999 and 32,000, which is why the buffer has extra room behind kEntryBuffer.
            end[0] = '\r';
            end[1] = '\n';
            AppendLine(std::string_view(start, static_cast<std::size_t>(end + 2 - start)));
        }
    } catch (...) {
        // The log never lets a failure out.
    }
}

// The returned reference points to a member that the next call may overwrite, so it is valid only
// while the entry lock is held.
const std::tm& CAppLog::LocalTime(std::time_t seconds)
{
    // Comparing for inequality also renews the text when the clock is set back. The separate flag
    // is needed because 0 is itself a valid second.
    if (!m_secondKnown || seconds != m_second) {
        m_secondTime = std::tm{};
        ::localtime_r(&seconds, &m_secondTime);
        const std::tm& tm = m_secondTime;
        char* end = PutDigits(m_secondText, tm.tm_mday, 2);
        *end++ = '.';
        end = PutDigits(end, tm.tm_mon + 1, 2);
        *end++ = '.';
        end = PutDigits(end, tm.tm_year + 1900L, 4);
        *end++ = ' ';
        end = PutDigits(end, tm.tm_hour, 2);
        *end++ = ':';
        end = PutDigits(end, tm.tm_min, 2);
        *end++ = ':';
        end = PutDigits(end, tm.tm_sec, 2);
        m_secondTextLength = static_cast<std::size_t>(end - m_secondText);
        m_second = seconds;
        m_secondKnown = true;
    }
    return m_secondTime;
}

void CAppLog::WriteLine(const std::string& text)
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    AppendLine(text);
}

void CAppLog::AppendLine(std::string_view text)
{
    if (m_fd < 0)
        return;
    // If the mutex cannot be taken, the text is still written, and the flag prevents unlocking a
    // mutex that is not held.
    bool locked = m_fileMutex && m_fileMutex->Lock() == WAIT_OBJECT_0;
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from where it stopped; on an
        // error or zero bytes the rest is dropped.
        std::int64_t n = OsWrite(m_fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (locked)
        m_fileMutex->Unlock();
}

void CAppLog::CloseFile()
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    CloseFileLocked();
}

// The caller holds the entry lock. The closing line needs both descriptor and mutex, so it is
// written before either is given up. A repeated call finds m_fd at -1 and writes nothing, which
// lets the destructor follow an explicit Shutdown.
void CAppLog::CloseFileLocked()
{
    if (m_fd >= 0) {
        if (m_separatorLines)
            AppendLine(std::string(80, '=') + "\r\n");
        OsClose(m_fd);
        m_fd = -1;
    }
    m_fileMutex.reset();
}

BOOL CAppLog::OpenEventSource(const char* /*source*/, const char* /*messageFile*/)
{
    return FALSE;
}

void CAppLog::Shutdown()
{
    CloseEventSource();
    CloseFile();
}

CAppLog& GetAppLog()
{
    // Created on the first call, even if several threads arrive together; its destructor closes
    // the file at normal program exit.
    static CAppLog log;
    return log;
}
