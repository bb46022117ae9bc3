/*
 * Loads libraries by name with dlopen through four replaceable entry points, and can put a check
 * in front that swaps one driver's path for its bare name. While a CDetourMSRD3x40Dll object
 * lives, the entry points lead to the Redirected functions, which ask RedirectMSRD3x40Dll for the
 * name and go on through the True pointers. The version it judges by comes from a reader set from
 * outside, and without one no name is changed. Entry points, flags, reader and log sink are shared
 * by the whole process, so a hook affects the loads of every thread.
 */
#include "platform/os/LibraryLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <mutex>

namespace {

constexpr const char* kDriver = "MSRD3x40.DLL";
// Four 16-bit parts, highest first: 0x0004, 0x0000, 0x2649 (9801) and 0x0007.
constexpr std::uint64_t kBrokenVersion = (std::uint64_t(0x00040000) << 32) | 0x26490007;  // 4.0.9801.7

// Guards g_log and g_versionReader; the entry points and flags are atomics and do without it.
std::mutex g_mutex;
std::function<void(int, const std::string&)> g_log;
std::function<bool(const std::string&, std::uint64_t&)> g_versionReader;
std::atomic<bool> g_redirectCreated{false};
// Set while a driver's version is being read, and left set for good once the broken version was
// found.
std::atomic<bool> g_versionCheckRunning{false};

void Log(int level, const std::string& line)
{
    // The sink is copied under the lock and called outside it. The mutex is not recursive, so a
    // sink that logs or sets another sink would otherwise deadlock.
    std::function<void(int, const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        sink = g_log;
    }
    if (sink)
        sink(level, line);
}

bool ReadVersion(const std::string& path, std::uint64_t& version)
{
    // Copied for the same reason as the sink: a reader may load a library, and the hooks then log
    // under the same mutex.
    std::function<bool(const std::string&, std::uint64_t&)> reader;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        reader = g_versionReader;
    }
    return reader && reader(path, version);
}

std::string Upper(std::string s)
{
    // toupper is undefined for negative values, which a plain char holds for bytes above 127 where
    // char is signed; hence the cast.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string FileNamePart(const std::string& path)
{
    // Both separators count, so a path in Windows form gives its file name here too.
    const size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string Narrow(const wchar_t* w)
{
    std::string s;
    std::mbstate_t st{};
    for (; w && *w; ++w) {
        char buf[MB_LEN_MAX];
        const size_t n = std::wcrtomb(buf, *w, &st);
        // A character the current locale cannot express is left out and the conversion goes on.
        if (n != static_cast<size_t>(-1))
            s.append(buf, n);
    }
    return s;
}

std::wstring Widen(const std::string& s)
{
    std::wstring w;
    std::mbstate_t st{};
    const char* p = s.c_str();
    const char* end = p + s.size();
    while (p < end) {
        wchar_t c;
        const size_t n = std::mbrtowc(&c, p, static_cast<size_t>(end - p), &st);
        // Conversion ends at the first invalid or incomplete sequence, and what was converted up
        // to there is returned.
        if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2))
            break;
        w += c;
        p += n;
    }
    return w;
}

std::string FormatVersion(std::uint64_t v)
{
    char buf[64];
    // 0x0004000026490007 gives "4.0.9801.7".
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", unsigned(v >> 48), unsigned((v >> 32) & 0xFFFF),
                  unsigned((v >> 16) & 0xFFFF), unsigned(v & 0xFFFF));
    return buf;
}

HMODULE RealLoad(const char* name)
{
    // RTLD_NOW resolves the functions at once, so a library with a missing symbol fails here and
    // not at a later call. A null name gives the handle of the program itself.
    return name ? dlopen(name, RTLD_NOW | RTLD_LOCAL) : dlopen(nullptr, RTLD_NOW);
}
HMODULE RealLoadA(const char* name)
{
    return RealLoad(name);
}
HMODULE RealLoadW(const wchar_t* name)
{
    return RealLoad(Narrow(name).c_str());
}
// dlopen has no counterpart for the file and flags arguments, so both are ignored.
HMODULE RealLoadExA(const char* name, void*, DWORD)
{
    return RealLoad(name);
}
HMODULE RealLoadExW(const wchar_t* name, void*, DWORD)
{
    return RealLoad(Narrow(name).c_str());
}

// The entry points the public functions call; hooks replace them.
std::atomic<PFN_LoadLibraryA> g_entryA{RealLoadA};
std::atomic<PFN_LoadLibraryW> g_entryW{RealLoadW};
std::atomic<PFN_LoadLibraryExA> g_entryExA{RealLoadExA};
std::atomic<PFN_LoadLibraryExW> g_entryExW{RealLoadExW};

std::string Pointer(HMODULE h)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", h);
    return buf;
}

HMODULE RedirectedLoadLibraryA(const char* name)
{
    const std::string n = name ? name : "";
    Log(2, "RedirectedLoadLibraryA: " + n);
    // The load goes through the True pointer; LoadLibraryA would lead straight back into this hook
    // and never end.
    HMODULE h = TrueLoadLibraryA(RedirectMSRD3x40Dll(n).c_str());
    Log(2, "RedirectedLoadLibraryA: " + n + " --> 0x" + Pointer(h));
    return h;
}

HMODULE RedirectedLoadLibraryW(const wchar_t* name)
{
    const std::string n = Narrow(name);
    Log(2, "RedirectedLoadLibraryW: " + n);
    // The check works on narrow text, so the name is converted for it and its answer widened
    // again.
    HMODULE h = TrueLoadLibraryW(Widen(RedirectMSRD3x40Dll(n)).c_str());
    Log(2, "RedirectedLoadLibraryW: " + n + " --> 0x" + Pointer(h));
    return h;
}

HMODULE RedirectedLoadLibraryExA(const char* name, void* file, DWORD flags)
{
    // The flags are added for the log only, as in "x.dll, 8"; the check below gets the bare name.
    const std::string n = (name ? name : "") + std::string(", ") + std::to_string(flags);
    Log(2, "RedirectedLoadLibraryExA: " + n);
    HMODULE h = TrueLoadLibraryExA(RedirectMSRD3x40Dll(name ? name : "").c_str(), file, flags);
    Log(2, "RedirectedLoadLibraryExA: " + n + " --> 0x" + Pointer(h));
    return h;
}

HMODULE RedirectedLoadLibraryExW(const wchar_t* name, void* file, DWORD flags)
{
    const std::string n = Narrow(name) + ", " + std::to_string(flags);
    Log(2, "RedirectedLoadLibraryExW: " + n);
    HMODULE h = TrueLoadLibraryExW(Widen(RedirectMSRD3x40Dll(Narrow(name))).c_str(), file, flags);
    Log(2, "RedirectedLoadLibraryExW: " + n + " --> 0x" + Pointer(h));
    return h;
}

}  // namespace

// These are plain variables without a lock, and detaching copies their current values into the
// entry points.
PFN_LoadLibraryA TrueLoadLibraryA = RealLoadA;
PFN_LoadLibraryW TrueLoadLibraryW = RealLoadW;
PFN_LoadLibraryExA TrueLoadLibraryExA = RealLoadExA;
PFN_LoadLibraryExW TrueLoadLibraryExW = RealLoadExW;

HMODULE LoadLibraryA(const char* name)
{
    return g_entryA.load()(name);
}
HMODULE LoadLibraryW(const wchar_t* name)
{
    return g_entryW.load()(name);
}
HMODULE LoadLibraryExA(const char* name, void* file, DWORD flags)
{
    return g_entryExA.load()(name, file, flags);
}
HMODULE LoadLibraryExW(const wchar_t* name, void* file, DWORD flags)
{
    return g_entryExW.load()(name, file, flags);
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    return module && name ? reinterpret_cast<FARPROC>(dlsym(module, name)) : nullptr;
}

BOOL FreeLibrary(HMODULE module)
{
    return module && dlclose(module) == 0 ? TRUE : FALSE;
}

std::string GetLoadedLibraryPath(const std::string& fileName)
{
    // dl_iterate_phdr takes a plain function pointer, so the lambda cannot capture; the wanted
    // name and the result travel through its data pointer.
    struct Search {
        std::string wanted;
        std::string found;
    } search{Upper(fileName), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && Upper(FileNamePart(info->dlpi_name)) == s->wanted) {
                s->found = info->dlpi_name;
                // A non-zero return ends the walk, so the first match wins.
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

LONG AttachLoadLibraryHooks(PFN_LoadLibraryA a, PFN_LoadLibraryW w, PFN_LoadLibraryExA exA, PFN_LoadLibraryExW exW)
{
    // Each store is atomic by itself but the four are not one step: a load on another thread can
    // meet the new hook in one function and the old entry in another.
    g_entryA = a;
    g_entryW = w;
    g_entryExA = exA;
    g_entryExW = exW;
    return 0;
}

LONG DetachLoadLibraryHooks()
{
    // Goes back to the True functions, not to what was set before the attach, so hooks do not
    // nest: detaching one removes them all.
    g_entryA = TrueLoadLibraryA;
    g_entryW = TrueLoadLibraryW;
    g_entryExA = TrueLoadLibraryExA;
    g_entryExW = TrueLoadLibraryExW;
    return 0;
}

void SetLibraryLoaderLog(std::function<void(int, const std::string&)> sink)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_log = std::move(sink);
}

void SetLibraryVersionReader(std::function<bool(const std::string&, std::uint64_t&)> reader)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_versionReader = std::move(reader);
}

CDetourMSRD3x40Dll::CDetourMSRD3x40Dll()
{
    Log(1, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: Starte Umleitung von LoadLibrary");
    if (LONG rc = AttachLoadLibraryHooks(RedirectedLoadLibraryA, RedirectedLoadLibraryW, RedirectedLoadLibraryExA,
                                         RedirectedLoadLibraryExW)) {
        Log(0, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: DetourAttach LoadLibraryA failed with error " +
                   std::to_string(rc) + "/0");
    }
    Log(1, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: Umleitung von LoadLibrary fertiggestellt");
}

CDetourMSRD3x40Dll::~CDetourMSRD3x40Dll()
{
    Log(1, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: Beende Umleitung von LoadLibrary");
    if (LONG rc = DetachLoadLibraryHooks()) {
        Log(0, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: DetourDetach LoadLibraryA failed with error " +
                   std::to_string(rc) + "/0");
    }
    Log(1, "CDetourMSRD3x40Dll::CDetourMSRD3x40Dll: Umleitung von LoadLibrary beendet");
}

std::shared_ptr<CDetourMSRD3x40Dll> AcquireMSRD3x40Redirect()
{
    bool expected = false;
    // The exchange lets exactly one of several simultaneous callers through. Destroying the guard
    // does not clear the flag, so the redirect is not attached a second time this way.
    if (!g_redirectCreated.compare_exchange_strong(expected, true))
        return {};
    return std::make_shared<CDetourMSRD3x40Dll>();
}

std::string RedirectMSRD3x40Dll(const std::string& requestedName)
{
    // Both sides are put in upper case because kDriver itself holds a small x; "/a/msrd3x40.dll"
    // matches, and any other file name leaves at once.
    if (Upper(FileNamePart(requestedName)) != Upper(kDriver))
        return requestedName;
    // The flag belongs to the process, not the thread, so a driver request from another thread
    // during the check also passes unchanged.
    bool expected = false;
    if (!g_versionCheckRunning.compare_exchange_strong(expected, true)) {
        // Reading a version can load the file again through the hooks.
        Log(2, std::string("RedirectMSRD3x40Dll: Rekursiver Aufruf von DLL '") + kDriver +
                   "' um die Version zu prüfen...");
        return requestedName;
    }
    Log(2, std::string("RedirectMSRD3x40Dll: Laden von DLL '") + kDriver + "' entdeckt...");
    std::uint64_t version = 0;
    if (!ReadVersion(requestedName, version)) {
        Log(2, "RedirectMSRD3x40Dll: Version von DLL '" + requestedName + "' konnte nicht ausgelesen werden!");
        // Cleared on this way out as well, or no later request for the driver would be checked.
        g_versionCheckRunning = false;
        return requestedName;
    }
    // Only this exact version is redirected; 4.0.9801.8 would be used as it is.
    if (version == kBrokenVersion) {
        Log(2, "RedirectMSRD3x40Dll: Version " + FormatVersion(version) + " der DLL '" + requestedName +
                   "' gefunden (Version vom Windows Sicherheitsupdate 2019/01). Leite auf lokale Version um!");
        // The flag stays set: later loads of the driver pass unchanged.
        return kDriver;
    }
    Log(2, "RedirectMSRD3x40Dll: Version " + FormatVersion(version) + " der DLL '" + requestedName +
               "' gefunden. Verwende diese Version!");
    g_versionCheckRunning = false;
    return requestedName;
}

std::string CheckPre160DLLVersion(const std::string& databasePath, DWORD databaseVersion)
{
    // Judges the copy that is really loaded, found by its file name, and not the one that was
    // requested. A driver that is not loaded, or whose version cannot be read, gives the empty
    // text and so does not stop the conversion.
    const std::string path = GetLoadedLibraryPath(kDriver);
    if (path.empty())
        return {};
    std::uint64_t version = 0;
    if (!ReadVersion(path, version))
        return {};
    if (version == kBrokenVersion) {
        const std::string text = "Die Datenbank '" + databasePath + "' mit der Version " +
                                 std::to_string(databaseVersion) + " kann mit der Version " + FormatVersion(version) +
                                 " der DLL '" + kDriver +
                                 "' nicht konvertiert werden (Version vom Windows Sicherheitsupdate 2019/01)."
                                 "\n\nBitte wenden Sie sich an den Software-Hersteller!";
        Log(2, "CheckPre160DLLVersion: " + text);
        return text;
    }
    Log(2, "CheckPre160DLLVersion: Version " + FormatVersion(version) + " der DLL '" + path +
               "' gefunden. Datenbank kann geladen werden!");
    return {};
}

void ResetMSRD3x40RedirectForTest()
{
    // Only the two flags are reset. A guard that still lives keeps its hooks attached, so tests
    // should let go of it first.
    g_redirectCreated = false;
    g_versionCheckRunning = false;
}
