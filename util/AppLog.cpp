#include "util/AppLog.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Module.h"
#include "platform/registry/Registry.h"
#include "util/Files.h"
#include "util/FindFileHandle.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr std::size_t kEntryBuffer = 32000;  // characters including the terminator

// The number in decimal, with leading zeros to at least width digits (as
// printf's "%0*ld"); a negative number keeps its sign in front.
void AppendDigits(std::string& text, long value, int width)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        text += '-';
        --width;
    }
    for (int i = n; i < width; ++i)
        text += '0';
    while (n > 0)
        text += digits[--n];
}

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
    std::tm tm {};
    ::localtime_r(&t, &tm);
    return DayNumber(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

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

const char* CAppLog::GetLevelWord(int level)
{
    switch (level) {
    case LevelSuccess: return "Success";
    case LevelInfo: return "Info";
    case LevelWarning: return "Warning";
    case LevelError: return "Error";
    case LevelDebug: return "Debug";
    default: return "";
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
    if (m_fd >= 0)
        return FALSE;
    m_fileName = pattern;
    std::size_t mark = pattern.find("%s");
    if (daily && mark != std::string::npos) {
        m_dailyPattern = pattern;
        std::time_t now = std::time(nullptr);
        std::tm tm {};
        ::localtime_r(&now, &tm);
        m_fileYear = tm.tm_year + 1900;
        m_fileMonth = tm.tm_mon + 1;
        m_fileDayOfMonth = tm.tm_mday;
        m_fileDay = DayNumber(m_fileYear, m_fileMonth, m_fileDayOfMonth);
        char date[40];
        std::snprintf(date, sizeof date, "%04ld%02ld%02ld", static_cast<long>(m_fileYear),
                      static_cast<long>(m_fileMonth), static_cast<long>(m_fileDayOfMonth));
        m_fileName = pattern.substr(0, mark) + date + pattern.substr(mark + 2);
    }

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
    OsFileStatus st;
    if (m_fd < 0 || !OsStatus(m_fd, st)) {
        CloseFileLocked();
        return FALSE;
    }
    if ((st.nMode & 077) != 0)
        OsSetMode(m_fd, st.nMode & 0700);
    if (st.nSize > 0 && m_separatorLines)
        AppendLine(std::string(80, '-') + "\r\n");
    return TRUE;
}

void CAppLog::DeleteOldFiles()
{
    if (m_dailyPattern.empty())
        return;
    std::string pattern = m_dailyPattern;
    pattern.replace(pattern.find("%s"), 2, "*");
    std::string folder = GetPathFolder(pattern);

    std::vector<std::string> old;
    CFindFileHandle find;
    if (find.FindFirst(pattern)) {
        do {
            if (find.GetName() == "." || find.GetName() == "..")
                continue;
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

#define ZIRBO_LOG_ENTRY(level)            \
    do {                                  \
        va_list args;                     \
        va_start(args, format);           \
        WriteV(nullptr, level, format, args); \
        va_end(args);                     \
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

void CAppLog::WriteV(std::string* receiver, int level, const char* format, va_list args)
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    const BOOL debug = m_debug;
    try {
        std::string message;
        char buffer[kEntryBuffer];
        int n = format ? std::vsnprintf(buffer, sizeof buffer, format, args) : -1;
        if (n < 0)
            message = std::string("Beim Formatieren des Log-Eintrages ist eine Ausnahme aufgetreten! "
                                  "Der Format-String lautet: '") +
                      (format ? format : "") + "'";
        else
            message = buffer;  // vsnprintf cut it at 31,999 characters
        if (receiver)
            *receiver = message;

        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
        const long millis = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
        std::tm tm {};
        ::localtime_r(&seconds, &tm);
        std::string line;
        if (debug) {
            char prefix[128];
            std::snprintf(prefix, sizeof prefix, "%02ld.%02ld.%04ld %02ld:%02ld:%02ld.%03ld/%lu/%lu %s: ",
                          long(tm.tm_mday), long(tm.tm_mon + 1), long(tm.tm_year + 1900), long(tm.tm_hour),
                          long(tm.tm_min), long(tm.tm_sec), millis, (unsigned long)m_processId,
                          (unsigned long)GetCurrentThreadId(), GetLevelWord(level));
            line = prefix;
        } else {
            // "dd.mm.yyyy hh:mm:ss.mmm Level: ", composed directly: a run
            // writes thousands of entries.
            line.reserve(40 + message.size());
            AppendDigits(line, tm.tm_mday, 2);
            line += '.';
            AppendDigits(line, tm.tm_mon + 1, 2);
            line += '.';
            AppendDigits(line, tm.tm_year + 1900, 4);
            line += ' ';
            AppendDigits(line, tm.tm_hour, 2);
            line += ':';
            AppendDigits(line, tm.tm_min, 2);
            line += ':';
            AppendDigits(line, tm.tm_sec, 2);
            line += '.';
            AppendDigits(line, millis, 3);
            line += ' ';
            line += GetLevelWord(level);
            line += ": ";
        }

        if (level != LevelDebug || debug) {
            line += message;
            line += "\r\n";
            AppendLine(line);
        }
    } catch (...) {
        // The log never lets a failure out.
    }
}

void CAppLog::WriteLine(const std::string& text)
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    AppendLine(text);
}

void CAppLog::AppendLine(const std::string& text)
{
    if (m_fd < 0)
        return;
    bool locked = m_fileMutex && m_fileMutex->Lock() == WAIT_OBJECT_0;
    std::size_t done = 0;
    while (done < text.size()) {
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

BOOL CAppLog::IsFileOpen() const
{
    std::lock_guard<std::mutex> entry(m_entryLock);
    return m_fd >= 0 ? TRUE : FALSE;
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
    static CAppLog log;
    return log;
}
