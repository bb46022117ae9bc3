// The settings of the older product key ("qd-lohn") move under the current
// one at every start; once the old key is gone every step finds nothing to
// do. Database files named in the recent-file list with the old extension
// ".qdl" are renamed to ".zirbo" beside themselves, the two standard files to
// their new names. The common data folder of the older product is not looked
// for: no older installation ever kept one on this platform.
#include "app/DBWinApp.h"

#include "util/Files.h"

namespace {

constexpr const char* kMaker = "Brindelwerk";
constexpr const char* kOldProduct = "qd-lohn";
constexpr const char* kNewProduct = "zirbo";

const char* const kMigratedSections[] = {"PrinterSettings", "Recent File List", "Settings", "UISettings", "User"};

// The new name of an old database file; the standard demo and data files get
// their new titles.
std::string NewDatabaseName(const std::string& oldPath, bool& special)
{
    std::string target = ReplaceExtension(oldPath, "zirbo");
    const std::string title = GetPathTitle(target);
    special = title == "qd-demo" || title == "qd-lohn";
    if (title == "qd-demo")
        target = CombinePath(GetPathFolder(target), "zirbo-demo.zirbo");
    else if (title == "qd-lohn")
        target = CombinePath(GetPathFolder(target), "zirbo-daten.zirbo");
    return target;
}

}  // namespace

void CDBWinApp::MigrateRegistrySettings()
{
    CRegistry::CreateKey(HKEY_CURRENT_USER, std::string("Software\\") + kMaker + "\\" + kNewProduct);
    const std::string oldKey = std::string("Software\\") + kMaker + "\\" + kOldProduct + "\\";
    const std::string newKey = std::string("Software\\") + kMaker + "\\" + kNewProduct + "\\";
    for (const char* section : kMigratedSections) {
        CopyRegistrySection(HKEY_CURRENT_USER, oldKey + section, newKey, section);
        CRegistry::DeleteKey(HKEY_CURRENT_USER, oldKey + section);
    }
    CRegistry::DeleteKey(HKEY_CURRENT_USER, oldKey.substr(0, oldKey.size() - 1));
    MigrateRecentFileList(newKey);
}

void CDBWinApp::CopyRegistrySection(RegHive root, const std::string& sourceSection, const std::string& targetKey,
                                    const std::string& sectionName)
{
    if (!CRegistry::KeyExists(root, sourceSection))
        return;
    const std::string target = targetKey + sectionName;
    CRegistry::CreateKey(root, target);
    std::string name;
    RegValue value;
    for (DWORD index = 0; CRegistry::EnumValue(root, sourceSection, index, name, value); ++index) {
        // Names and data beyond the old buffers (255 and 1024) end the copy.
        if (name.size() > 255 || value.data.size() > 1024)
            break;
        CRegistry::SetValue(root, target, name, value);
    }
}

void CDBWinApp::MigrateRecentFileList(const std::string& settingsKey)
{
    const std::string key = settingsKey + "Recent File List";
    std::string name;
    RegValue value;
    for (DWORD index = 0; CRegistry::EnumValue(HKEY_CURRENT_USER, key, index, name, value); ++index) {
        if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
            continue;
        const std::string path = value.data.substr(0, value.data.find('\0'));
        if (!SameNameIgnoringCase(GetExtension(path), "qdl"))
            continue;
        bool special = false;
        const std::string target = NewDatabaseName(path, special);
        bool moved = false;
        if (FileExists(path) && !FileExists(target))
            moved = MoveFileNoReplace(path, target) != FALSE;
        else if (!FileExists(path))
            moved = FileExists(target) != FALSE;
        if (moved || special)
            CRegistry::SetString(HKEY_CURRENT_USER, key, name, target);
    }
}
