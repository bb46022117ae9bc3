// The classic exports of zirboInst: the checks before an installation or an
// update, and the update's copy of the program and the manual.
#include "setup/SetupActions.h"

#include "platform/os/AtomicWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/NamedObject.h"
#include "platform/os/Shell.h"
#include "platform/registry/Folders.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Host.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kCaption = "zirbo Setup";
constexpr const char* kProgramFile = "zirbo";
constexpr const char* kManualFile = "zirbo Handbuch.zip";
// The program's icon in the desktop's icon theme, as the installation puts
// it there.
constexpr const char* kProgramIcon = "zirbo";
// The signs of a running zirbo: its single-instance marker and its shared
// memory, both held by the program for its life (and gone with it, however
// it ended).
constexpr const char* kProgramMutex = "qd-lohn_{6D406805-69CD-413e-A1F6-C08820BB0598}_LimitSingleInstance";
constexpr const char* kProgramMapping = "zirbo:SharedMemory";

// The program's desktop entries, in the order they are looked for, and the
// folders they may lie in.
const char* const kShortcutNames[] = {"Brindel-Lohn.desktop", "Brindel Lohn.desktop"};
struct ShortcutFolder {
    int csidl;
    const char* suffix;
};
// clang-format off
const ShortcutFolder kShortcutFolders[] = {
    {CSIDL_COMMON_PROGRAMS,         "/Brindel"},
    {CSIDL_PROGRAMS,                "/Brindel"},
    {CSIDL_COMMON_DESKTOPDIRECTORY, ""},
    {CSIDL_DESKTOP,                 ""},
    {CSIDL_APPDATA,                 "/Microsoft/Internet Explorer/Quick Launch"},
};
// clang-format on

// The registered installation: its folder (with its trailing "/") and the
// paths of the program and the manual in it.
struct InstallPaths {
    std::string root;
    std::string program;
    std::string manual;
};

int SetupMessage(CWnd* owner, const std::string& text, UINT type)
{
    return GetHost().MessageBox(owner, text, kCaption, type, 0);
}

bool Exists(const std::string& path)
{
    OsFileStatus status;
    return OsLinkStatus(path, status);
}

// zirbo runs when its marker or its shared memory is held by a process (or
// held where we may not look); the user is told.
BOOL IsProgramRunning(CWnd* owner)
{
    CFileMapping mapping;
    mapping.Open(kProgramMapping);
    CNamedMutex mutex;
    mutex.Open(kProgramMutex);
    const bool running = mapping.IsOpen() || mapping.GetError() == ERROR_ACCESS_DENIED || mutex.IsOpen() ||
                         mutex.GetError() == ERROR_ACCESS_DENIED;
    if (!running)
        return FALSE;
    SetupMessage(owner, "Bitte beenden Sie zirbo und starten Sie das Setup erneut!", MB_OK | MB_ICONERROR);
    return TRUE;
}

// TRUE when a valid installation folder is registered (an absolute path)
// and every given file lies in it.
BOOL ReadInstallRoot(const char* programName, const char* manualName, InstallPaths& paths)
{
    if (!CRegistry::KeyExists(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY))
        return FALSE;
    CRegistry::DeleteKey(HKEY_LOCAL_MACHINE, std::string(ZIRBO_REGISTRY_KEY) + "\\tmp");
    if (!CRegistry::GetString(HKEY_LOCAL_MACHINE, ZIRBO_REGISTRY_KEY, "RootDir", paths.root))
        return FALSE;
    if (paths.root.empty() || paths.root.back() != '/')
        paths.root += '/';
    paths.program = programName ? paths.root + programName : std::string();
    paths.manual = manualName ? paths.root + manualName : std::string();
    if (paths.root.size() < 2 || paths.root[0] != '/')
        return FALSE;
    return (!programName || Exists(paths.program)) && (!manualName || Exists(paths.manual));
}

// What the checks before an installation find: zirbo runs (the user has
// been told), no valid installation is registered, or one is.
enum class Installation { ProgramRuns, None, Registered };
Installation FindInstallation(CWnd* owner)
{
    if (IsProgramRunning(owner))
        return Installation::ProgramRuns;
    InstallPaths paths;
    return ReadInstallRoot(nullptr, nullptr, paths) ? Installation::Registered : Installation::None;
}

BOOL CheckUpdate(CWnd* owner, InstallPaths& paths)
{
    if (IsProgramRunning(owner))
        return FALSE;
    if (ReadInstallRoot(kProgramFile, kManualFile, paths))
        return TRUE;
    SetupMessage(owner,
                 "zirbo wurde auf diesem Rechner nicht richtig installiert!\nDas Update kann daher nicht "
                 "durchgeführt werden ...",
                 MB_OK | MB_ICONERROR);
    return FALSE;
}

// Copies the file over the target by the atomic writer: the target is either
// the old file or the whole new one, with the source's permissions.
BOOL CopyReplacing(const std::string& source, const std::string& target)
{
    OsFileStatus status;
    const int in = OsOpen(source, OS_OPEN_READ);
    if (in < 0)
        return FALSE;
    COsAtomicWriter out;
    BOOL ok = OsStatus(in, status) && status.bRegular &&
              out.Create(target, "aktualisierung", status.nMode & OS_MODE_PERMISSIONS);
    std::vector<char> buffer(1 << 16);
    for (std::int64_t n; ok && (n = OsRead(in, buffer.data(), buffer.size())) != 0;)
        ok = n > 0 && out.Write(buffer.data(), static_cast<std::size_t>(n));
    OsClose(in);
    return ok && out.Commit();
}

std::string CopyFailedText(const std::string& source, const std::string& target, const char* consequence)
{
    return "Die Datei '" + source + "' konnte nicht nach '" + target + "' kopiert werden!\n" + consequence;
}

// Every desktop entry of the program that is there starts the new program
// in the installation folder; a folder that does not resolve or holds no
// entry is passed by, and an entry that cannot be rewritten is left alone.
void RewriteShortcuts(const InstallPaths& paths)
{
    for (const char* name : kShortcutNames)
        for (const ShortcutFolder& folder : kShortcutFolders)
            for (const std::string& base : GetSpecialFolderPaths(folder.csidl)) {
                const std::string entry = base + folder.suffix + "/" + name;
                if (Exists(entry))
                    RewriteDesktopEntry(entry, paths.program, paths.root, "zirbo", kProgramIcon);
            }
}

}  // namespace

void SetInstHost(Host* host)
{
    SetHost(host);
}

unsigned char CheckInst(CWnd* owner, unsigned, const char*, unsigned, unsigned)
{
    if (const Installation found = FindInstallation(owner); found != Installation::Registered)
        return found == Installation::None;
    return SetupMessage(owner,
                        "zirbo wurde auf diesem Rechner bereits installiert oder nicht ordnungsgemäß deinstalliert!"
                        "\n\nSie sollten vor einer Neuinstallation Ihre Datenbank(en) sichern und das bestehende "
                        "Programm deinstallieren (über 'Start - Einstellungen - Systemsteuerung - Software'). "
                        "Anderenfalls kann diese Installation zu Datenverlust führen.\n\nSind Sie sicher, dass Sie "
                        "diese Installation trotzdem durchführen wollen?",
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

unsigned char CheckUpdInst(CWnd* owner, unsigned, const char*, unsigned, unsigned)
{
    InstallPaths paths;
    return CheckUpdate(owner, paths);
}

unsigned char CheckUpdDeInst(CWnd* owner, unsigned, const char*, unsigned, unsigned)
{
    if (const Installation found = FindInstallation(owner); found != Installation::Registered)
        return found == Installation::None;
    SetupMessage(owner,
                 "Das Update von zirbo wurde auf diesem Rechner bereits installiert!\n\nUm das Programm zu "
                 "deinstallieren, wählen Sie 'Start - Einstellungen - Systemsteuerung - Software'.",
                 MB_OK | MB_ICONERROR);
    return 0;
}

unsigned char CopyAppl(CWnd* owner, unsigned, const char* sourceFolder, unsigned, unsigned)
{
    InstallPaths paths;
    if (!CheckUpdate(owner, paths))
        return 0;
    std::string source = sourceFolder ? sourceFolder : "";
    if (!source.empty() && source.back() != '/')
        source += '/';
    if (!CopyReplacing(source + kProgramFile, paths.program)) {
        SetupMessage(owner,
                     CopyFailedText(source + kProgramFile, paths.program,
                                    "Das Update kann daher nicht durchgeführt werden ..."),
                     MB_OK | MB_ICONERROR);
        return 0;
    }
    if (!CopyReplacing(source + kManualFile, paths.manual))
        SetupMessage(owner,
                     CopyFailedText(source + kManualFile, paths.manual,
                                    "Die Hilfe kann daher nicht aktualisiert werden ..."),
                     MB_OK | MB_ICONERROR);
    RewriteShortcuts(paths);
    return 1;
}
