#include "platform/registry/Registry.h"

#include "platform/registry/AtomicFile.h"
#include "platform/registry/Folders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sys/stat.h>

// Hive file format (UTF-8 text, one key after the other):
//   [Software\Brindelwerk\zirbo]
//   "RootDir"="/opt/zirbo"
//   "LoggingEnabled"=dword:00000001
//   "Blob"=hex(3):01,ff
// Names and texts are quoted; "\\", "\"", "\n", "\r", "\t" and "\0" escape.
// Lines may end in CRLF and carry blanks around them (hand-edited files).
// Lines that are neither a key nor a value (comments, anything not
// understood) stay in the file as they stand, with the key they follow.

namespace {

constexpr const char* kHiveHeader = "; zirbo registry hive";

// A line of a key's block: a value, or a line this reader does not
// understand (a comment, a hand-edited line), which is written back as it
// stood, in its place, so that no change of a setting loses it.
struct Line {
    std::string name;
    RegValue value;
    std::string kept;  // the line itself when it is no value

    bool IsValue() const { return kept.empty(); }
};

struct Key {
    std::string name;
    std::vector<Line> lines;
};

struct Hive {
    std::vector<std::string> preamble;  // the lines before the first key, kept as they stand
    std::vector<Key> keys;
};

bool EqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "\a\\b\" -> "a\b"; false for names the file cannot hold.
bool NormalizeKey(const std::string& key, std::string& out)
{
    out.clear();
    for (char c : key) {
        if (c == '\n' || c == '\r' || c == ']' || c == '\0')
            return false;
        if (c == '\\' && (out.empty() || out.back() == '\\'))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == '\\')
        out.pop_back();
    return true;
}

std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Reads a quoted text starting at pos (at the opening quote); pos ends after
// the closing quote.
bool Unquote(const std::string& line, std::size_t& pos, std::string& out)
{
    out.clear();
    if (pos >= line.size() || line[pos] != '"')
        return false;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size()) {
            char e = line[++pos];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            default:
                out += e;
            }
        } else {
            out += c;
        }
    }
    return false;
}

std::string FormatValue(const RegValue& v)
{
    if (v.type == REG_SZ)
        return Quote(v.data);
    if (v.type == REG_DWORD && v.data.size() == 4) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", v.AsDword());
        return buf;
    }
    std::string out = "hex(" + std::to_string(v.type) + "):";
    for (std::size_t i = 0; i < v.data.size(); ++i) {
        char buf[4];
        std::snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", static_cast<unsigned char>(v.data[i]));
        out += buf;
    }
    return out;
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value after "=": the whole text must be one value, or the line is not
// understood.
bool ParseValue(const std::string& text, RegValue& v)
{
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '"') {
        v.type = REG_SZ;
        return Unquote(text, pos, v.data) && pos == text.size();
    }
    if (text.rfind("dword:", 0) == 0) {
        const std::string digits = text.substr(6);
        if (digits.empty() || digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), IsHexDigit))
            return false;
        v = RegValue::Dword(static_cast<DWORD>(std::stoul(digits, nullptr, 16)));
        return true;
    }
    const std::size_t close = text.find("):");
    if (text.rfind("hex(", 0) != 0 || close == std::string::npos || close == 4 || close > 14 ||
        !std::all_of(text.begin() + 4, text.begin() + static_cast<std::ptrdiff_t>(close), IsDecimalDigit))
        return false;
    const unsigned long long type = std::stoull(text.substr(4, close - 4));
    if (type > 0xFFFFFFFFull)
        return false;
    std::string data;
    for (std::size_t i = close + 2; i < text.size(); i += 3) {
        if (i + 2 > text.size() || !IsHexDigit(text[i]) || !IsHexDigit(text[i + 1]) ||
            (i + 2 < text.size() && text[i + 2] != ','))
            return false;
        data += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    if (!text.empty() && text.back() == ',')
        return false;
    v = {static_cast<DWORD>(type), data};
    return true;
}

// "name"=value
bool ParseValueLine(const std::string& line, std::string& name, RegValue& value)
{
    std::size_t pos = 0;
    return Unquote(line, pos, name) && pos < line.size() && line[pos] == '=' && ParseValue(line.substr(pos + 1), value);
}

// Blanks and tabs around a line are no part of it; blank lines are layout
// and not kept.
Hive Parse(const std::string& content)
{
    Hive hive;
    Key* current = nullptr;
    for (const std::string& line : SplitLines(content)) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        const std::string text = line.substr(first, line.find_last_not_of(" \t") - first + 1);
        if (text.front() == '[' && text.back() == ']' && text.size() >= 2) {
            hive.keys.push_back({text.substr(1, text.size() - 2), {}});
            current = &hive.keys.back();
            continue;
        }
        if (!current) {
            hive.preamble.push_back(line);
            continue;
        }
        Line entry;
        if (!ParseValueLine(text, entry.name, entry.value))
            entry.kept = line;
        current->lines.push_back(std::move(entry));
    }
    return hive;
}

std::string Serialize(const Hive& hive)
{
    std::string out;
    for (const std::string& line : hive.preamble)
        out += line + "\n";
    if (hive.preamble.empty())
        out = std::string(kHiveHeader) + "\n";
    for (const Key& key : hive.keys) {
        out += "\n[" + key.name + "]\n";
        for (const Line& line : key.lines)
            out += (line.IsValue() ? Quote(line.name) + "=" + FormatValue(line.value) : line.kept) + "\n";
    }
    return out;
}

// Parsed hives of this process, taken again from disk when the file changed
// (every change renames a new file into place, so the inode tells).
struct CacheEntry {
    bool valid = false;
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long mtimeSec = 0;
    long mtimeNsec = 0;
    Hive hive;
};

std::mutex g_cacheLock;
CacheEntry g_cache[3];
std::string g_swept[3];  // the hive files already freed of leftovers

// At the first read of a hive file in this process, the copies that killed
// writers left behind go (every write removes them as well).
void RemoveLeftoversOnce(RegHive which, const std::string& path)
{
    {
        std::lock_guard<std::mutex> guard(g_cacheLock);
        if (g_swept[which] == path)
            return;
        g_swept[which] = path;
    }
    RemoveStaleReplacements(path);
}

// The hive file at path, through the cache entry of the slot (the hive's
// number; 0 for the installation's machine hive). A missing file is an
// empty hive.
bool LoadHiveFile(int slot, const std::string& path, Hive& hive)
{
    struct stat st {};
    std::lock_guard<std::mutex> guard(g_cacheLock);
    CacheEntry& entry = g_cache[slot];
    if (::stat(path.c_str(), &st) != 0) {
        entry.valid = false;
        hive = {};
        return true;
    }
    if (entry.valid && entry.path == path && entry.dev == st.st_dev && entry.ino == st.st_ino &&
        entry.size == st.st_size && entry.mtimeSec == st.st_mtim.tv_sec && entry.mtimeNsec == st.st_mtim.tv_nsec) {
        hive = entry.hive;
        return true;
    }
    std::string content;
    if (!ReadWholeFile(path, content))
        return false;
    hive = Parse(content);
    entry = {true, path, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, hive};
    return true;
}

// Without the hive's lock held (readers), the first read also removes the
// leftovers; a writer holds the lock and its write removes them.
bool LoadHive(RegHive which, Hive& hive, bool locked = false)
{
    std::string path = CRegistry::GetHivePath(which);
    if (!locked)
        RemoveLeftoversOnce(which, path);
    return LoadHiveFile(which, path, hive);
}

Key* FindKey(Hive& hive, const std::string& name)
{
    for (Key& key : hive.keys)
        if (EqualNoCase(key.name, name))
            return &key;
    return nullptr;
}

Line* FindValue(Key& key, const std::string& name)
{
    for (Line& line : key.lines)
        if (line.IsValue() && EqualNoCase(line.name, name))
            return &line;
    return nullptr;
}

RegValueList ValuesOf(const Key& key)
{
    RegValueList values;
    for (const Line& line : key.lines)
        if (line.IsValue())
            values.emplace_back(line.name, line.value);
    return values;
}

Key& CreateKeyIn(Hive& hive, const std::string& name)
{
    for (std::size_t pos = name.find('\\'); pos != std::string::npos; pos = name.find('\\', pos + 1))
        if (!FindKey(hive, name.substr(0, pos)))
            hive.keys.push_back({name.substr(0, pos), {}});
    if (Key* key = FindKey(hive, name))
        return *key;
    hive.keys.push_back({name, {}});
    return hive.keys.back();
}

bool IsBelow(const std::string& name, const std::string& parent)
{
    return name.size() > parent.size() && name[parent.size()] == '\\' &&
           EqualNoCase(name.substr(0, parent.size()), parent);
}

// A hive as the readers see it: the machine hive over the machine hive of
// the installation, whose keys and values it lacks are added after its own
// (its own win). Changes go to the hive's own file only.
bool LoadForReading(RegHive which, Hive& hive)
{
    if (!LoadHive(which, hive))
        return false;
    if (which != HKEY_LOCAL_MACHINE)
        return true;
    const std::string installation = CRegistry::GetInstallationHivePath();
    Hive beneath;
    if (installation == CRegistry::GetHivePath(which) || !LoadHiveFile(0, installation, beneath))
        return true;
    for (const Key& key : beneath.keys) {
        Key& own = CreateKeyIn(hive, key.name);
        for (const Line& line : key.lines)
            if (line.IsValue() && !FindValue(own, line.name))
                own.lines.push_back(line);
    }
    return true;
}

// One read-change-write cycle under the hive's lock. The change returns
// false to leave the file alone.
bool ChangeHive(RegHive which, const std::function<bool(Hive&)>& change)
{
    std::string path = CRegistry::GetHivePath(which);
    CFileChangeLock lock(path);
    if (!lock.IsLocked())
        return false;
    Hive hive;
    if (!LoadHive(which, hive, true))
        return false;
    if (!change(hive))
        return true;
    return ReplaceFile(path, Serialize(hive));
}

template <class Fn>
bool ReadKey(RegHive which, const std::string& key, Fn&& fn)
{
    std::string name;
    Hive hive;
    if (!NormalizeKey(key, name) || !LoadForReading(which, hive))
        return false;
    Key* k = FindKey(hive, name);
    return k && fn(*k);
}

}  // namespace

RegValue RegValue::Dword(DWORD value)
{
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return {REG_DWORD, data};
}

DWORD RegValue::AsDword() const
{
    if (type != REG_DWORD || data.size() != 4)
        return 0;
    DWORD v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(data[i]);
    return v;
}

std::string CRegistry::GetHivePath(RegHive hive)
{
    return GetConfigFolder() + (hive == HKEY_LOCAL_MACHINE ? "/HKEY_LOCAL_MACHINE.reg" : "/HKEY_CURRENT_USER.reg");
}

std::string CRegistry::GetInstallationHivePath()
{
    return GetDefaultRootFolder() + "/HKEY_LOCAL_MACHINE.reg";
}

bool CRegistry::KeyExists(RegHive hive, const std::string& key)
{
    return ReadKey(hive, key, [](Key&) { return true; });
}

bool CRegistry::CreateKey(RegHive hive, const std::string& key)
{
    std::string name;
    if (!NormalizeKey(key, name) || name.empty())
        return false;
    return ChangeHive(hive, [&](Hive& h) {
        bool existed = FindKey(h, name) != nullptr;
        CreateKeyIn(h, name);
        return !existed;
    });
}

bool CRegistry::DeleteKey(RegHive hive, const std::string& key)
{
    std::string name;
    if (!NormalizeKey(key, name) || name.empty())
        return false;
    return ChangeHive(hive, [&](Hive& h) {
        auto gone = std::remove_if(h.keys.begin(), h.keys.end(),
                                   [&](const Key& k) { return EqualNoCase(k.name, name) || IsBelow(k.name, name); });
        bool changed = gone != h.keys.end();
        h.keys.erase(gone, h.keys.end());
        return changed;
    });
}

bool CRegistry::GetValue(RegHive hive, const std::string& key, const std::string& name, RegValue& value)
{
    return ReadKey(hive, key, [&](Key& k) {
        Line* v = FindValue(k, name);
        if (v)
            value = v->value;
        return v != nullptr;
    });
}

bool CRegistry::SetValue(RegHive hive, const std::string& key, const std::string& name, const RegValue& value)
{
    std::string keyName;
    if (!NormalizeKey(key, keyName) || keyName.empty())
        return false;
    return ChangeHive(hive, [&](Hive& h) {
        Key& k = CreateKeyIn(h, keyName);
        if (Line* v = FindValue(k, name))
            v->value = value;
        else
            k.lines.push_back({name, value, {}});
        return true;
    });
}

bool CRegistry::DeleteValue(RegHive hive, const std::string& key, const std::string& name)
{
    std::string keyName;
    if (!NormalizeKey(key, keyName))
        return false;
    bool found = false;
    bool written = ChangeHive(hive, [&](Hive& h) {
        Key* k = FindKey(h, keyName);
        if (!k)
            return false;
        Line* v = FindValue(*k, name);
        if (!v)
            return false;
        k->lines.erase(k->lines.begin() + (v - k->lines.data()));
        found = true;
        return true;
    });
    return written && found;
}

bool CRegistry::EnumValue(RegHive hive, const std::string& key, DWORD index, std::string& name, RegValue& value)
{
    return ReadKey(hive, key, [&](Key& k) {
        RegValueList values = ValuesOf(k);
        if (index >= values.size())
            return false;
        name = values[index].first;
        value = values[index].second;
        return true;
    });
}

bool CRegistry::GetString(RegHive hive, const std::string& key, const std::string& name, std::string& text)
{
    RegValue v;
    if (!GetValue(hive, key, name, v) || (v.type != REG_SZ && v.type != REG_EXPAND_SZ))
        return false;
    text = v.data.substr(0, v.data.find('\0'));
    return true;
}

bool CRegistry::SetString(RegHive hive, const std::string& key, const std::string& name, const std::string& text)
{
    return SetValue(hive, key, name, RegValue::String(text));
}

bool CRegistry::GetDword(RegHive hive, const std::string& key, const std::string& name, DWORD& value)
{
    RegValue v;
    if (!GetValue(hive, key, name, v) || v.type != REG_DWORD || v.data.size() != 4)
        return false;
    value = v.AsDword();
    return true;
}

bool CRegistry::SetDword(RegHive hive, const std::string& key, const std::string& name, DWORD value)
{
    return SetValue(hive, key, name, RegValue::Dword(value));
}
