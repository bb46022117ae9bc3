/*
 * Reads and changes settings in INI-style text files. Each call parses the whole file afresh into
 * sections and lines; nothing is cached between calls. A read returns the first matching entry,
 * while a write changes the parsed profile and puts the whole text back in one replacement,
 * holding the file's lock from before the read until after it.
 */
#include "platform/registry/PrivateProfile.h"

#include "platform/registry/AtomicFile.h"
#include "platform/registry/Folders.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// An "entry=value" line, or a line that is none (a comment, a hand-edited
// line): that one is written back as it stood, in its place.
struct ProfileLine {
    std::string entry;
    std::string value;
    // Never empty for a line that is no entry, because the parser drops blank lines; IsEntry
    // relies on this.
    std::string kept;

    bool IsEntry() const { return kept.empty(); }
};

struct Section {
    std::string name;
    std::vector<ProfileLine> lines;
};

struct Profile {
    std::vector<std::string> preamble;  // the lines before the first section
    std::vector<Section> sections;
};

bool ProfileEqualNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first, since std::equal here takes its second range to be as long as
    // the first. The cast keeps bytes above 127 from reaching tolower as negative numbers.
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

Profile ParseProfile(const std::string& content)
{
    Profile profile;
    for (const std::string& raw : SplitLines(content)) {
        const std::string line = Trim(raw);
        if (line.empty())
            continue;
        if (line[0] == '[') {
            // "[ab]" has its bracket at 3, so two characters from position 1 are taken. Without a
            // closing bracket the rest of the line is the name.
            std::size_t close = line.find(']');
            profile.sections.push_back(
                {Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)), {}});
            continue;
        }
        if (profile.sections.empty()) {
            // The raw line is kept, not the trimmed one, so its indentation survives a rewrite.
            profile.preamble.push_back(raw);
            continue;
        }
        // Splits at the first "=": "a=b=c" is entry "a" with value "b=c".
        std::size_t eq = line.find('=');
        if (line[0] == ';' || eq == std::string::npos)
            profile.sections.back().lines.push_back({{}, {}, raw});
        else
            profile.sections.back().lines.push_back({Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), {}});
    }
    return profile;
}

std::string SerializeProfile(const Profile& profile)
{
    std::string out;
    for (const std::string& line : profile.preamble)
        out += line + "\n";
    for (const Section& s : profile.sections) {
        // The parser drops blank lines, so this separator does not pile up over repeated writes.
        if (!out.empty())
            out += "\n";
        out += "[" + s.name + "]\n";
        for (const ProfileLine& line : s.lines)
            out += (line.IsEntry() ? line.entry + "=" + line.value : line.kept) + "\n";
    }
    return out;
}

// The pointer leads into the section's vector and holds only until lines are added or removed. Of
// duplicate entries the first is found.
ProfileLine* FindEntry(Section& section, const char* entry)
{
    for (ProfileLine& line : section.lines)
        if (line.IsEntry() && ProfileEqualNoCase(line.entry, entry))
            return &line;
    return nullptr;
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
    // The search goes on after a section that lacks the entry, so a later section of the same name
    // can still supply it.
    for (Section& s : ParseProfile(content).sections) {
        if (!ProfileEqualNoCase(s.name, section))
            continue;
        if (const ProfileLine* line = FindEntry(s, entry)) {
            const std::string& value = line->value;
            // The size check keeps a value that is a single quote mark from counting as both
            // opening and closing quote.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                return value.substr(1, value.size() - 2);
            return value;
        }
    }
    return fallback;
}

BOOL WritePrivateProfileString(const char* section, const char* entry, const char* value, const std::string& file)
{
    // An entry name holding "=" is refused because the parser would split it there: "a=b" would
    // come back as entry "a". A null entry or value passes, as both ask for a deletion.
    if (!section || HasLineBreak(section) || HasLineBreak(entry) || HasLineBreak(value) ||
        (entry && std::strchr(entry, '=')))
        return FALSE;
    std::string path = GetPrivateProfilePath(file);
    CFileChangeLock lock(path);
    std::string content;
    // A missing file reads as empty, so the first write creates it; an unreadable one ends here,
    // before its content could be replaced.
    if (!lock.IsLocked() || !ReadWholeFile(path, content))
        return FALSE;
    Profile profile = ParseProfile(content);
    std::vector<Section>& sections = profile.sections;
    auto it = std::find_if(sections.begin(), sections.end(),
                           [&](const Section& s) { return ProfileEqualNoCase(s.name, section); });
    if (!entry) {
        // Deleting what is not there succeeds and leaves the file unwritten.
        if (it == sections.end())
            return TRUE;
        sections.erase(it);
    } else {
        if (it == sections.end()) {
            if (!value)
                return TRUE;
            sections.push_back({section, {}});
            // push_back may move the vector's storage, which invalidates the old iterator.
            it = sections.end() - 1;
        }
        auto& lines = it->lines;
        ProfileLine* e = FindEntry(*it, entry);
        if (!value) {
            if (!e)
                return TRUE;
            // Turns the pointer into an index, as erase needs an iterator: an entry at index 2
            // gives begin() + 2.
            lines.erase(lines.begin() + (e - lines.data()));
        } else if (e) {
            // Overwriting in place keeps the entry's position and the spelling of its name in the
            // file.
            e->value = value;
        } else {
            lines.push_back({entry, value, {}});
        }
    }
    return ReplaceFile(path, SerializeProfile(profile)) ? TRUE : FALSE;
}
