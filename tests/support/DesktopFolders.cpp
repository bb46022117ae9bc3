/*
 * Points four environment variables at subfolders of one temporary folder, once per process.
 */
#include "tests/support/DesktopFolders.h"

#include "tests/support/TempFolder.h"

#include <cstdlib>

namespace {

void SetFolders(const std::filesystem::path& base)
{
    const struct {
        const char* variable;
        const char* name;
    } folders[] = {
        {"XDG_DATA_HOME", "share"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_CACHE_HOME", "cache"},
        {"ZIRBO_HOME", "zirbo"},
    };
    for (const auto& folder : folders) {
        const std::filesystem::path path = base / folder.name;
        // The folder is created first, so the variable never names a missing one.
        std::filesystem::create_directories(path);
        ::setenv(folder.variable, path.c_str(), 1);
    }
}

}  // namespace

const std::filesystem::path& UseOwnDesktopFolders()
{
    static const CTempFolder desktop;
    // Initialised after desktop, whose path it needs; as a static it runs SetFolders on the first
    // call only.
    static const bool set = (SetFolders(desktop.Path()), true);
    (void)set;
    return desktop.Path();
}
