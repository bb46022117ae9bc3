// The registry of the program: two hives, HKEY_LOCAL_MACHINE (installation
// values, written by the setup) and HKEY_CURRENT_USER (the user's settings),
// each a text file in the configuration folder (Folders.h). Beneath the
// machine hive lies the record an installation brings along, a hive file of
// the same form beside the running program: its keys and values show where
// the machine hive has none of its own; it is never written.
//
// What holds:
// - Keys are paths of names separated by "\" ("Software\Brindelwerk\zirbo");
//   key and value names compare without regard to case and keep the spelling
//   under which they were first created. Creating a key creates its parents.
// - Values are typed (REG_SZ, REG_DWORD, REG_BINARY, ...). A text is kept
//   without a terminating zero; a DWORD as four little-endian bytes.
// - Values and sub-keys are enumerated in the order in which they were first
//   written; overwriting a value keeps its place.
// - Every change reads the hive afresh, changes it and replaces the file in
//   one rename while holding the hive's lock file, so changes of several
//   processes never get lost and a reader never sees half a file.
// Failures (missing key or value, unreadable or unwritable hive) return false;
// nothing throws.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <utility>
#include <vector>

enum RegHive { HKEY_LOCAL_MACHINE = 1, HKEY_CURRENT_USER = 2 };

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

struct RegValue {
    DWORD type = REG_NONE;
    std::string data;  // raw bytes

    static RegValue String(const std::string& text) { return {REG_SZ, text}; }
    static RegValue Dword(DWORD value);
    DWORD AsDword() const;  // 0 unless the type is REG_DWORD with four bytes
    bool operator==(const RegValue&) const = default;
};

using RegValueList = std::vector<std::pair<std::string, RegValue>>;

class CRegistry {
public:
    static bool KeyExists(RegHive hive, const std::string& key);
    static bool CreateKey(RegHive hive, const std::string& key);
    // Deletes the key with its values and all keys below it; true also when
    // there was no such key.
    static bool DeleteKey(RegHive hive, const std::string& key);

    static bool GetValue(RegHive hive, const std::string& key, const std::string& name, RegValue& value);
    // Creates the key when missing.
    static bool SetValue(RegHive hive, const std::string& key, const std::string& name, const RegValue& value);
    static bool DeleteValue(RegHive hive, const std::string& key, const std::string& name);

    // The value at a position of the enumeration order; false past the end or
    // without the key.
    static bool EnumValue(RegHive hive, const std::string& key, DWORD index, std::string& name, RegValue& value);

    // Typed shortcuts: a text of a REG_SZ or REG_EXPAND_SZ value (cut at its
    // first zero), a DWORD of a REG_DWORD value; false for another type.
    static bool GetString(RegHive hive, const std::string& key, const std::string& name, std::string& text);
    static bool SetString(RegHive hive, const std::string& key, const std::string& name, const std::string& text);
    static bool GetDword(RegHive hive, const std::string& key, const std::string& name, DWORD& value);
    static bool SetDword(RegHive hive, const std::string& key, const std::string& name, DWORD value);

    // The file that holds the hive.
    static std::string GetHivePath(RegHive hive);
    // The installation's record beneath the machine hive: the file
    // "HKEY_LOCAL_MACHINE.reg" in the running program's folder.
    static std::string GetInstallationHivePath();
};
