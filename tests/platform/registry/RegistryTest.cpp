/*
 * Runs the registry hives, the private profile files and the folder lookup against real files in a
 * temporary folder. The fixture points ZIRBO_HOME at that folder before each test and deletes it
 * afterwards, so a test asks for a file's path only once the variable is set. Many tests work from
 * both ends: they write a file by hand and read it through the API, or change a value through the
 * API and compare the bytes on disk. Forked children act as other processes, whose writes can
 * reach the parent only through the file; their exit codes carry the outcome back.
 */
#include "platform/os/Module.h"
#include "platform/os/TemporaryFile.h"
#include "platform/registry/Folders.h"
#include "platform/registry/PrivateProfile.h"
#include "platform/registry/Registry.h"
#include "tests/support/RegistryValues.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A plain C string, so one side of each concatenation has to be a std::string before a subkey can
// be appended.
const char* const kKey = "Software\\Brindelwerk\\zirbo";

// The keys directly below the key as the hive's file names them in its key
// headers ("[...]"), in the order of the file.
std::vector<std::string> SubKeysInFile(RegHive hive, const std::string& key)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which the bytes of an umlaut are where char is signed.
    auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // The closing backslash shuts out the key's own header and siblings that only begin alike:
    // "...\zirbo2" does not start with "...\zirbo\".
    const std::string prefix = lower(key) + "\\";
    std::ifstream in(CRegistry::GetHivePath(hive), std::ios::binary);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // Binary mode keeps the CR of a CRLF line, and with it the test for a closing bracket
        // would fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The length is tested first because front() and back() are undefined on an empty string.
        if (line.size() < 2 || line.front() != '[' || line.back() != ']')
            continue;
        const std::string name = line.substr(1, line.size() - 2);
        // A further backslash after the prefix marks a deeper key: "UISettings" is taken,
        // "UISettings\Dlg\Cols" is not. Only the comparison is in lower case; the name returned
        // keeps the spelling of the file.
        if (lower(name).starts_with(prefix) && name.find('\\', prefix.size()) == std::string::npos)
            names.push_back(name.substr(prefix.size()));
    }
    return names;
}

// GoogleTest builds a new fixture object for each test, so no hive or profile file carries over to
// the next one. ZIRBO_HOME belongs to the whole process and is inherited by forked children, which
// therefore work on the same files as their parent.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/zirbo-reg-XXXXXX";
        home = ::mkdtemp(tmpl);
        ::setenv("ZIRBO_HOME", home.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("ZIRBO_HOME");
        // Goes by the stored path, as the variable has just been cleared.
        fs::remove_all(home);
    }

    // Runs the body in a child process and returns its exit code.
    template <class Fn>
    static int InChild(Fn&& body)
    {
        pid_t pid = ::fork();
        // _exit ends the child without destructors or exit handlers. The child thus never runs
        // TearDown, which would delete the folder under the parent, and never goes on with the
        // remaining tests.
        if (pid == 0)
            ::_exit(body() ? 0 : 1);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code; -1 differs from both 0 and 1, so a crash
        // cannot pass for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The value of ZIRBO_HOME during a test; expected paths are built from it.
    std::string home;
};

// The child writes and the parent reads. Four writes leave three values, because "Zeta" and "zeta"
// are the same name.
TEST_F(RegistryTest, ValuesRoundTripAcrossProcessesWithTypeAndOrder)
{
    ASSERT_EQ(0, InChild([] {
                  // The chain stops at the first write that fails and makes the exit code 1. The
                  // binary value needs its explicit length of 3: its first byte is NUL and would
                  // otherwise end the string at once.
                  return CRegistry::SetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Zeta", "erst") &&
                         CRegistry::SetDword(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Alpha",
                                             0x8000002A) &&
                         CRegistry::SetValue(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Mid",
                                             {REG_BINARY, std::string("\x00\xff\x10", 3)}) &&
                         CRegistry::SetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "zeta",
                                              "Grüße \"x\"\\n\nZeile\t2");
              }));

    // Asks in another spelling than the child wrote, since key names match regardless of case.
    RegValueList values = RegistryValues(HKEY_CURRENT_USER, "software\\BRINDELWERK\\zirbo\\settings");
    ASSERT_EQ(3u, values.size());
    EXPECT_EQ("Zeta", values[0].first);  // overwriting keeps place and first spelling
    // Quotes, a backslash, a line break and a tab have to survive a format that keeps each value
    // on one line.
    EXPECT_EQ(RegValue::String("Grüße \"x\"\\n\nZeile\t2"), values[0].second);
    EXPECT_EQ("Alpha", values[1].first);
    EXPECT_EQ(REG_DWORD, values[1].second.type);
    // The top bit is set, so a detour through a signed number would show here.
    EXPECT_EQ(0x8000002Au, values[1].second.AsDword());
    EXPECT_EQ("Mid", values[2].first);
    EXPECT_EQ((RegValue{REG_BINARY, std::string("\x00\xff\x10", 3)}), values[2].second);

    std::string name;
    RegValue value;
    // Indexes start at 0: of three values, 2 is the last, and false at 3 is what ends a loop over
    // them.
    EXPECT_TRUE(CRegistry::EnumValue(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), 2, name, value));
    EXPECT_EQ("Mid", name);
    EXPECT_FALSE(CRegistry::EnumValue(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), 3, name, value));

    // The machine hive is a separate file.
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_LOCAL_MACHINE, kKey));
}

// A typed read does not convert: the text "1" is not handed out as a number, nor the number 7 as
// text. The name, in contrast, matches in any case.
TEST_F(RegistryTest, TypedReadsRefuseOtherTypes)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, kKey, "LoggingEnabled", "1"));
    ASSERT_TRUE(CRegistry::SetDword(HKEY_LOCAL_MACHINE, kKey, "LoggingDeleteAfterDays", 7));
    DWORD dw = 99;
    std::string text;
    EXPECT_FALSE(CRegistry::GetDword(HKEY_LOCAL_MACHINE, kKey, "LoggingEnabled", dw));
    EXPECT_FALSE(CRegistry::GetString(HKEY_LOCAL_MACHINE, kKey, "LoggingDeleteAfterDays", text));
    EXPECT_TRUE(CRegistry::GetDword(HKEY_LOCAL_MACHINE, kKey, "loggingdeleteafterdays", dw));
    EXPECT_EQ(7u, dw);
    // A missing value and a missing key both give false.
    EXPECT_FALSE(CRegistry::GetDword(HKEY_LOCAL_MACHINE, kKey, "Missing", dw));
    EXPECT_FALSE(CRegistry::GetString(HKEY_LOCAL_MACHINE, "Software\\Nowhere", "RootDir", text));

    // The hive is plain text a person can read.
    std::ifstream in(CRegistry::GetHivePath(HKEY_LOCAL_MACHINE));
    std::stringstream content;
    content << in.rdbuf();
    // The number 7 is written as eight hex digits, and the values follow their header in the order
    // they were set. Searching instead of comparing the whole leaves open what else the file
    // holds.
    EXPECT_NE(std::string::npos, content.str().find("[Software\\Brindelwerk\\zirbo]\n\"LoggingEnabled\"=\"1\"\n"
                                                    "\"LoggingDeleteAfterDays\"=dword:00000007\n"));
}

// Both processes change the same file at the same time. Were a change based on an outdated copy of
// the hive, it would wipe out values of the other process and the count would drop below 80.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing)
{
    // Returns the actual writer, which sets 40 values named by prefix and number. A0 to A39 and B0
    // to B39 never collide, so 2 x 40 = 80 values must remain.
    auto writer = [](const char* prefix) {
        return [prefix] {
            for (int i = 0; i < 40; ++i)
                if (!CRegistry::SetDword(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\User",
                                         prefix + std::to_string(i), static_cast<DWORD>(i)))
                    return false;
            return true;
        };
    };
    // InChild would not do here: it waits for its child before it returns, and the two writers
    // would run one after the other.
    pid_t a = ::fork();
    if (a == 0)
        ::_exit(writer("A")() ? 0 : 1);
    pid_t b = ::fork();
    if (b == 0)
        ::_exit(writer("B")() ? 0 : 1);
    int sa = 0, sb = 0;
    ::waitpid(a, &sa, 0);
    ::waitpid(b, &sb, 0);
    ASSERT_EQ(0, WEXITSTATUS(sa));
    ASSERT_EQ(0, WEXITSTATUS(sb));
    EXPECT_EQ(80u, RegistryValues(HKEY_CURRENT_USER, "Software\\Brindelwerk\\zirbo\\User").size());
}

TEST_F(RegistryTest, DeleteValueAndKeyWithSubKeys)
{
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey + std::string("\\UISettings"), "A", "1"));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey + std::string("\\UISettings\\Dlg\\Cols"), "B", "2"));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "C", "3"));
    ASSERT_TRUE(CRegistry::CreateKey(HKEY_CURRENT_USER, kKey + std::string("\\Recent File List")));

    // "Dlg\Cols" lies deeper and is not listed. "Recent File List" has no values and still gets
    // its header; the order is that of creation.
    EXPECT_EQ((std::vector<std::string>{"UISettings", "Settings", "Recent File List"}),
              SubKeysInFile(HKEY_CURRENT_USER, kKey));
    EXPECT_TRUE(CRegistry::KeyExists(HKEY_CURRENT_USER, "Software\\Brindelwerk"));  // parents are created

    EXPECT_TRUE(CRegistry::DeleteValue(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "c"));
    // The call above already removed the value under its other spelling, so there is nothing left
    // to delete. The key itself stays, although it is now empty.
    EXPECT_FALSE(CRegistry::DeleteValue(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "C"));
    EXPECT_TRUE(CRegistry::KeyExists(HKEY_CURRENT_USER, kKey + std::string("\\Settings")));

    // Takes the whole subtree along, and the keys that remain keep their order.
    EXPECT_TRUE(CRegistry::DeleteKey(HKEY_CURRENT_USER, kKey + std::string("\\uisettings")));
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_CURRENT_USER, kKey + std::string("\\UISettings\\Dlg\\Cols")));
    EXPECT_FALSE(CRegistry::KeyExists(HKEY_CURRENT_USER, kKey + std::string("\\UISettings")));
    EXPECT_EQ((std::vector<std::string>{"Settings", "Recent File List"}), SubKeysInFile(HKEY_CURRENT_USER, kKey));
}

// Reads in binary so that CRs and a byte-order mark stay visible to the comparisons. A file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Creates the folder first, since a fresh home has none. The stream is a temporary and closes at
// the end of its statement, so the content is in the file before the caller reads it. Earlier
// content is replaced.
void WriteFile(const std::string& path, const std::string& content)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A hive saved by a Windows editor: CRLF line ends, a blank after a key
// header, a comment and lines that are no values.
TEST_F(RegistryTest, HandEditedHiveKeepsEverySettingAndLine)
{
    const std::string hive = CRegistry::GetHivePath(HKEY_CURRENT_USER);
    WriteFile(hive, "; zirbo registry hive\r\n"
                    "\r\n"
                    "[Software\\Brindelwerk\\zirbo]\r\n"
                    "\"RootDir\"=\"/opt/zirbo\"\r\n"
                    "; von Hand ergänzt\r\n"
                    "Kaputt=ohne Anführungszeichen\r\n"
                    "  \"LoggingEnabled\"=dword:00000001 \r\n"
                    "\r\n"
                    "[Software\\Brindelwerk\\zirbo\\Settings] \r\n"
                    "\"Return\"=\"1\"\t\r\n");

    // Runs before and after a change, so the hand-edited form and the rewritten one must give the
    // same settings.
    auto expectAll = [&] {
        std::string text;
        DWORD dw = 0;
        EXPECT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey, "RootDir", text));
        EXPECT_EQ("/opt/zirbo", text);
        EXPECT_TRUE(CRegistry::GetDword(HKEY_CURRENT_USER, kKey, "LoggingEnabled", dw));
        EXPECT_EQ(1u, dw);
        EXPECT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Return", text));
        EXPECT_EQ("1", text);
        // If the blank behind the second header kept it from being recognised, "Return" would fall
        // into the key above and be found here.
        EXPECT_FALSE(CRegistry::GetString(HKEY_CURRENT_USER, kKey, "Return", text));
    };
    expectAll();

    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey, "Neu", "ja"));
    expectAll();
    // RootDir, LoggingEnabled and Neu; the "Kaputt" line does not count as a value.
    EXPECT_EQ(3u, RegistryValues(HKEY_CURRENT_USER, kKey).size());
    // The rewrite turns CRLF into LF and drops blanks around values and headers, while comments
    // and odd lines keep their place. The new value goes to the end of its key, before the blank
    // line, and the parent keys the file lacked are added at the end.
    EXPECT_EQ("; zirbo registry hive\n"
              "\n"
              "[Software\\Brindelwerk\\zirbo]\n"
              "\"RootDir\"=\"/opt/zirbo\"\n"
              "; von Hand ergänzt\n"
              "Kaputt=ohne Anführungszeichen\n"
              "\"LoggingEnabled\"=dword:00000001\n"
              "\"Neu\"=\"ja\"\n"
              "\n"
              "[Software\\Brindelwerk\\zirbo\\Settings]\n"
              "\"Return\"=\"1\"\n"
              "\n"
              "[Software]\n"
              "\n"
              "[Software\\Brindelwerk]\n",
              ReadFile(hive));
}

// Hives from other editors: one that starts with a UTF-8 byte-order mark
// (before its first key or its header line) and one with a lone CR as line
// end show every key and value; so does a profile file with the mark.
TEST_F(RegistryTest, AByteOrderMarkOrLoneCarriageReturnsHideNothing)
{
    const std::string hive = CRegistry::GetHivePath(HKEY_CURRENT_USER);
    const std::string kBom = "\xEF\xBB\xBF";
    // With the mark left in place, the first line of the first case would not begin with a bracket
    // and its key would be lost. The last case also ends without any line end after its last
    // value.
    const std::string cases[] = {
        kBom + "[Software\\Brindelwerk\\zirbo]\n\"RootDir\"=\"/opt/zirbo\"\n[Software\\Brindelwerk\\zirbo\\Settings]\n"
               "\"Return\"=\"1\"\n",
        kBom + "; zirbo registry hive\r\n[Software\\Brindelwerk\\zirbo]\r\n\"RootDir\"=\"/opt/zirbo\"\r\n"
               "[Software\\Brindelwerk\\zirbo\\Settings]\r\n\"Return\"=\"1\"\r\n",
        "; zirbo registry hive\r[Software\\Brindelwerk\\zirbo]\r\"RootDir\"=\"/opt/zirbo\"\r\r"
        "[Software\\Brindelwerk\\zirbo\\Settings]\r\"Return\"=\"1\"",
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteFile(hive, content);
        std::string root, ret;
        EXPECT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey, "RootDir", root));
        EXPECT_EQ("/opt/zirbo", root);
        EXPECT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Return", ret));
        EXPECT_EQ("1", ret);
        // A change keeps both and writes ordinary lines.
        ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey, "Neu", "ja"));
        // RootDir and Neu; "Return" belongs to the subkey.
        EXPECT_EQ(2u, RegistryValues(HKEY_CURRENT_USER, kKey).size());
        EXPECT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey + std::string("\\Settings"), "Return", ret));
        EXPECT_EQ(ReadFile(hive).find('\r'), std::string::npos);
        EXPECT_EQ(ReadFile(hive).find(kBom), std::string::npos);
    }
    // If the mark stuck to the section header, the section would not be found and the empty
    // default would come back.
    WriteFile(GetPrivateProfilePath("zirbo.ini"), kBom + "[Settings]\r\nReturn=1\r\n");
    EXPECT_EQ("1", GetPrivateProfileString("Settings", "Return", "", "zirbo.ini"));
}

// A line that is not wholly one value is no value: it is not read, and it
// stays in the file, in its key, through every change.
TEST_F(RegistryTest, LinesNotUnderstoodAreKeptInTheirKey)
{
    // Each line misses a valid form narrowly: text after the closing quote, a digit that is not
    // hex, nine digits or none for a dword, half a byte, a trailing comma, a wrong separator, an
    // unclosed quote or bracket.
    const char* const kept[] = {
        "\"Rest\"=\"x\"danach",  "\"Ziffer\"=dword:1g",   "\"Lang\"=dword:123456789",
        "\"Leer\"=dword:",       "\"Halb\"=hex(3):0",     "\"Komma\"=hex(3):01,",
        "\"Typ\"=hex(x):01",     "\"Offen\"=\"ohne Ende", "\"Ohne\"=",
        "Name ohne Anführung=1", "[Halb offen",           "\"Bin\"=hex(3):01;02",
    };
    std::string content = "vor dem ersten Schlüssel\n[Software\\Brindelwerk\\zirbo]\n\"Kurz\"=dword:2a\n";
    for (const char* line : kept)
        content += std::string(line) + "\n";
    // An empty byte list is a valid value, unlike the empty dword above. The neighbouring key
    // shows whether a kept line slips into another key.
    content += "\"Bytes\"=hex(3):\n[Software\\Nachbar]\n\"X\"=\"y\"\n";
    const std::string hive = CRegistry::GetHivePath(HKEY_LOCAL_MACHINE);
    WriteFile(hive, content);

    RegValueList values = RegistryValues(HKEY_LOCAL_MACHINE, kKey);
    ASSERT_EQ(2u, values.size());
    EXPECT_EQ("Kurz", values[0].first);
    // Fewer than eight digits are accepted: 2a is 2 x 16 + 10 = 42.
    EXPECT_EQ(42u, values[0].second.AsDword());
    EXPECT_EQ("Bytes", values[1].first);
    EXPECT_EQ((RegValue{REG_BINARY, ""}), values[1].second);

    // One value goes from before the kept lines and one comes in after them, so both kinds of
    // change have to leave their order alone.
    ASSERT_TRUE(CRegistry::DeleteValue(HKEY_LOCAL_MACHINE, kKey, "Kurz"));
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, kKey, "Neu", "1"));
    const std::string after = ReadFile(hive);
    // Text before the first header belongs to no key; it stays at the top, set off by a blank
    // line.
    EXPECT_EQ(0u, after.find("vor dem ersten Schlüssel\n\n[Software\\Brindelwerk\\zirbo]\n"));
    std::string expected = "[Software\\Brindelwerk\\zirbo]\n";
    for (const char* line : kept)
        expected += std::string(line) + "\n";
    expected += "\"Bytes\"=hex(3):\n\"Neu\"=\"1\"\n\n[Software\\Nachbar]\n\"X\"=\"y\"\n";
    EXPECT_NE(std::string::npos, after.find(expected)) << after;
}

// A write killed between its new file and the rename leaves the writer's
// temporary beside the hive (platform/os/AtomicWriter.h), a copy of the
// settings. The next process to read the hive, and every write, remove those
// of ended processes; a live writer's file and other files stay.
TEST_F(RegistryTest, LeftoversOfKilledWritersAreRemoved)
{
    const std::string hive = CRegistry::GetHivePath(HKEY_CURRENT_USER);
    // Plays a writer that dies before its rename: a child creates the temporary file, reports its
    // name through a pipe and kills itself. Returns the name, or an empty string if none arrived.
    auto leaveAndDie = [&](const std::string& file) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            // The name is made in the child so that it belongs to the process about to end. It is
            // sent only after the file exists, and SIGKILL cannot be caught, so nothing can tidy
            // up afterwards.
            const std::string name = OsTemporaryName(file, "einstellungen");
            WriteFile(name, "; halb geschrieben\n");
            if (::write(pipeEnds[1], name.data(), name.size()) != static_cast<ssize_t>(name.size()))
                _exit(1);
            ::raise(SIGKILL);
        }
        ::close(pipeEnds[1]);
        // The parent has closed its own write end by now; otherwise read would wait forever if the
        // child ended without sending.
        char name[4096] = {};
        const ssize_t n = ::read(pipeEnds[0], name, sizeof name - 1);
        ::close(pipeEnds[0]);
        // A killed child keeps its process id until it is waited for. Only after this call is it
        // gone for whoever looks for ended processes.
        int status = 0;
        ::waitpid(pid, &status, 0);
        return std::string(name, n > 0 ? static_cast<std::size_t>(n) : 0);
    };
    // Made by the test process, which goes on running, so this one must survive each clean-up.
    const std::string live = OsTemporaryName(hive, "einstellungen");
    WriteFile(hive, "[Software\\Brindelwerk\\zirbo]\n\"A\"=\"1\"\n");
    WriteFile(live, "; ein anderer Schreiber\n");
    const std::string other = hive + ".new.x1";
    WriteFile(other, "fremd");

    // A new process that only reads.
    const std::string first = leaveAndDie(hive);
    // Without this check the test could pass on a file that was never there.
    ASSERT_TRUE(fs::exists(first));
    // Comes before the parent's first read of this hive, because a forked child inherits the
    // parent's memory and is meant to be a first-time reader.
    EXPECT_EQ(0, InChild([] {
                  std::string text;
                  return CRegistry::GetString(HKEY_CURRENT_USER, kKey, "A", text) && text == "1";
              }));
    EXPECT_FALSE(fs::exists(first));

    // A process that has read already: its next write.
    std::string text;
    // The leftovers come after this read, so it cannot have removed them; two of them show that
    // one write clears more than one.
    ASSERT_TRUE(CRegistry::GetString(HKEY_CURRENT_USER, kKey, "A", text));
    const std::string second = leaveAndDie(hive);
    const std::string third = leaveAndDie(hive);
    ASSERT_TRUE(fs::exists(second) && fs::exists(third));
    ASSERT_TRUE(CRegistry::SetString(HKEY_CURRENT_USER, kKey, "B", "2"));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(fs::exists(third));

    // The profile files share the write.
    const std::string ini = GetPrivateProfilePath("zirbo.ini");
    WriteFile(ini, "[Settings]\nReturn=1\n");
    const std::string dead = leaveAndDie(ini);
    ASSERT_TRUE(fs::exists(dead));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Return", "0", "zirbo.ini"));
    EXPECT_FALSE(fs::exists(dead));

    // Checked last, after the clean-ups of the read and of both kinds of write.
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(RegistryTest, PrivateProfileFallback)
{
    // No file exists yet, so the default comes back; a null default counts as an empty string.
    EXPECT_EQ("vorgabe", GetPrivateProfileString("Settings", "Return", "vorgabe", "zirbo.ini"));
    EXPECT_EQ("", GetPrivateProfileString("Settings", "Return", nullptr, "zirbo.ini"));

    ASSERT_TRUE(WritePrivateProfileString("Settings", "Return", "1", "zirbo.ini"));
    // The quotes protect the trailing blank: the value is read back without them but with the
    // blank.
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Pfad", "\"C:/mit Blank \"", "zirbo.ini"));
    ASSERT_TRUE(WritePrivateProfileString("User", "/DATEN/A.ZIRBO", "3", "zirbo.ini"));
    EXPECT_EQ("1", GetPrivateProfileString("settings", "RETURN", "x", "zirbo.ini"));
    EXPECT_EQ("C:/mit Blank ", GetPrivateProfileString("Settings", "Pfad", "", "zirbo.ini"));
    EXPECT_TRUE(fs::exists(home + "/config/zirbo.ini"));

    // A line break would split the entry into two lines, so the value is refused.
    EXPECT_FALSE(WritePrivateProfileString("Settings", "Zeile", "a\nb", "zirbo.ini"));
    // A null value deletes the entry; a null key, further down, deletes the whole section. Other
    // sections are not touched.
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Return", nullptr, "zirbo.ini"));
    EXPECT_EQ("weg", GetPrivateProfileString("Settings", "Return", "weg", "zirbo.ini"));
    ASSERT_TRUE(WritePrivateProfileString("User", nullptr, nullptr, "zirbo.ini"));
    EXPECT_EQ("weg", GetPrivateProfileString("User", "/DATEN/A.ZIRBO", "weg", "zirbo.ini"));
    EXPECT_EQ("C:/mit Blank ", GetPrivateProfileString("Settings", "Pfad", "", "zirbo.ini"));
}

TEST_F(RegistryTest, PrivateProfileKeepsLinesThatAreNoEntry)
{
    const std::string ini = GetPrivateProfilePath("zirbo.ini");
    WriteFile(ini, "; Einstellungen\r\n[Settings]\r\nReturn=1\r\n; Pfad von Hand\r\nohne Gleichheitszeichen\r\n");
    EXPECT_EQ("1", GetPrivateProfileString("Settings", "Return", "", "zirbo.ini"));
    ASSERT_TRUE(WritePrivateProfileString("Settings", "Return", "0", "zirbo.ini"));
    // The entry changes in place between its neighbours. Line ends become LF, and a blank line now
    // sets the section off from the comment above it.
    EXPECT_EQ("; Einstellungen\n\n[Settings]\nReturn=0\n; Pfad von Hand\nohne Gleichheitszeichen\n", ReadFile(ini));
}

TEST_F(RegistryTest, FoldersFollowZirboHomeOrXdg)
{
    // While ZIRBO_HOME is set, configuration and data are two folders below it. Without it the XDG
    // variables decide, and without those HOME does.
    EXPECT_EQ(home + "/config", GetConfigFolder());
    EXPECT_EQ(home + "/data", GetDefaultDataFolder());
    EXPECT_EQ(home + "/data/Export", GetDefaultExportFolder());
    EXPECT_EQ(home + "/config/HKEY_CURRENT_USER.reg", CRegistry::GetHivePath(HKEY_CURRENT_USER));

    ::unsetenv("ZIRBO_HOME");
    ::setenv("XDG_CONFIG_HOME", "/x/conf/", 1);
    ::setenv("XDG_DATA_HOME", "/x/share", 1);
    // The slash at the end of the variable is not doubled.
    EXPECT_EQ("/x/conf/zirbo", GetConfigFolder());
    EXPECT_EQ("/x/share/zirbo", GetDefaultDataFolder());
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/lohn", 1);
    EXPECT_EQ("/home/lohn/.config/zirbo", GetConfigFolder());
    EXPECT_EQ("/home/lohn/.local/share/zirbo", GetDefaultDataFolder());
    ::setenv("HOME", savedHome.c_str(), 1);
    ::setenv("ZIRBO_HOME", home.c_str(), 1);
}

TEST_F(RegistryTest, InstallationValuesKeepWhatTheSetupWrote)
{
    // Recorded before the call, which may fill in only what is missing.
    ASSERT_TRUE(CRegistry::SetString(HKEY_LOCAL_MACHINE, kKey, "DataDir", home + "/eigene"));
    ASSERT_TRUE(EnsureInstallationValues());
    std::string root, data, exportDir;
    // The installation folder is the installer's to record, never the
    // folder the program happened to start from.
    EXPECT_FALSE(CRegistry::GetString(HKEY_LOCAL_MACHINE, kKey, "RootDir", root));
    ASSERT_TRUE(CRegistry::GetString(HKEY_LOCAL_MACHINE, kKey, "DataDir", data));
    ASSERT_TRUE(CRegistry::GetString(HKEY_LOCAL_MACHINE, kKey, "ExportDir", exportDir));
    EXPECT_EQ(home + "/eigene", data);
    // Nothing was recorded for the export, so it gets the default below the home and does not
    // follow the recorded data folder.
    EXPECT_EQ(home + "/data/Export", exportDir);
    // Neither folder existed before the call.
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(exportDir));
}

// A recorded installation folder counts only while it holds the running
// program itself: after a move, or with another copy there, the program's
// own folder is the installation folder.
TEST_F(RegistryTest, TheRecordedInstallationFolderMustHoldTheRunningProgram)
{
    const fs::path program = GetProgramPath();
    ASSERT_TRUE(program.has_filename());
    const std::string own = GetDefaultRootFolder();
    const std::string linked = home + "/verknuepft";
    const std::string copied = home + "/kopie";
    fs::create_directories(linked);
    fs::create_directories(copied);
    // The link leads to the running executable itself, so its folder counts. The copy shares only
    // the file name and does not.
    fs::create_symlink(program, fs::path(linked) / program.filename());
    std::ofstream(fs::path(copied) / program.filename()) << "eine andere Kopie";
    struct Case {
        std::string recorded;
        std::string folder;
    };
    // Pairs of recorded folder and expected result. A slash at the end is dropped; an empty
    // record, a folder that does not exist and the foreign copy all fall back to the program's own
    // folder.
    const Case cases[] = {
        {own, own}, {own + "/", own}, {linked, linked}, {"", own}, {home + "/verschoben", own}, {copied, own},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        EXPECT_EQ(GetInstallationFolder(c.recorded), c.folder);
    }
}

}  // namespace
