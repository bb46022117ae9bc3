// Small helpers of the utility layer: the version record of a program or
// library file, calling a parameterless export of a library, the platform
// version tests, a program-wide re-entry lock and the text form of a GUID.
//
// Version numbers: each low/high pair reads as one 64-bit number whose order
// is the version order (major, minor, build, revision from the most
// significant 16 bits down); callers compare them as such numbers.
#pragma once

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

struct FileVersionData {
    DWORD fileVersionLS;
    DWORD fileVersionMS;
    DWORD productVersionLS;
    DWORD productVersionMS;
    char fileVersion[32];     // "FileVersion", at most 31 characters
    char productVersion[32];  // "ProductVersion", at most 31 characters
};

// TRUE when the file carries a version record with both texts.
BOOL GetFileVersionData(const std::string& path, FileVersionData& data);
// Looks up subBlock + key of a block from ReadVersionBlock and copies at most
// 31 characters; FALSE when the value is missing.
BOOL QueryVersionString(const std::vector<char>& block, const std::string& subBlock, const std::string& key,
                        char (&text)[32]);

// Loads the library, calls the export (no arguments, a 32-bit status) and
// frees the library; TRUE for status 0. Failures are shown with MessageBoxF.
BOOL CallDllFunction(const std::string& path, const std::string& name);
BOOL RegisterDll(const std::string& path);
BOOL UnregisterDll(const std::string& path);

// The platform counts as the modern line of the program's platforms.
BOOL IsWindowsNT();
BOOL IsWindows2000OrLater();
BOOL IsWindowsMe();

// Key state through the window host: IsKeyDown as the current message sees
// it, IsKeyDownAsync at this moment (the same state here).
BOOL IsKeyDown(int virtualKey);
BOOL IsKeyDownAsync(int virtualKey);

// With TRUE: FALSE when the lock is already set (the caller must not go on),
// otherwise sets it; with FALSE: clears it. A plain flag of the
// user-interface thread.
BOOL SetReentryLock(BOOL lock);

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

// A new random GUID (version 4).
GUID CreateGuid();
// "{" + the 8-4-4-4-12 lowercase hexadecimal form + "}".
std::string GuidToString(const GUID& guid);
