/*
 * Checks CAppLog by letting it write real files in a temporary directory and comparing what lands
 * there, byte for byte or by pattern. The fixture prepares the directory and the expected name of
 * today's file; a test then opens a log, writes, and closes it before reading the lines back,
 * because closing adds a final line that the line counts include. Debug mode and the number of
 * days to keep old files come partly from registry values under one shared key, which tests set
 * before the log reads them. Two tests run a second thread against the log, and one forks two
 * processes that write the same file.
 */
#include "util/AppLog.h"

#include "platform/os/Module.h"
#include "platform/registry/Registry.h"
#include "tests/support/AppLogProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <utime.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Used under both HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, so a test can set the user's and the
// machine's value of the same name side by side.
const char* const kKey = "Software\\Brindelwerk\\zirbo";

// Googletest builds a fresh fixture for each test, so the directory and the files in it belong to
// one test and leftovers of another cannot change its line counts or deletions.
class AppLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so this must be a writable array and not a pointer
        // to a literal.
        char tmpl[] = "/tmp/zirbo-log-XXXXXX";
        home = ::mkdtemp(tmpl);
        ::setenv("ZIRBO_HOME", home.c_str(), 1);
        logDir = home + "/data/Log";
        fs::create_directories(logDir);
        // The %s stays in the pattern; the log puts the date there when OpenFile gets TRUE.
        // todayFile below is the name expected from that, built independently with strftime.
        pattern = logDir + "/zirbo_%s.log";
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        ::localtime_r(&now, &tm);
        char name[64];
        std::strftime(name, sizeof name, "zirbo_%Y%m%d.log", &tm);
        todayFile = logDir + "/" + name;
    }
    void TearDown() override
    {
        ::unsetenv("ZIRBO_HOME");
        fs::remove_all(home);
    }

    // Splits a file at CR LF and expects nothing after the last one. For "a\r\nb\r\n" start moves
    // 0, 3, 6 and equals the size 6; with "a\r\nb" it stops at 3 while the size is 4, and the
    // check fails. An empty or missing file gives no lines and passes that check, so callers check
    // the count themselves.
    static std::vector<std::string> Lines(const std::string& path)
    {
        // Binary mode keeps the CR LF pairs as they are on disk, which the search below depends
        // on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(text.size(), start) << "the file ends with a whole line";
        return lines;
    }

    // A file whose last write lies the given number of days before today.
    std::string Aged(const std::string& name, int days)
    {
        std::string path = logDir + "/" + name;
        // The temporary stream closes at the end of this statement, so no later write can replace
        // the time set by utime below.
        std::ofstream(path) << "alt";
        std::time_t when = std::time(nullptr) - days * 86400L;
        utimbuf times{when, when};
        ::utime(path.c_str(), &times);
        return path;
    }

    std::string home, logDir, pattern, todayFile;
};

// The empty last alternative admits an entry whose level has no word, which then reads ": text"
// straight after the time.
const std::regex kPrefix(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3} (Success|Info|Warning|Error|): .*)");

TEST_F(AppLogTest, LinesCarryTimeAndLevelWord)
{
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(pattern, TRUE));
    EXPECT_EQ(todayFile, log.GetFileName());
    EXPECT_FALSE(log.OpenFile(pattern, TRUE));  // one file per log
    // The local time of the entry to the minute, as it was just before or
    // just after it was written.
    auto minute = [] {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        ::localtime_r(&now, &tm);
        char text[32];
        std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &tm);
        return std::string(text);
    };
    const std::string before = minute();
    log.Success("CTest::A: %d", 1);
    const std::string after = minute();
    log.Info("CTest::B: %s", "zwei");
    log.Warning("drei");
    log.Error("vier");
    log.Debug("nicht im Normalbetrieb");
    // A level without a word is still written; only the word before the colon is missing.
    log.Log(7, "ohne Stufe");
    // The flag picks the level: FALSE gives Info here, and TRUE gives Error in the next call.
    log.WarningOrInfo(FALSE, "info");
    log.ErrorOrInfo(TRUE, "fehler");
    std::string received;
    va_list none{};
    // The format takes no arguments, so an empty va_list will do. The doubled percent sign shows
    // that the text still goes through formatting, and the caller receives the message without
    // time and level.
    log.WriteV(&received, CAppLog::LevelInfo, "nur %%", none);
    EXPECT_EQ("nur %", received);
    log.Shutdown();

    std::vector<std::string> lines = Lines(todayFile);
    // Eight entries and the closing line; the Debug call leaves nothing because debug mode is off.
    ASSERT_EQ(9u, lines.size());
    const char* words[] = {"Success: CTest::A: 1", "Info: CTest::B: zwei", "Warning: drei", "Error: vier",
                           ": ohne Stufe",         "Info: info",           "Error: fehler", "Info: nur %"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], kPrefix)) << lines[i];
        // The time "dd.mm.yyyy hh:mm:ss.mmm" takes 23 characters and a space follows, so the level
        // word starts at 24.
        EXPECT_EQ(24u, lines[i].find(words[i])) << lines[i];
    }
    EXPECT_TRUE(lines[0].compare(0, 16, before) == 0 || lines[0].compare(0, 16, after) == 0) << lines[0];
    EXPECT_EQ(std::string(80, '='), lines[8]);
}

// Entries written in consecutive seconds each carry their own second, in
// normal and in debug mode.
TEST_F(AppLogTest, EachEntryCarriesTheSecondItWasWrittenIn)
{
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(logDir + "/sekunden.log", FALSE));
    auto second = [] {
        // Reads the system clock directly: on Linux std::time may lag it by a kernel tick and so
        // still give the old second just after a new one has begun.
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm tm{};
        ::localtime_r(&now, &tm);
        char text[32];
        std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &tm);
        return std::string(text);
    };
    std::vector<std::pair<std::string, std::string>> around;
    for (int i = 0; i < 3; ++i) {
        // Just after the start of the next second.
        std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now()) +
                                      std::chrono::milliseconds(5));
        // Entries 0 and 1 are written in normal mode and entry 2 in debug mode, within the same
        // open file.
        log.SetDebug(i == 2);
        const std::string before = second();
        log.Info("Eintrag %d", i);
        around.emplace_back(before, second());
    }
    log.CloseFile();
    std::vector<std::string> lines = Lines(logDir + "/sekunden.log");
    ASSERT_EQ(4u, lines.size());
    for (int i = 0; i < 3; ++i) {
        // The first 19 characters are date and time to the second, in both modes. The text is
        // searched for without a fixed position below, since debug mode puts the ids in front of
        // the level.
        const std::string stamp = lines[i].substr(0, 19);
        EXPECT_TRUE(stamp == around[i].first || stamp == around[i].second) << lines[i];
        EXPECT_NE(std::string::npos, lines[i].find("Info: Eintrag " + std::to_string(i))) << lines[i];
    }
}

TEST_F(AppLogTest, DebugModeAddsProcessAndThreadId)
{
    ASSERT_TRUE(CRegistry::SetDword(HKEY_CURRENT_USER, kKey, "LoggingEnabled", 1));
    CAppLog log;
    log.ReadDebugFlag(kKey, "LoggingEnabled");
    ASSERT_TRUE(log.IsDebug());
    ASSERT_TRUE(log.OpenFile(logDir + "/debug.log", FALSE));
    log.Debug("Lösche %s", "nichts");
    log.Info("x");
    log.CloseFile();
    std::vector<std::string> lines = Lines(logDir + "/debug.log");
    ASSERT_EQ(3u, lines.size());
    // The ids follow the milliseconds without a space, so they start at 23, and the level comes
    // after them.
    std::string ids = "/" + std::to_string(GetCurrentProcessId()) + "/" + std::to_string(GetCurrentThreadId());
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3})" + ids +
                                                      " Debug: Lösche nichts")))
        << lines[0];
    EXPECT_EQ(23u, lines[1].find(ids + " Info: x"));

    // A string value is not a DWORD and switches nothing on.
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey, "LoggingEnabled", "1"));
    CAppLog other;
    other.ReadDebugFlag(kKey, "LoggingEnabled");
    EXPECT_FALSE(other.IsDebug());
}

TEST_F(AppLogTest, SecondOpenerWritesSeparatorAndLongEntriesAreCut)
{
    {
        CAppLog first;
        // Without separator lines the first log adds no closing line when it goes out of scope, so
        // its entry is the only line the second opener finds.
        first.SetSeparatorLines(FALSE);
        ASSERT_TRUE(first.OpenFile(pattern, TRUE));
        first.Info("erster");
    }
    CAppLog second;
    ASSERT_TRUE(second.OpenFile(pattern, TRUE));
    second.Info("%s", std::string(40000, 'x').c_str());
    second.Shutdown();
    std::vector<std::string> lines = Lines(todayFile);
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(std::string(80, '-'), lines[1]);
    // The first ": " is the one after the level, since the colons in the time have no space behind
    // them. Of the 40000 characters 31999 remain.
    EXPECT_EQ(std::string(31999, 'x'), lines[2].substr(lines[2].find(": ") + 2));
}

TEST_F(AppLogTest, TwoProcessesWriteWholeLines)
{
    const int entries = 300;
    auto writer = [&](char mark) {
        pid_t pid = ::fork();
        // The child leaves through _exit, so it neither goes on with the test run nor removes the
        // shared directory in TearDown. Destructors do not run either, hence the explicit
        // Shutdown.
        if (pid == 0) {
            CAppLog log;
            if (!log.OpenFile(pattern, TRUE))
                ::_exit(1);
            // The text length grows with the number and repeats the writer's mark: entry 7 of 'a'
            // is "a00007 " and 3007 times 'a'. A cut line or one mixed with the other process's
            // text therefore cannot match.
            for (int i = 0; i < entries; ++i)
                log.Info("%c%05d %s", mark, i, std::string(3000 + i, mark).c_str());
            log.Shutdown();
            ::_exit(0);
        }
        return pid;
    };
    pid_t a = writer('a');
    pid_t b = writer('b');
    int sa = 0, sb = 0;
    ::waitpid(a, &sa, 0);
    ::waitpid(b, &sb, 0);
    ASSERT_EQ(0, WEXITSTATUS(sa));
    ASSERT_EQ(0, WEXITSTATUS(sb));

    int count[2] = {0, 0};
    int separators = 0;
    for (const std::string& line : Lines(todayFile)) {
        if (line == std::string(80, '-') || line == std::string(80, '=')) {
            ++separators;
            continue;
        }
        ASSERT_TRUE(std::regex_match(line.substr(0, 40),
                                     std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3} Info: .*)")))
            << line.substr(0, 60);
        // The message starts at 30: 23 characters of time, a space and "Info: ".
        std::string message = line.substr(30);
        char mark = message[0];
        ASSERT_TRUE(mark == 'a' || mark == 'b');
        int i = std::stoi(message.substr(1, 5));
        EXPECT_EQ(std::string(1, mark) + message.substr(1, 5) + " " + std::string(3000 + i, mark), message);
        // Lines of the two processes may alternate freely, so each mark has its own counter of the
        // next expected number.
        EXPECT_EQ(count[mark - 'a']++, i) << "entries of one process keep their order";
    }
    EXPECT_EQ(entries, count[0]);
    EXPECT_EQ(entries, count[1]);
    // Two "=" lines, and a "-" line when one process opened after the other wrote.
    EXPECT_TRUE(separators == 2 || separators == 3) << separators;
}

// A thread that logs while the log shuts down writes its entries before the
// closing line or drops them: none after it, none into the file that gets
// the closed descriptor's number next.
TEST_F(AppLogTest, LoggingWhileTheLogShutsDownStaysInTheLog)
{
    const std::regex entry(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3} Info: Eintrag \d+)");
    // Where the shutdown meets the writer differs from run to run, so it is repeated, with new
    // files each round.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string file = logDir + "/runde" + std::to_string(round) + ".log";
        const std::string other = logDir + "/fremd" + std::to_string(round) + ".txt";
        CAppLog log;
        ASSERT_TRUE(log.OpenFile(file, FALSE));
        std::atomic<bool> stop{false};
        std::atomic<int> count{0};
        std::thread writer([&] {
            while (!stop) {
                log.Info("Eintrag %d", count.fetch_add(1));
                std::this_thread::sleep_for(std::chrono::microseconds(50));  // lets the closing thread in
            }
        });
        // The counter rises before the entry is written, so at 3 at least two entries are complete
        // and the writer is busy.
        while (count < 3)
            std::this_thread::yield();
        log.Shutdown();
        // open returns the lowest free descriptor number, which makes this file the likely heir of
        // the number the log just gave up.
        const int fd = ::open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Waits for 20 more attempts, so that the writer surely logs after the shutdown while the
        // other file is open.
        for (const int after = count + 20; count < after;)
            std::this_thread::yield();
        stop = true;
        writer.join();
        ::close(fd);

        EXPECT_EQ(0u, fs::file_size(other));
        std::vector<std::string> lines = Lines(file);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::string(80, '='), lines.back());
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_TRUE(std::regex_match(lines[i], entry)) << lines[i];
    }
}

// The debug switch changes while another thread writes: each entry is
// written whole in the form of the switch as it stood when the entry began,
// a Debug entry always with process and thread id.
TEST_F(AppLogTest, TheDebugSwitchMayChangeWhileAnotherThreadWrites)
{
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(logDir + "/umschalten.log", FALSE));
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            // Leaves a line only while debug mode is on, so the number of lines is not fixed;
            // written counts pairs of calls.
            log.Debug("Debug %d", i);
            log.Info("Info %d", i);
            ++written;
        }
    });
    // On a busy machine the writer may start late: switch until it has
    // written a good number of pairs while the switch was changing.
    for (int i = 0; i < 2000 || written < 200; ++i) {
        log.SetDebug(i % 2 == 0);
        // Only this thread changes the switch, so it must read back the value just set.
        if (log.IsDebug() != (i % 2 == 0))
            ADD_FAILURE() << "switch " << i;
        std::this_thread::yield();
    }
    stop = true;
    writer.join();
    log.CloseFile();
    const std::regex debugForm(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3}/\d+/\d+ (Debug|Info): \w+ \d+)");
    // Admits Info alone: a Debug entry without ids matches neither form and fails the test.
    const std::regex plainForm(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3} Info: Info \d+)");
    std::vector<std::string> lines = Lines(logDir + "/umschalten.log");
    ASSERT_GT(lines.size(), 1u);
    lines.pop_back();  // the closing line
    for (const std::string& line : lines)
        ASSERT_TRUE(std::regex_match(line, debugForm) || std::regex_match(line, plainForm)) << line;
}

// Entries name employees and amounts: the file is its owner's only, under
// an ordinary umask and also where an earlier run left it readable for others.
TEST_F(AppLogTest, TheFileIsItsOwnersOnly)
{
    const std::string existing = logDir + "/alt.log";
    std::ofstream(existing) << "alt\r\n";
    ::chmod(existing.c_str(), 0644);
    // With this umask a file created with the usual 0666 would end up as 0644, so the expected
    // 0600 has to come from the log itself.
    const mode_t saved = ::umask(022);
    for (const std::string& file : {logDir + "/neu.log", existing}) {
        CAppLog log;
        ASSERT_TRUE(log.OpenFile(file, FALSE));
        log.Info("Huber Anna: Gehalt 3.000,00");
        log.CloseFile();
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
    ::umask(saved);
}

TEST_F(AppLogTest, OldFilesBeyondTheKeepDaysAreDeletedAtStart)
{
    std::string keep31 = Aged("zirbo_20000101.log", 31);
    // One day over the limit of 31, while the file above lies exactly on it and stays. Both names
    // carry a date in 2000, so the age must come from the last write.
    std::string old32 = Aged("zirbo_20000102.log", 32);
    std::string foreign = Aged("anderes_20000101.log", 90);
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(pattern, TRUE));
    log.ReadKeepDays(kKey, "LoggingDeleteAfterDays");
    EXPECT_EQ(31u, log.GetKeepDays());
    log.DeleteOldFiles();
    EXPECT_TRUE(fs::exists(keep31));
    EXPECT_FALSE(fs::exists(old32));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(todayFile));

    // In debug mode each deletion is logged first.
    std::string older = Aged("zirbo_20000106.log", 40);
    // This log never reads the keep days, yet a file 40 days old goes: a limit applies without the
    // registry too.
    CAppLog debugLog;
    debugLog.SetDebug(TRUE);
    ASSERT_TRUE(debugLog.OpenFile(pattern, TRUE));
    debugLog.DeleteOldFiles();
    debugLog.CloseFile();
    EXPECT_FALSE(fs::exists(older));
    std::vector<std::string> lines = Lines(todayFile);
    ASSERT_LE(2u, lines.size());
    // The last line is the closing line, so the deletion is the one before it.
    const std::string& line = lines[lines.size() - 2];
    EXPECT_EQ("Debug: Lösche altes Logfile '" + older + "' ...", line.substr(line.find("Debug: ")));
}

TEST_F(AppLogTest, KeepDaysComeFromTheMachineFirst)
{
    struct Case {
        // Zero counts as not set: the machine's value wins if it is not zero, then the user's, and
        // 31 applies when both are zero.
        DWORD machine, user, expected;
    } cases[] = {{0, 0, 31}, {5, 9, 5}, {0, 9, 9}};
    for (const Case& c : cases) {
        CRegistry::SetDword(HKEY_LOCAL_MACHINE, kKey, "LoggingDeleteAfterDays", c.machine);
        CRegistry::SetDword(HKEY_CURRENT_USER, kKey, "LoggingDeleteAfterDays", c.user);
        CAppLog log;
        ASSERT_TRUE(log.OpenFile(pattern, TRUE));
        log.ReadKeepDays(kKey, "LoggingDeleteAfterDays");
        EXPECT_EQ(c.expected, log.GetKeepDays());
    }

    std::string six = Aged("zirbo_20000103.log", 6);
    std::string four = Aged("zirbo_20000104.log", 4);
    // The user's value is still 9 from the last case and would keep the file of 6 days; its
    // deletion shows that the machine's 5 decides.
    CRegistry::SetDword(HKEY_LOCAL_MACHINE, kKey, "LoggingDeleteAfterDays", 5);
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(pattern, TRUE));
    log.ReadKeepDays(kKey, "LoggingDeleteAfterDays");
    log.DeleteOldFiles();
    EXPECT_FALSE(fs::exists(six));
    EXPECT_TRUE(fs::exists(four));
}

TEST_F(AppLogTest, PatternWithoutDateIsNoDailyFile)
{
    CRegistry::SetDword(HKEY_LOCAL_MACHINE, kKey, "LoggingDeleteAfterDays", 1);
    // At 60 days the file is beyond both the registry's limit of 1 and the default of 31, so it
    // survives only because no daily files are cleaned up here.
    std::string old = Aged("zirbo_20000105.log", 60);
    CAppLog log;
    ASSERT_TRUE(log.OpenFile(logDir + "/fest.log", TRUE));
    EXPECT_EQ(logDir + "/fest.log", log.GetFileName());
    log.ReadKeepDays(kKey, "LoggingDeleteAfterDays");
    // The registry's 1 is not taken over for a name without a date.
    EXPECT_EQ(31u, log.GetKeepDays());
    log.DeleteOldFiles();
    EXPECT_TRUE(fs::exists(old));
}

TEST_F(AppLogTest, WithoutFileEntriesAreDropped)
{
    CAppLog log;
    // The directory does not exist and OpenFile does not create it.
    EXPECT_FALSE(log.OpenFile(home + "/fehlt/Log/zirbo_%s.log", TRUE));
    EXPECT_FALSE(CAppLogProbe::IsFileOpen(log));
    std::string received;
    va_list none{};
    // The entry has no file to go to, but the caller still gets the formatted text.
    log.WriteV(&received, CAppLog::LevelError, "trotzdem formatiert", none);
    EXPECT_EQ("trotzdem formatiert", received);
    EXPECT_TRUE(log.OpenFile(pattern, TRUE));  // a failed open leaves the log closed, not stuck
}

}  // namespace
