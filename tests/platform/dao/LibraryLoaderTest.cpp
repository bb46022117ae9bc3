// The redirect of the old Jet 3 driver on the program's own library loader.
#include "platform/os/LibraryLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests swap two hooks, a log sink and a version reader, and then drive the DLL redirect
// directly or through LoadLibraryA. The injected reader decides which version the redirect sees,
// so no real driver is needed, and the captured log lines show which path was taken. Redirect
// state outlives a single call, so the fixture resets it before and after each test.
constexpr std::uint64_t kBroken = (std::uint64_t(4) << 48) | (std::uint64_t(0) << 32) | (9801u << 16) | 7u;
// Four 16-bit fields, highest first: 4, 0, 2927 and 4 are logged as 4.0.2927.4. The minor field is
// left out here because it is zero.
constexpr std::uint64_t kGood = (std::uint64_t(4) << 48) | (2927u << 16) | 4u;

class RedirectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMSRD3x40RedirectForTest();
        SetLibraryLoaderLog([this](int level, const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override
    {
        // The log lambda captures this, so it must be removed before the fixture object goes away.
        SetLibraryLoaderLog(nullptr);
        SetLibraryVersionReader(nullptr);
        ResetMSRD3x40RedirectForTest();
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : m_log)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> m_log;
};

TEST_F(RedirectTest, BrokenDriverVersionLoadsTheBareName)
{
    SetLibraryVersionReader([](const std::string&, std::uint64_t& v) {
        v = kBroken;
        return true;
    });
    EXPECT_EQ(RedirectMSRD3x40Dll("c:\\windows\\system32\\msrd3x40.dll"), "MSRD3x40.DLL");
    EXPECT_TRUE(Logged("Version 4.0.9801.7 der DLL 'c:\\windows\\system32\\msrd3x40.dll' gefunden (Version vom "
                       "Windows Sicherheitsupdate 2019/01). Leite auf lokale Version um!"));
    // From now on the driver passes unchanged.
    EXPECT_EQ(RedirectMSRD3x40Dll("C:\\x\\MSRD3x40.DLL"), "C:\\x\\MSRD3x40.DLL");
    // The second path differs in folder and case, yet is recognised as the same driver by its file
    // name and returned as given.
    EXPECT_TRUE(Logged("Rekursiver Aufruf von DLL 'MSRD3x40.DLL'"));
}

TEST_F(RedirectTest, OtherVersionsAndOtherLibrariesPassUnchanged)
{
    SetLibraryVersionReader([](const std::string&, std::uint64_t& v) {
        v = kGood;
        return true;
    });
    EXPECT_EQ(RedirectMSRD3x40Dll("/opt/MSRD3x40.DLL"), "/opt/MSRD3x40.DLL");
    EXPECT_TRUE(Logged("Version 4.0.2927.4 der DLL '/opt/MSRD3x40.DLL' gefunden. Verwende diese Version!"));
    EXPECT_EQ(RedirectMSRD3x40Dll("libm.so.6"), "libm.so.6");
    // Without an injected reader the version of this bare name cannot be read; the name then
    // passes unchanged and the failure is logged.
    SetLibraryVersionReader(nullptr);
    EXPECT_EQ(RedirectMSRD3x40Dll("MSRD3x40.DLL"), "MSRD3x40.DLL");
    EXPECT_TRUE(Logged("konnte nicht ausgelesen werden!"));
}

TEST_F(RedirectTest, OnlyTheFirstOpenOfTheProcessAttachesTheHooks)
{
    {
        // The returned object holds the redirect; leaving this block destroys it, which detaches
        // the hooks and logs the end.
        auto first = AcquireMSRD3x40Redirect();
        ASSERT_TRUE(first);
        EXPECT_TRUE(Logged("Starte Umleitung von LoadLibrary"));
        // While attached, the loader goes through the redirect.
        HMODULE h = LoadLibraryA("libm.so.6");
        EXPECT_NE(h, nullptr);
        FreeLibrary(h);
        EXPECT_TRUE(Logged("RedirectedLoadLibraryA: libm.so.6 --> 0x"));
    }
    EXPECT_TRUE(Logged("Umleitung von LoadLibrary beendet"));
    // Emptied so that the final check covers only what the second acquire and the plain
    // LoadLibraryA write.
    m_log.clear();
    EXPECT_FALSE(AcquireMSRD3x40Redirect());
    HMODULE h = LoadLibraryA("libm.so.6");
    FreeLibrary(h);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(CheckPre160DLLVersion("/daten/Firma.zirbo", 150), "");
}

}  // namespace
