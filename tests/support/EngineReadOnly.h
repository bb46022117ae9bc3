// A database file the engine may read but not write, made as its file
// format allows: the header's write version (the byte at offset 18) above
// the versions the engine writes. Unlike a file's mode this holds for every
// user, the administrator included, so tests that run as root see the same
// read-only file a user would.
#pragma once

#include <fstream>
#include <string>

inline bool MarkReadOnlyForTheEngine(const std::string& path)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(18);
    file.put(static_cast<char>(3));
    return static_cast<bool>(file.flush());
}
