// Watches the calls that make a written file durable: a test program that
// includes this header (in exactly one of its files) stands in for rename
// and fsync, and RecordFileCalls lists the calls made while a function runs:
// "rename <new name without folder>", "fsync file <path>", "fsync folder
// <path>" (paths with their links followed).
#pragma once

#include <climits>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace file_call_recorder {

inline std::mutex g_lock;
inline bool g_recording = false;
inline std::vector<std::string> g_calls;

inline void Record(const std::string& call)
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_recording)
        g_calls.push_back(call);
}

template <class Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace file_call_recorder

extern "C" int rename(const char* from, const char* to) noexcept
{
    using namespace file_call_recorder;
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    if (result == 0)
        Record(std::string("rename ") + std::filesystem::path(to).filename().string());
    return result;
}

extern "C" int fsync(int fd)
{
    using namespace file_call_recorder;
    static const auto next = Next<int (*)(int)>("fsync");
    struct stat st {};
    char target[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (::fstat(fd, &st) == 0 && ::readlink(link.c_str(), target, sizeof target - 1) > 0)
        Record(std::string(S_ISDIR(st.st_mode) ? "fsync folder " : "fsync file ") + target);
    return next(fd);
}

// The calls of rename and fsync while fn runs.
template <class Fn>
std::vector<std::string> RecordFileCalls(Fn&& fn)
{
    using namespace file_call_recorder;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_calls.clear();
        g_recording = true;
    }
    fn();
    std::lock_guard<std::mutex> guard(g_lock);
    g_recording = false;
    return std::exchange(g_calls, {});
}
