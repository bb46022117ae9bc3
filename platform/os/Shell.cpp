/*
 * Finds the menu and desktop folders from the XDG settings and rewrites an existing desktop entry
 * for a given program. GetSpecialFolderPaths only builds paths and does not check that they exist.
 * RewriteDesktopEntry first reads the old name and categories, then builds the whole text anew, so
 * other keys of the old file are not carried over. Values from the old entry are already escaped
 * and go back as they are, while those from the caller pass through OneLine or ExecValue.
 */
#include "platform/os/Shell.h"

#include "platform/os/FileSystem.h"
#include "platform/os/AtomicWriter.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

std::string Trimmed(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The user's desktop as the desktop's own settings name it:
// XDG_DESKTOP_DIR="$HOME/Schreibtisch".
std::string DesktopFolder(const std::string& home)
{
    const std::string config = Env("XDG_CONFIG_HOME").empty() ? home + "/.config" : Env("XDG_CONFIG_HOME");
    std::ifstream dirs(config + "/user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_DESKTOP_DIR=\"";
        // An empty line already fails the compare, so back() is not called on it.
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home "/home/user", "$HOME/Schreibtisch" becomes "/home/user/Schreibtisch". An empty
        // or relative value is passed over, and without a usable line the result is "Desktop"
        // below home.
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/')
            return Trimmed(value);
    }
    return home + "/Desktop";
}

// A value of the Exec key: the program as one quoted argument (the
// characters the desktop-entry standard reserves escaped), with a percent sign
// doubled, then written as a string value (its backslashes doubled).
std::string ExecValue(const std::string& program)
{
    // Two layers: /opt/a$b is first quoted as "/opt/a\$b" and then written as "/opt/a\\$b"; a
    // backslash in the path ends up as four. A reader undoes the string layer first, so it must be
    // put on last.
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
        // A single percent sign would start a field code such as %f.
        if (c == '%')
            quoted += '%';
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += '\\';
        value += c;
    }
    return value;
}

// A string value on one line.
std::string OneLine(const std::string& text)
{
    std::string out;
    // A raw line feed would end the value and turn the rest into a line of its own in the entry.
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

// The value of a key of the entry's [Desktop Entry] group ("Name=").
std::string EntryValue(const std::string& path, const std::string& key)
{
    std::ifstream in(path);
    bool group = false;
    for (std::string line; std::getline(in, line);) {
        // A group header switches the flag, so keys of other groups are not taken. The "=" within
        // the key keeps "Name=" from matching "Name[de]=".
        if (!line.empty() && line[0] == '[')
            group = line == "[Desktop Entry]";
        else if (group && line.compare(0, key.size(), key) == 0)
            return line.substr(key.size());
    }
    return {};
}

}  // namespace

std::vector<std::string> GetSpecialFolderPaths(int csidl)
{
    const std::string home = Trimmed(Env("HOME"));
    std::vector<std::string> folders;
    switch (csidl) {
    case CSIDL_COMMON_PROGRAMS: {
        std::istringstream dirs(Env("XDG_DATA_DIRS").empty() ? "/usr/local/share:/usr/share" : Env("XDG_DATA_DIRS"));
        // The order of the variable is kept and relative parts are dropped:
        // "/usr/share/:rel:/opt/share" gives "/usr/share/applications" and
        // "/opt/share/applications".
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty() && dir[0] == '/')
                folders.push_back(Trimmed(dir) + "/applications");
        break;
    }
    case CSIDL_PROGRAMS:
        if (!Env("XDG_DATA_HOME").empty())
            folders.push_back(Trimmed(Env("XDG_DATA_HOME")) + "/applications");
        else if (!home.empty())
            folders.push_back(home + "/.local/share/applications");
        break;
    case CSIDL_DESKTOP:
        if (!home.empty())
            folders.push_back(DesktopFolder(home));
        break;
    default:
        break;
    }
    return folders;
}

BOOL RewriteDesktopEntry(const std::string& path, const std::string& program, const std::string& workingFolder,
                         const std::string& description, const std::string& icon)
{
    OsFileStatus status;
    if (!OsPathStatus(path, status) || !status.bRegular)
        return FALSE;
    std::string name = EntryValue(path, "Name=");
    if (name.empty())
        name = OneLine(description);
    const std::string categories = EntryValue(path, "Categories=");
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + name + "\nComment=" + OneLine(description) +
                              "\nExec=" + ExecValue(program) + "\nPath=" + OneLine(workingFolder) + "\n" +
                              (icon.empty() ? "" : "Icon=" + OneLine(icon) + "\n") + "Terminal=false\n" +
                              (categories.empty() ? "" : "Categories=" + categories + "\n");
    // The mask takes write permission from group and others: 0664 becomes 0644.
    return OsWriteWholeFile(path, entry, "verknuepfung", status.nMode & 0755);
}
