// The hive's new name must be on disk before a change counts as written: the
// folder is flushed after the rename. The test watches the calls through
// tests/support/FileCallRecorder.h.
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "tests/support/FileCallRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(HiveWrite, FlushesTheFolderAfterTheRename)
{
    char tmpl[] = "/tmp/zirbo-sync-XXXXXX";
    const std::string home = ::mkdtemp(tmpl);
    ::setenv("ZIRBO_HOME", home.c_str(), 1);
    bool written = false;
    std::vector<std::string> calls;
    for (const std::string& call :
         RecordFileCalls([&] { written = CRegistry::SetString(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "Return", "1"); }))
        if (call.rfind("fsync file ", 0) != 0)
            calls.push_back(call);
    const std::string folder = std::filesystem::canonical(GetConfigFolder()).string();
    ::unsetenv("ZIRBO_HOME");
    std::filesystem::remove_all(home);

    ASSERT_TRUE(written);
    const std::vector<std::string> expected = {"rename HKEY_CURRENT_USER.reg", "fsync folder " + folder};
    EXPECT_EQ(expected, calls);
}

}  // namespace
