/*
 * Reads version records out of program files, runs exports of libraries such as the
 * self-registration entry points, and supplies small platform services: fixed platform answers,
 * key state, a re-entry flag and random GUIDs. GetFileVersionData loads the record once and looks
 * up both numbers and texts in that block. RegisterDll and UnregisterDll differ just in the export
 * name they hand to CallDllFunction.
 */
#include "util/VersionInfo.h"

#include "platform/os/FileSystem.h"
#include "platform/os/LibraryLoader.h"
#include "platform/os/Module.h"
#include "platform/ui/Host.h"
#include "util/MessageBox.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool g_reentryLock = false;

}  // namespace

BOOL QueryVersionString(const std::vector<char>& block, const std::string& subBlock, const std::string& key,
                        char (&text)[32])
{
    const void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block, subBlock + key, &value, &length) || !value)
        return FALSE;
    // strncpy writes no terminator when the text has 31 or more characters, so the last byte is
    // set by hand.
    std::strncpy(text, static_cast<const char*>(value), 31);
    text[31] = '\0';
    return TRUE;
}

BOOL GetFileVersionData(const std::string& path, FileVersionData& data)
{
    std::vector<char> block = ReadVersionBlock(path);
    if (block.empty())
        return FALSE;
    // The looked-up pointers lead into block, which must stay alive and unchanged until the values
    // are copied.
    const void* fixedValue = nullptr;
    const void* translationValue = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block, "\\", &fixedValue, &length) ||
        !VerQueryValue(block, "\\VarFileInfo\\Translation", &translationValue, &length))
        return FALSE;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(fixedValue);
    data.fileVersionLS = fixed->dwFileVersionLS;
    data.fileVersionMS = fixed->dwFileVersionMS;
    data.productVersionLS = fixed->dwProductVersionLS;
    data.productVersionMS = fixed->dwProductVersionMS;
    WORD translation[2];
    std::memcpy(translation, translationValue, sizeof translation);
    char subBlock[64];
    // The texts are filed under language and code page as eight hexadecimal digits: 0x0407 and
    // 0x04B0 give \StringFileInfo\040704B0\. Only the first translation entry is used.
    std::snprintf(subBlock, sizeof subBlock, "\\StringFileInfo\\%08X\\",
                  (static_cast<unsigned>(translation[0]) << 16) | translation[1]);
    // Both lookups run before their results are combined, so a missing file version does not keep
    // the product version from being filled in. The four numbers are already set even when the
    // result is FALSE.
    BOOL file = QueryVersionString(block, subBlock, "FileVersion", data.fileVersion);
    BOOL product = QueryVersionString(block, subBlock, "ProductVersion", data.productVersion);
    return file && product;
}

BOOL CallDllFunction(const std::string& path, const std::string& name)
{
    HMODULE library = LoadLibraryA(path.c_str());
    if (!library) {
        MessageBoxF(MB_ICONERROR, "Fehler beim Laden der DLL '%s'!", path.c_str());
        return FALSE;
    }
    using Export = std::int32_t (*)();
    auto function = reinterpret_cast<Export>(GetProcAddress(library, name.c_str()));
    if (!function) {
        FreeLibrary(library);
        MessageBoxF(MB_ICONERROR, "Funktion '%s' in DLL '%s' nicht gefunden!", name.c_str(), path.c_str());
        return FALSE;
    }
    std::int32_t status = function();
    FreeLibrary(library);
    // Status 0 alone counts as success; S_FALSE (1) is reported as an error too.
    if (status == 0)
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Fehler %d beim Aufruf der Funktion '%s' der DLL '%s'!", static_cast<int>(status),
                name.c_str(), path.c_str());
    return FALSE;
}

BOOL RegisterDll(const std::string& path)
{
    return CallDllFunction(path, "DllRegisterServer");
}

BOOL UnregisterDll(const std::string& path)
{
    return CallDllFunction(path, "DllUnregisterServer");
}

BOOL IsWindowsNT()
{
    return TRUE;
}

BOOL IsWindows2000OrLater()
{
    return TRUE;
}

BOOL IsWindowsMe()
{
    return FALSE;
}

BOOL IsKeyDown(int virtualKey)
{
    return GetHost().IsKeyDown(virtualKey) ? TRUE : FALSE;
}

BOOL IsKeyDownAsync(int virtualKey)
{
    return GetHost().IsKeyDown(virtualKey) ? TRUE : FALSE;
}

BOOL SetReentryLock(BOOL lock)
{
    if (!lock) {
        g_reentryLock = false;
        return TRUE;
    }
    // The lock does not nest: one call with FALSE clears it, so a caller that was refused must not
    // make that call.
    if (g_reentryLock)
        return FALSE;
    g_reentryLock = true;
    return TRUE;
}

GUID CreateGuid()
{
    BYTE bytes[16] = {};
    OsRandomBytes(bytes, sizeof bytes);
    // A random 0xAB becomes 0x4B here, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<BYTE>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    GUID guid{};
    // The fields are assembled high byte first, so the version digit leads the third group of the
    // text form.
    guid.Data1 = (DWORD(bytes[0]) << 24) | (DWORD(bytes[1]) << 16) | (DWORD(bytes[2]) << 8) | bytes[3];
    guid.Data2 = static_cast<WORD>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<WORD>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, 8);
    return guid;
}

std::string GuidToString(const GUID& g)
{
    // The text has 38 characters, which fit with the terminator.
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", static_cast<unsigned>(g.Data1),
                  g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                  g.Data4[7]);
    return buf;
}
