#include "platform/registry/PrivateProfile.h"

#include "platform/registry/AtomicFile.h"
#include "platform/registry/Folders.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<Section> Parse(const std::string& content)
{
    std::vector<Section> sections;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        std::string line = Trim(content.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? content.size() : end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            std::size_t close = line.find(']');
            sections.push_back({Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
        } else if (!sections.empty()) {
            std::size_t eq = line.find('=');
            if (eq != std::string::npos)
                sections.back().entries.emplace_back(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
        }
    }
    return sections;
}

std::string Serialize(const std::vector<Section>& sections)
{
    std::string out;
    for (const Section& s : sections) {
        if (!out.empty())
            out += "\n";
        out += "[" + s.name + "]\n";
        for (const auto& [entry, value] : s.entries)
            out += entry + "=" + value + "\n";
    }
    return out;
}

bool HasLineBreak(const char* text)
{
    return text && std::strpbrk(text, "\r\n") != nullptr;
}

}  // namespace

std::string GetPrivateProfilePath(const std::string& file)
{
    if (file.find('/') != std::string::npos)
        return file;
    return GetConfigFolder() + "/" + file;
}

std::string GetPrivateProfileString(const char* section, const char* entry, const char* defaultValue,
                                    const std::string& file)
{
    std::string fallback = defaultValue ? defaultValue : "";
    std::string content;
    if (!section || !entry || !ReadWholeFile(GetPrivateProfilePath(file), content))
        return fallback;
    for (const Section& s : Parse(content)) {
        if (!EqualNoCase(s.name, section))
            continue;
        for (const auto& [name, value] : s.entries) {
            if (!EqualNoCase(name, entry))
                continue;
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                return value.substr(1, value.size() - 2);
            return value;
        }
    }
    return fallback;
}

BOOL WritePrivateProfileString(const char* section, const char* entry, const char* value, const std::string& file)
{
    if (!section || HasLineBreak(section) || HasLineBreak(entry) || HasLineBreak(value) ||
        (entry && std::strchr(entry, '=')))
        return FALSE;
    std::string path = GetPrivateProfilePath(file);
    CFileChangeLock lock(path);
    std::string content;
    if (!lock.IsLocked() || !ReadWholeFile(path, content))
        return FALSE;
    std::vector<Section> sections = Parse(content);
    auto it = std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return EqualNoCase(s.name, section); });
    if (!entry) {
        if (it == sections.end())
            return TRUE;
        sections.erase(it);
    } else {
        if (it == sections.end()) {
            if (!value)
                return TRUE;
            sections.push_back({section, {}});
            it = sections.end() - 1;
        }
        auto& entries = it->entries;
        auto e = std::find_if(entries.begin(), entries.end(), [&](const auto& p) { return EqualNoCase(p.first, entry); });
        if (!value) {
            if (e == entries.end())
                return TRUE;
            entries.erase(e);
        } else if (e != entries.end()) {
            e->second = value;
        } else {
            entries.emplace_back(entry, value);
        }
    }
    return ReplaceFile(path, Serialize(sections)) ? TRUE : FALSE;
}
