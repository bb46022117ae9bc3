// The installer actions of zirboInst that carry the data of the older
// product key "qd-lohn" over to "zirbo": the sample database and the user's
// settings. Every step goes into the installer's log; nothing fails the
// installation.
#include "setup/SetupActions.h"

#include "platform/os/FileSystem.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kMaker = "Brindelwerk";
// Used in two places: ProductKey builds the old registry key from it, and GetDataFolders takes it
// as the name of the old data folder.
constexpr const char* kOldProduct = "qd-lohn";
constexpr const char* kNewProduct = "zirbo";
constexpr const char* kOldDemo = "qd-demo.qdl";
constexpr const char* kNewDemo = "zirbo-demo.zirbo";
constexpr const char* kLogTemplate = "Aktion: [1], Beschreibung: \"[2]\", Error Code: [3]";

// Result codes the log shows for the registry steps.
constexpr DWORD kCodeNotFound = 2;       // the key is not there
constexpr DWORD kCodeInvalidHandle = 6;  // enumerating a key that did not open
constexpr DWORD kCodeNoMoreItems = 259;  // the regular end of the values
constexpr DWORD kCodeCannotWrite = 1013;

// The settings sections, copied in this order; the backup-file rule applies
// to "Settings" alone.
struct Section {
    const char* name;
    bool backupRule;
};
// clang-format off
const Section kSections[] = {
    {"PrinterSettings",  false},
    {"Recent File List", false},
    {"Settings",         true},
    {"UISettings",       false},
    {"User",             false},
};
// clang-format on

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats in two passes, first to learn the length, then into a string of exactly that size. A
// formatting error gives an empty string.
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so the second pass needs its own copy, taken before that
    // call.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The size passed below is one more than the string's length because vsnprintf also writes the
    // closing null, which falls on the string's own terminator.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// Writes one line into the installer's log; -1 without a session.
int MsiLogAction(MSIHANDLE session, const std::string& action, const std::string& description, DWORD code)
{
    // The callers ignore this result, so without a session the actions still do their work, only
    // unlogged.
    if (!session)
        return -1;
    CMsiRecord record(3);
    record.SetString(0, kLogTemplate);
    record.SetString(1, action);
    record.SetString(2, description);
    // A zero code is shown as "-"; 1013 would appear as 0x000003F5.
    record.SetString(3, code ? Format("0x%08lX", static_cast<unsigned long>(code)) : "-");
    return session->ProcessMessage(INSTALLMESSAGE_INFO, record);
}

// The data folders of the old and the new product: the program's data
// folder and its sibling of the old product key.
struct DataFolders {
    std::string oldFolder;
    std::string newFolder;
};
// Takes "DataDir" from the machine hive, or else the default folder, and swaps its last part for
// the old product key: "/var/lib/zirbo/" gives the new folder "/var/lib/zirbo" and the old one
// "/var/lib/qd-lohn".
DataFolders GetDataFolders()
{
    std::string data;
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "DataDir", data) || data.empty())
        data = GetDefaultDataFolder();
    // With a trailing slash left in place, rfind would stop at it and the old folder would end up
    // inside the new one. A lone "/" is kept.
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    const std::size_t slash = data.rfind('/');
    std::string oldFolder = slash == std::string::npos ? std::string() : data.substr(0, slash + 1);
    oldFolder.append(kOldProduct);
    return {oldFolder, data};
}

bool FileExists(const std::string& path)
{
    OsFileStatus status;
    return OsPathStatus(path, status) && status.bRegular;
}

bool PathExists(const std::string& path)
{
    OsFileStatus status;
    return OsPathStatus(path, status);
}

// "Software\<maker>\<product>\"
std::string ProductKey(const char* product)
{
    // The closing backslash lets CopyRegUserData append a section name directly; RegKeyCopyValues
    // trims it before it uses the parent as a key.
    return Format("Software\\%s\\%s\\", kMaker, product);
}

std::string WithoutTrailingBackslash(std::string key)
{
    while (!key.empty() && key.back() == '\\')
        key.pop_back();
    return key;
}

// Joins with one backslash even when the parent ends in one and the name starts with one. Just one
// leading backslash of the name is dropped, and an empty parent adds no separator.
std::string CombineKey(const std::string& parent, const std::string& name)
{
    std::string out = parent;
    if (!out.empty() && out.back() != '\\')
        out += '\\';
    out.append(name, !name.empty() && name[0] == '\\' ? 1 : 0);
    return out;
}

// Equal without regard to the case of ASCII letters.
bool SameText(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    // Taking unsigned char keeps bytes above 127 in the range tolower accepts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}


// The values of one settings section under the new key. Every value is
// copied, whatever the length of its name and data; with the backup rule,
// "BakFile" and "QueryBakFile" become "ConfiguredBackupFile" and
// "UseConfiguredBackupFile".
void RegKeyCopyValues(MSIHANDLE session, const std::string& sourcePath, const std::string& targetParent,
                      const std::string& section, RegHive root, bool backupRule)
{
    const auto log = [session](const std::string& text) { MsiLogAction(session, "RegKeyCopyValues", text, 0); };
    log(Format("Funktionsbeginn '%s', '%s', '%s'", sourcePath.c_str(), targetParent.c_str(), section.c_str()));

    const std::string parentKey = WithoutTrailingBackslash(targetParent);
    const std::string targetKey = CombineKey(parentKey, section);
    // CreateKey runs inside the log call here, as SetValue does in the loop, so dropping a log
    // line would also drop the work. A failure is only logged and the copy goes on.
    log(Format("Schlüssel '%s', RegCreateKey -> %i", targetParent.c_str(),
               CRegistry::CreateKey(root, parentKey) ? 0 : static_cast<int>(kCodeCannotWrite)));
    const std::string sectionText = FormatRegistryPath(root, targetParent, section, "");
    log(Format(CRegistry::CreateKey(root, targetKey) ? "Schlüssel '%s' wurde angelegt!"
                                                     : "Schlüssel '%s' konnte nicht angelegt werden!",
               sectionText.c_str()));
    log("RegCloseKey -> 0");
    const std::string sourceKey = WithoutTrailingBackslash(sourcePath);
    // A missing source key skips the loop but not the backup rule: the target key is still created
    // and "UseConfiguredBackupFile" is still written, as "N".
    const bool opened = CRegistry::KeyExists(root, sourceKey);
    log(Format("Schlüssel '%s', RegOpenKeyEx -> %i", sourcePath.c_str(), opened ? 0 : static_cast<int>(kCodeNotFound)));

    std::string bakFile;
    std::string queryBakFile;
    std::string name;
    RegValue value;
    DWORD index = 0;
    for (; opened && CRegistry::EnumValue(root, sourceKey, index, name, value); ++index) {
        log(Format("Schlüssel '%s' konnte aufgelistet werden!", name.c_str()));
        const bool text = value.type == REG_SZ || value.type == REG_EXPAND_SZ;
        // The two backup values are held back until the loop ends, since they may be listed in
        // either order and the rule needs both. Their text is cut at the first null character. A
        // value of one of these names that is not text is copied like the rest.
        if (backupRule && text && (SameText(name, "BakFile") || SameText(name, "QueryBakFile"))) {
            (SameText(name, "BakFile") ? bakFile : queryBakFile) = value.data.substr(0, value.data.find('\0'));
            continue;
        }
        const std::string location = FormatRegistryPath(root, targetParent, section, name);
        log(Format(CRegistry::SetValue(root, targetKey, name, value) ? "Wert '%s' wurde kopiert!"
                                                                     : "Wert '%s' konnte nicht kopiert werden!",
                   location.c_str()));
    }
    // Code 259 closes the list of an opened key, even one without values; 6 stands for a source
    // key that was missing.
    log(Format("Schlüssel '%s' konnte nicht aufgelistet werden -> %i", "",
               static_cast<int>(opened ? kCodeNoMoreItems : kCodeInvalidHandle)));
    if (!backupRule)
        return;

    // A backup path on the floppy drive is not carried over.
    const char* use = "N";
    // The sense is turned round: the old "N" in "QueryBakFile" becomes "J" in the new switch. It
    // must be a capital N, while the drive letter matches in either case, so "a:\lohn.bak" is
    // refused. The path is written as the last condition, so "J" is set only after the path was
    // stored.
    if (queryBakFile == "N" && !SameText(bakFile.substr(0, 3), "A:\\") &&
        CRegistry::SetString(root, targetKey, "ConfiguredBackupFile", bakFile)) {
        log(Format("Wert '%s' wurde kopiert!",
                   FormatRegistryPath(root, targetParent, section, "ConfiguredBackupFile").c_str()));
        use = "J";
    }
    if (CRegistry::SetString(root, targetKey, "UseConfiguredBackupFile", use))
        log(Format("Wert '%s' wurde aktualisiert!",
                   FormatRegistryPath(root, targetParent, section, "UseConfiguredBackupFile").c_str()));
}

}  // namespace

std::string FormatRegistryPath(int root, const std::string& keyPart1, const std::string& keyPart2,
                               const std::string& valueName)
{
    std::string text = root == HKEY_LOCAL_MACHINE ? "HKLM" : root == HKEY_CURRENT_USER ? "HKCU" : "\\?\\";
    for (const std::string* part : {&keyPart1, &keyPart2})
        if (!part->empty())
            text = CombineKey(text, *part);
    // Without this trim, a key part ending in a backslash would leave it standing before the point
    // and the value name.
    text = WithoutTrailingBackslash(text);
    return valueName.empty() ? text : text + "." + valueName;
}

std::string GetFileBaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The point is looked for after the folders are cut off, so one in a folder name does not
    // count. "a.tar.gz" gives "a.tar", and ".profile" gives an empty name.
    const std::size_t point = name.rfind('.');
    return point == std::string::npos ? name : name.substr(0, point);
}

UINT FindDemo(MSIHANDLE session)
{
    const DataFolders folders = GetDataFolders();
    const std::string thirdName = GetFileBaseName(kOldDemo) + "." + kNewProduct;
    bool found = false;
    for (const std::string* folder : {&folders.newFolder, &folders.oldFolder})
        for (const std::string& name : {std::string(kOldDemo), std::string(kNewDemo), thirdName}) {
            const std::string candidate = *folder + "/" + name;
            const bool exists = FileExists(candidate);
            // The search does not stop at a hit, so the log shows all six candidates.
            found = found || exists;
            MsiLogAction(session, "FindDemo", Format("%s -> %i", candidate.c_str(), exists ? 1 : 0), 0);
        }
    if (session)
        session->SetProperty("DEMOFOUND", found ? "1" : "0");
    return 0;
}

UINT CopyDemoDB(MSIHANDLE session)
{
    const auto log = [session](const std::string& text) {
        MsiLogAction(session, "LegacyUnInstall - CopyDemoDB", text, 0);
    };
    log("Start");
    const DataFolders folders = GetDataFolders();
    const std::string oldFile = folders.oldFolder + "/" + kOldDemo;
    const std::string newFile = folders.newFolder + "/" + kNewDemo;
    const bool oldExists = FileExists(oldFile);
    const bool newExists = FileExists(newFile);
    log(Format("Checked: old - %i ||| new - %i", oldExists, newExists));
    // The new data folder is made in any case; it holds payroll data.
    const bool oldPath = PathExists(folders.oldFolder);
    // Both folder states are read before the folder is made; read afterwards, the new one would be
    // logged as present even if this run had just created it.
    const bool newPath = PathExists(folders.newFolder);
    const bool created = OsMakeFolderPath(folders.newFolder, 0700);
    log(Format("Checked Path: old - %i ||| new - %i, Check: %i", oldPath, newPath, created));
    // An existing new database wins, and the old file then stays where it is. After a successful
    // move the old file is gone, so a second run skips this step.
    if (oldExists && !newExists) {
        log(Format("Before Move: %s -> %s", oldFile.c_str(), newFile.c_str()));
        OsRenameNoReplace(oldFile, newFile);
        log("After File Move");
    }
    log("Before End");
    return 0;
}

// Works on the hive of the user the action runs as. The old keys are only read, so they remain
// after the copy.
UINT CopyRegUserData(MSIHANDLE session)
{
    MsiLogAction(session, "LegacyUnInstall - CopyRegUserData", "Start", 0);
    const std::string oldKey = ProductKey(kOldProduct);
    const std::string newKey = ProductKey(kNewProduct);
    for (const Section& section : kSections)
        RegKeyCopyValues(session, oldKey + section.name, newKey, section.name, HKEY_CURRENT_USER, section.backupRule);
    MsiLogAction(session, "LegacyUnInstall - CopyRegUserData", "Before End", 0);
    return 0;
}
