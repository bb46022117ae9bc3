// The program's own library loader and the redirect of the old Jet 3 driver.
//
// Every library the program loads by name goes through LoadLibraryA/W/ExA/ExW
// below; each calls through a replaceable entry point, so a hook can be put
// in front of it for a while (AttachLoadLibraryHook / DetachLoadLibraryHook).
//
// The redirect: while the first database of the process is opened, a request
// for the Jet 3 driver "MSRD3x40.DLL" whose file has the broken version
// 4.0.9801.7 loads the bare name instead, so that the copy beside the program
// is found first. On this platform the database engine is part of the
// program and nothing asks for that driver, so the hook is attached and
// detached around the first open without ever changing a request; the
// decision itself is kept and tested.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using HMODULE = void*;

HMODULE LoadLibraryA(const char* name);
HMODULE LoadLibraryW(const wchar_t* name);
HMODULE LoadLibraryExA(const char* name, void* file, DWORD flags);
HMODULE LoadLibraryExW(const wchar_t* name, void* file, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// The address of a library's exported function, null when it has none.
using FARPROC = void (*)();
FARPROC GetProcAddress(HMODULE module, const char* name);
// The full path of a loaded library with that file name (case-insensitive), or "".
std::string GetLoadedLibraryPath(const std::string& fileName);

using PFN_LoadLibraryA = HMODULE (*)(const char*);
using PFN_LoadLibraryW = HMODULE (*)(const wchar_t*);
using PFN_LoadLibraryExA = HMODULE (*)(const char*, void*, DWORD);
using PFN_LoadLibraryExW = HMODULE (*)(const wchar_t*, void*, DWORD);

// The unhooked entry points; a hook calls through these.
extern PFN_LoadLibraryA TrueLoadLibraryA;
extern PFN_LoadLibraryW TrueLoadLibraryW;
extern PFN_LoadLibraryExA TrueLoadLibraryExA;
extern PFN_LoadLibraryExW TrueLoadLibraryExW;

// Hooks: 0 on success, non-zero (an error number) otherwise.
LONG AttachLoadLibraryHooks(PFN_LoadLibraryA a, PFN_LoadLibraryW w, PFN_LoadLibraryExA exA, PFN_LoadLibraryExW exW);
LONG DetachLoadLibraryHooks();

// Where the loader's log lines go (level 0 error, 1 info, 2 debug); the
// application connects its program log. Without a sink nothing is logged.
void SetLibraryLoaderLog(std::function<void(int level, const std::string& line)> sink);
// How a library file's version is read (four 16-bit parts in one 64-bit
// number); false when it cannot be read. Without a reader nothing is read.
void SetLibraryVersionReader(std::function<bool(const std::string& path, std::uint64_t& version)> reader);

// A guard without data: constructing it attaches the redirect, destroying it
// detaches it.
class CDetourMSRD3x40Dll {
public:
    CDetourMSRD3x40Dll();
    ~CDetourMSRD3x40Dll();
    CDetourMSRD3x40Dll(const CDetourMSRD3x40Dll&) = delete;
    CDetourMSRD3x40Dll& operator=(const CDetourMSRD3x40Dll&) = delete;
};

// The first call of the process returns the owner of a new guard; every later
// call an empty holder.
std::shared_ptr<CDetourMSRD3x40Dll> AcquireMSRD3x40Redirect();
// The name to load for a requested library name.
std::string RedirectMSRD3x40Dll(const std::string& requestedName);
// Empty when a database of that schema version may be converted; else the text
// that refuses it.
std::string CheckPre160DLLVersion(const std::string& databasePath, DWORD databaseVersion);

// For tests: forget that the redirect was created and the check flag.
void ResetMSRD3x40RedirectForTest();
