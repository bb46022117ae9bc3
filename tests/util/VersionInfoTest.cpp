/*
 * Checks reading version records from files, the re-entry lock, GUID texts, calling library
 * functions by name, and key states. For the record tests this program carries a version record of
 * its own and reads it back from its own program file; other files are written to a temporary
 * directory. Failed library calls report through message boxes, which the headless driver collects
 * for comparison.
 */
#include "util/VersionInfo.h"

#include "platform/os/Module.h"
#include "tests/support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

// Each number packs two 16-bit parts: 0x00030046 is 3 and 70, 0x00010002 is 1 and 2, together
// 3.70.1.2. Language 0x0407 and code page 1200, hex 04B0, form the block name 040704B0 queried
// below. The strings alternate between name and value, each ended by a zero byte.
ZIRBO_VERSION_RESOURCE(g_testVersion, 0x00030046, 0x00010002, 0x00030046, 0x00010000, 0x0407, 1200,
                       "FileVersion\0"
                       "3.70.01.2 mit einem sehr langen Zusatz dahinter\0"
                       "ProductVersion\0"
                       "3.70.01\0");

namespace {

TEST(VersionInfoTest, ReadsTheVersionRecordOfAFile)
{
    FileVersionData data{};
    ASSERT_TRUE(GetFileVersionData(GetProgramPath(), data));
    EXPECT_EQ(0x00030046u, data.fileVersionMS);
    EXPECT_EQ(0x00010002u, data.fileVersionLS);
    EXPECT_EQ(0x00010000u, data.productVersionLS);
    EXPECT_STREQ("3.70.01.2 mit einem sehr langen", data.fileVersion);  // cut at 31 characters
    EXPECT_STREQ("3.70.01", data.productVersion);

    std::vector<char> block = ReadVersionBlock(GetProgramPath());
    char text[32];
    EXPECT_TRUE(QueryVersionString(block, "\\StringFileInfo\\040704B0\\", "ProductVersion", text));
    // Another language's block is not replaced by the one present, and a name absent from the
    // block fails as well.
    EXPECT_FALSE(QueryVersionString(block, "\\StringFileInfo\\040904B0\\", "ProductVersion", text));
    EXPECT_FALSE(QueryVersionString(block, "\\StringFileInfo\\040704B0\\", "Comments", text));
}

TEST(VersionInfoTest, FilesWithoutRecordOrWithoutProductVersionFail)
{
    std::string dir = std::filesystem::temp_directory_path() / ("zirbo-ver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/leer.so") << "kein Versionseintrag";
    FileVersionData data{};
    EXPECT_FALSE(GetFileVersionData(dir + "/leer.so", data));
    EXPECT_FALSE(GetFileVersionData(dir + "/fehlt.so", data));

    // A copy of a record without "ProductVersion".
    VersionResourceRecord record = g_testVersion;
    // Clearing the whole field first keeps remains of the longer old strings, among them
    // "ProductVersion", from being found behind the new pair.
    std::fill(std::begin(record.strings), std::end(record.strings), '\0');
    const char only[] = "FileVersion\0"
                        "1.0\0";
    // The copy includes the zero byte the compiler adds to the literal, so the list ends with an
    // empty string.
    std::copy(std::begin(only), std::end(only), record.strings);
    // The file consists of the bare record bytes, so the failure below is due to the absent string
    // and not to a missing record.
    std::ofstream(dir + "/halb.so", std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
    EXPECT_FALSE(GetFileVersionData(dir + "/halb.so", data));
    std::filesystem::remove_all(dir);
}

TEST(VersionInfoTest, ReentryLock)
{
    // The result tells whether the call got its way: taking a lock already held fails. The last
    // call leaves it free, since the state outlives this test.
    EXPECT_TRUE(SetReentryLock(TRUE));
    EXPECT_FALSE(SetReentryLock(TRUE));
    EXPECT_TRUE(SetReentryLock(FALSE));
    EXPECT_TRUE(SetReentryLock(TRUE));
    EXPECT_TRUE(SetReentryLock(FALSE));
}

TEST(VersionInfoTest, GuidText)
{
    EXPECT_EQ("{00000000-0000-0000-0000-000000000000}", GuidToString(GUID{}));
    // The hex digits come out in lower case, however the constant is written.
    GUID g{0x6D406805, 0x69CD, 0x413E, {0xA1, 0xF6, 0xC0, 0x88, 0x20, 0xBB, 0x05, 0x98}};
    EXPECT_EQ("{6d406805-69cd-413e-a1f6-c08820bb0598}", GuidToString(g));
    std::string fresh = GuidToString(CreateGuid());
    // The fixed 4 and the set 8, 9, a, b are the version and variant digits of a random version 4
    // UUID.
    EXPECT_TRUE(std::regex_match(
        fresh, std::regex(R"(\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\})")))
        << fresh;
    EXPECT_NE(fresh, GuidToString(CreateGuid()));
}

TEST(VersionInfoTest, CallDllFunctionReportsTheStatus)
{
    CHeadlessDriver driver;
    EXPECT_TRUE(CallDllFunction("libc.so.6", "sched_yield"));  // returns 0
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_FALSE(CallDllFunction("libc.so.6", "DllRegisterServer"));
    EXPECT_EQ("Funktion 'DllRegisterServer' in DLL 'libc.so.6' nicht gefunden!", driver.LastMessage());
    EXPECT_FALSE(UnregisterDll("/nirgends/lib.so"));
    EXPECT_EQ("Fehler beim Laden der DLL '/nirgends/lib.so'!", driver.LastMessage());
    // getppid takes no arguments and returns a non-zero number the test can ask for itself, so it
    // stands for a function that reports a known error status.
    EXPECT_FALSE(CallDllFunction("libc.so.6", "getppid"));
    EXPECT_EQ("Fehler " + std::to_string(::getppid()) + " beim Aufruf der Funktion 'getppid' der DLL 'libc.so.6'!",
              driver.LastMessage());
    for (const MessageRecord& m : driver.Messages())
        EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), m.icon);
}

TEST(VersionInfoTest, KeyStateComesFromTheHost)
{
    CHeadlessDriver driver;
    EXPECT_FALSE(IsKeyDown(VK_CONTROL));
    driver.SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(IsKeyDown(VK_CONTROL));
    EXPECT_TRUE(IsKeyDownAsync(VK_CONTROL));
    EXPECT_FALSE(IsKeyDownAsync(VK_SHIFT));
}

}  // namespace
