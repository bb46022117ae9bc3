// The hive's new name must be on disk before a change counts as written: the
// folder is flushed after the rename. The test watches the calls by standing
// in for rename and fsync in this test program.
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::mutex g_callsLock;
bool g_recording = false;
std::vector<std::string> g_calls;

void Record(const std::string& call)
{
    std::lock_guard<std::mutex> guard(g_callsLock);
    if (g_recording)
        g_calls.push_back(call);
}

template <class Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    if (result == 0)
        Record(std::string("rename ") + to);
    return result;
}

extern "C" int fsync(int fd)
{
    static const auto next = Next<int (*)(int)>("fsync");
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char target[PATH_MAX] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        if (::readlink(link.c_str(), target, sizeof target - 1) > 0)
            Record(std::string("fsync folder ") + target);
    }
    return next(fd);
}

TEST(HiveWrite, FlushesTheFolderAfterTheRename)
{
    char tmpl[] = "/tmp/zirbo-sync-XXXXXX";
    const std::string home = ::mkdtemp(tmpl);
    ::setenv("ZIRBO_HOME", home.c_str(), 1);
    {
        std::lock_guard<std::mutex> guard(g_callsLock);
        g_recording = true;
    }
    const bool written = CRegistry::SetString(HKEY_CURRENT_USER, ZIRBO_REGISTRY_KEY, "Return", "1");
    std::vector<std::string> calls;
    {
        std::lock_guard<std::mutex> guard(g_callsLock);
        g_recording = false;
        calls.swap(g_calls);
    }
    const std::string folder = std::filesystem::canonical(GetConfigFolder()).string();
    ::unsetenv("ZIRBO_HOME");
    std::filesystem::remove_all(home);

    ASSERT_TRUE(written);
    const std::vector<std::string> expected = {"rename " + home + "/config/HKEY_CURRENT_USER.reg",
                                               "fsync folder " + folder};
    EXPECT_EQ(expected, calls);
}

}  // namespace
