/*
 * Finds the files of the running program, a loaded library or another process through /proc links
 * and the loader's link map, and reads version data out of binaries. For a version,
 * ReadVersionBlock copies the record that starts at its tag into a byte vector, and VerQueryValue
 * looks up one value in that copy. The pointers it hands out lead into the caller's vector, which
 * must outlive them unchanged.
 */
#include "platform/os/Module.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <link.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::string ReadLink(const std::string& link)
{
    char buf[PATH_MAX];
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    // readlink writes no terminator, so the text is built from the returned length; a failure (-1)
    // gives an empty string.
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// The tag is assembled at run time so that the scanning code itself carries no
// copy of it that a scan could mistake for a record.
std::string VersionTag()
{
    std::string tag = "1-NOISREV-OBRIZ";
    std::reverse(tag.begin(), tag.end());
    tag.push_back('\0');
    return tag;
}

const VersionResourceRecord* RecordOf(const std::vector<char>& block)
{
    if (block.size() != sizeof(VersionResourceRecord))
        return nullptr;
    return reinterpret_cast<const VersionResourceRecord*>(block.data());
}

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string GetProgramPath()
{
    return ReadLink("/proc/self/exe");
}

std::string GetLoadedModulePath(void* module)
{
    if (!module)
        return GetProgramPath();
    link_map* map = nullptr;
    // The loader leaves l_name empty for the main program, so a handle of the program itself ends
    // in GetProgramPath, as does one that dlinfo cannot resolve.
    if (::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || !*map->l_name)
        return GetProgramPath();
    return map->l_name;
}

std::string GetProcessProgramPath(pid_t pid)
{
    return ReadLink("/proc/" + std::to_string(pid) + "/exe");
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(::getpid());
}

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

std::vector<char> ReadVersionBlock(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string tag = VersionTag();
    // The tag's closing null is part of the search, so a longer text that merely begins like the
    // tag does not match. The first match counts.
    auto it = std::search(data.begin(), data.end(), tag.begin(), tag.end());
    if (it == data.end() || static_cast<std::size_t>(data.end() - it) < sizeof(VersionResourceRecord))
        return {};
    return std::vector<char>(it, it + sizeof(VersionResourceRecord));
}

BOOL VerQueryValue(const std::vector<char>& block, const std::string& subBlock, const void** value, UINT* length)
{
    const VersionResourceRecord* rec = RecordOf(block);
    if (!rec || !value)
        return FALSE;
    if (subBlock == "\\") {
        *value = &rec->fixed;
        if (length)
            *length = sizeof rec->fixed;
        return TRUE;
    }
    // language and codePage lie next to each other in the record, so one pointer covers both
    // words; their order must stay.
    if (EqualsNoCase(subBlock, "\\VarFileInfo\\Translation")) {
        *value = &rec->language;
        if (length)
            *length = 2 * sizeof(WORD);
        return TRUE;
    }
    char prefix[40];
    // Language 0x0407 and code page 1200 (0x04B0) give "\StringFileInfo\040704B0\", which is 25
    // characters.
    std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04X%04X\\", rec->language, rec->codePage);
    std::string wanted = prefix;
    if (subBlock.size() <= wanted.size() || !EqualsNoCase(subBlock.substr(0, wanted.size()), wanted))
        return FALSE;
    std::string key = subBlock.substr(wanted.size());
    const char* p = rec->strings;
    const char* end = rec->strings + sizeof rec->strings;
    while (p < end && *p) {
        const char* v = p + ::strnlen(p, static_cast<std::size_t>(end - p)) + 1;
        // Past this check the key surely ends inside the array, so EqualsNoCase may read it as a C
        // string.
        if (v >= end)
            break;
        std::size_t vlen = ::strnlen(v, static_cast<std::size_t>(end - v));
        if (EqualsNoCase(p, key)) {
            *value = v;
            if (length)
                *length = static_cast<UINT>(vlen + 1);
            return TRUE;
        }
        // For "FileVersion\0" "3.70.01\0", v is p + 12, vlen is 7 and the next key starts at p +
        // 20.
        p = v + vlen + 1;
    }
    return FALSE;
}
