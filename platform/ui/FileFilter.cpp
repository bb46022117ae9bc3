/*
 * Parses a file dialog's filter string into entries and completes a typed file name with an
 * extension from them. ParseFileFilter splits twice, at "|" into pairs and at ";" into patterns;
 * WithFilterExtension then walks the patterns of the chosen entry in order.
 */
#include "platform/ui/FileFilter.h"

#include <algorithm>
#include <cctype>

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // Empty parts are kept, so that descriptions and patterns stay paired: "a||" gives "a", ""
        // and "".
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool AnyFile(const std::string& pattern)
{
    return pattern == "*" || pattern == "*.*";
}

// "*.zirbo" gives "zirbo"; a pattern of another form gives nothing.
std::string PatternExtension(const std::string& pattern)
{
    // "*.tar.gz" gives "tar.gz"; "*." is too short and gives nothing, as does "*.h*" because of
    // its second wildcard.
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || AnyFile(pattern))
        return std::string();
    const std::string extension = pattern.substr(2);
    return extension.find_first_of("*?") == std::string::npos ? extension : std::string();
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    // The size check comes first, since the iterator would otherwise start before the text. The
    // casts keep negative char values away from tolower, which does not accept them.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Under an entry that takes any file only a name without any extension gets
// the default one.
std::string WithDefault(const std::string& path, const std::string& name, const std::string& defaultExtension)
{
    if (defaultExtension.empty() || name.find('.') != std::string::npos)
        return path;
    return path + "." + defaultExtension;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter)
{
    std::vector<std::string> parts = Split(filter, '|');
    std::vector<FileFilterEntry> entries;
    // A last part without a partner is left out: "A|*.a|" splits into "A", "*.a" and "", and the
    // loop stops after the first pair.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            continue;
        FileFilterEntry entry;
        entry.description = parts[i];
        for (const std::string& pattern : Split(parts[i + 1], ';'))
            if (!pattern.empty())
                entry.patterns.push_back(pattern);
        // Entries without patterns are dropped, so an index into the result counts only the
        // entries kept.
        if (!entry.patterns.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string WithFilterExtension(const std::string& path, const std::vector<FileFilterEntry>& filter, int chosen,
                                const std::string& defaultExtension)
{
    const std::string::size_type slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // An empty path, or one ending in a slash, has no name to complete.
    if (name.empty())
        return path;
    std::string first;
    if (!filter.empty()) {
        const FileFilterEntry& entry =
            filter[chosen >= 0 && static_cast<std::size_t>(chosen) < filter.size() ? chosen : 0];
        // The first pattern that settles the matter ends the loop: "x.qdl" under "*.zirbo;*.qdl"
        // only notes "zirbo" at the first pattern, fits the second and comes back unchanged.
        for (const std::string& pattern : entry.patterns) {
            const std::string extension = PatternExtension(pattern);
            // Any file, or a pattern of another form: the name stays.
            if (extension.empty() || EndsWithNoCase(name, "." + extension))
                return extension.empty() && AnyFile(pattern) ? WithDefault(path, name, defaultExtension) : path;
            if (first.empty())
                first = extension;
        }
    }
    // The extension is appended, never exchanged: "x.txt" under "*.zirbo" becomes "x.txt.zirbo".
    return first.empty() ? WithDefault(path, name, defaultExtension) : path + "." + first;
}
