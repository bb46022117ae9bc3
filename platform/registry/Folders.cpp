/*
 * Works out the program's folders from the environment, the password database and the running
 * program's own path. The config folder must not depend on the registry, since the hives' own
 * paths are built from it. The setup step then records the data and export defaults in the machine
 * hive, where they can be changed without touching the environment.
 */
#include "platform/registry/Folders.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Module.h"
#include "platform/registry/AtomicFile.h"
#include "platform/registry/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <pwd.h>

namespace {

std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so callers test for emptiness alone.
    return v && *v ? std::string(v) : std::string();
}

std::string Home()
{
    std::string home = Env("HOME");
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()))
            home = pw->pw_dir;
    return home;
}

std::string Trimmed(std::string path)
{
    // Stops at one character, so the root "/" stays whole.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string GetConfigFolder()
{
    if (std::string home = Env("ZIRBO_HOME"); !home.empty())
        return Trimmed(home) + "/config";
    std::string base = Env("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME "/x/" this gives "/x/zirbo".
    return (base.empty() ? Home() + "/.config" : Trimmed(base)) + "/zirbo";
}

std::string GetDefaultDataFolder()
{
    if (std::string home = Env("ZIRBO_HOME"); !home.empty())
        return Trimmed(home) + "/data";
    std::string base = Env("XDG_DATA_HOME");
    return (base.empty() ? Home() + "/.local/share" : Trimmed(base)) + "/zirbo";
}

std::string GetDefaultExportFolder()
{
    return GetDefaultDataFolder() + "/Export";
}

std::string GetDefaultRootFolder()
{
    std::filesystem::path program = GetProgramPath();
    return program.has_parent_path() ? program.parent_path().string() : std::string();
}

bool EnsureInstallationValues()
{
    struct Default {
        const char* name;
        std::string (*folder)();
    };
    static const Default defaults[] = {
        {"DataDir", GetDefaultDataFolder},
        {"ExportDir", GetDefaultExportFolder},
    };
    bool ok = true;
    for (const Default& d : defaults) {
        std::string value;
        // A value that the installation's hive shows beneath the machine hive counts as present
        // too, and is not copied up.
        if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, d.name, value)) {
            value = d.folder();
            // SetString stands before "&& ok", so a failed first value does not keep the second
            // from being written.
            ok = CRegistry::SetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, d.name, value) && ok;
        }
        // The data and export folders hold payroll data: their owner's only.
        OsMakeFolderPath(value, kOwnerOnlyFolder);
    }
    return ok;
}

std::string GetInstallationFolder(const std::string& recorded)
{
    const std::filesystem::path program = GetProgramPath();
    if (!recorded.empty() && program.has_filename()) {
        // With the error code, a recorded folder that is gone compares as false instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::equivalent(std::filesystem::path(recorded) / program.filename(), program, ec))
            return Trimmed(recorded);
    }
    return GetDefaultRootFolder();
}
