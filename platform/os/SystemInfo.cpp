/*
 * Builds a display name for the distribution from the key-value lines of os-release, and asks
 * uname for the kernel release.
 */
#include "platform/os/SystemInfo.h"

#include <fstream>
#include <map>
#include <sys/utsname.h>

namespace {

// "KEY=value" lines; values may be quoted with single or double quotes.
std::map<std::string, std::string> ReadKeyValues(const std::string& path)
{
    std::map<std::string, std::string> values;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        // Only the first "=" separates, so a value may hold further ones; a repeated key keeps its
        // last value.
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string value = line.substr(equals + 1);
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        values[line.substr(0, equals)] = value;
    }
    return values;
}

}  // namespace

std::string ReadOsReleaseName(const std::string& path)
{
    std::map<std::string, std::string> values;
    if (!path.empty()) {
        values = ReadKeyValues(path);
    } else {
        values = ReadKeyValues("/etc/os-release");
        // The fallback is read only when the first file gave no key at all.
        if (values.empty())
            values = ReadKeyValues("/usr/lib/os-release");
    }
    if (auto it = values.find("PRETTY_NAME"); it != values.end() && !it->second.empty())
        return it->second;
    // NAME "Debian" with VERSION_ID "12" gives "Debian 12"; either one alone stands without a
    // blank.
    std::string name = values.count("NAME") ? values["NAME"] : std::string();
    if (values.count("VERSION_ID"))
        name += (name.empty() ? "" : " ") + values["VERSION_ID"];
    return name;
}

std::string GetKernelRelease()
{
    utsname info{};
    if (::uname(&info) != 0)
        return {};
    return info.release;
}
