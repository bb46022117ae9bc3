// Module and version information: the paths of the running program, of a
// loaded library and of another process, the process and thread ids, and the
// version record that our programs and libraries carry.
//
// A version record stands in for a version resource: a fixed block of numbers
// and "key=value" texts placed in the binary with ZIRBO_VERSION_RESOURCE and
// found again by a tag, so any file (program, library, or a copy of one) can be
// asked for its version without being loaded.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <sys/types.h>
#include <vector>

std::string GetProgramPath();                   // the running program; empty when unknown
std::string GetLoadedModulePath(void* module);  // a handle from dlopen; null: the program
std::string GetProcessProgramPath(pid_t pid);   // empty when it cannot be read
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// Fixed part of a version record: each pair reads as one 64-bit number
// (major, minor, build, revision from the most significant 16 bits down).
struct VS_FIXEDFILEINFO {
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
};

struct VersionResourceRecord {
    char tag[16];
    VS_FIXEDFILEINFO fixed;
    WORD language;      // e.g. 0x0407 German
    WORD codePage;      // e.g. 1200
    char strings[472];  // "Key\0Value\0" pairs, ended by an empty key
};

// Places a version record in the binary being built (once per program or
// library). The texts form the string table: "FileVersion\0" "3.70.01\0" ...
#define ZIRBO_VERSION_RESOURCE(ident, fileMS, fileLS, prodMS, prodLS, language, codePage, strings)                     \
    extern "C" __attribute__((used, section(".zirbo_version"))) const VersionResourceRecord ident = {                  \
        {'Z', 'I', 'R', 'B', 'O', '-', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '-', '1', '\0'},                             \
        {fileMS, fileLS, prodMS, prodLS},                                                                              \
        language,                                                                                                      \
        codePage,                                                                                                      \
        strings}

// The version record of a file as a block for VerQueryValue; empty when the
// file has none or cannot be read.
std::vector<char> ReadVersionBlock(const std::string& path);

// Looks up a value of the block: "\" gives the fixed part,
// "\VarFileInfo\Translation" the language (low word) and code page (high
// word), "\StringFileInfo\<language><codepage as 8 hex digits>\<key>" a text
// (with its terminator). FALSE when the value is missing.
BOOL VerQueryValue(const std::vector<char>& block, const std::string& subBlock, const void** value, UINT* length);
