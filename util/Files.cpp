/*
 * Works on paths in two layers: functions that only cut and join text at the separator, and
 * functions that test, copy, move or delete what the path names. Copies by CopyFileForce and
 * CopyFileConfirm run through CopyOwnerOnly, which fills a new file before it takes the target's
 * place. Deletions by the DeleteFile and DeleteFolderRecursive family end in DeleteFileForce,
 * which lifts a write protection and tries again. Failure details travel in errno, so it has to be
 * read before another system call overwrites it. The choosers and questions at the end pass
 * through the window host or a message box.
 */
#include "util/Files.h"

#include "platform/os/AtomicWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Module.h"
#include "platform/ui/Host.h"
#include "util/FindFileHandle.h"
#include "util/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

BOOL (*g_pfnIsUnattended)() = nullptr;

namespace {

constexpr char kSep = '/';

// Lets "/a/b/" be treated like "/a/b". The size test keeps the root "/" from becoming an empty
// text.
std::string DropOneTrailingSeparator(const std::string& path)
{
    if (path.size() > 1 && path.back() == kSep)
        return path.substr(0, path.size() - 1);
    return path;
}

// Position of the dot that starts the extension, or npos.
std::size_t ExtensionDot(const std::string& path)
{
    // In "/x.d/file" the last dot stands before the last separator, so it belongs to a folder and
    // there is no extension. A leading dot does count: ".profile" has the extension "profile".
    std::size_t dot = path.rfind('.');
    std::size_t sep = path.rfind(kSep);
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep))
        return std::string::npos;
    return dot;
}

// Adds the owner's write bit and keeps the other permission bits. A link is left alone, so that
// the mode of the file it points to is not changed.
void MakeWritable(const std::string& path)
{
    OsFileStatus st;
    if (OsLinkStatus(path, st) && !st.bLink)
        OsSetMode(path, (st.nMode & OS_MODE_PERMISSIONS) | OS_MODE_OWNER_WRITE);
}

// Folders the program makes hold payroll data: their owner's only (its
// copies are, by the writer's mode).
constexpr unsigned kOwnerOnlyFolder = 0700;

// Device and inode together identify a file, whatever path leads to it. FALSE when path names
// nothing, so a target that does not exist yet never counts as the source.
BOOL SameFile(const OsFileStatus& a, const std::string& path)
{
    OsFileStatus b;
    return OsPathStatus(path, b) && a.nDevice == b.nDevice && a.nInode == b.nInode;
}

// Copies the bytes of source into a new file of its owner's only, which
// replaces target in one step once complete (platform/os/AtomicWriter.h); a
// target that is the source itself is refused, and with failIfExists one
// that exists. FALSE with errno.
BOOL CopyOwnerOnly(const std::string& source, const std::string& target, BOOL failIfExists)
{
    if (failIfExists && PathExists(target)) {
        errno = EEXIST;
        return FALSE;
    }
    const int in = OsOpen(source, OS_OPEN_READ);
    OsFileStatus st;
    if (in < 0)
        return FALSE;
    // The status is taken from the open descriptor, so the tests apply to the very file that is
    // read below. Without the SameFile test a file could be copied onto itself through a link or a
    // second name.
    if (!OsStatus(in, st) || !st.bRegular || SameFile(st, target)) {
        OsClose(in);
        errno = st.bDirectory ? EISDIR : EEXIST;
        return FALSE;
    }
    COsAtomicWriter out;
    BOOL ok = out.Create(target, "kopie");
    char buffer[65536];
    // Ends with ok still TRUE when a read gives 0, the end of the file. A negative read or a
    // failed write turns ok to FALSE and stops the loop, and a failed Create keeps it from
    // starting.
    for (std::int64_t n; ok && (n = OsRead(in, buffer, sizeof buffer)) != 0;)
        ok = n > 0 && out.Write(buffer, static_cast<std::size_t>(n));
    // Saved before OsClose and Discard, either of which may change errno, since CopyFileForce
    // decides on it.
    const int error = errno;
    OsClose(in);
    if (!ok) {
        out.Discard();
        errno = error;
        return FALSE;
    }
    // Up to here the target is unchanged; a failed copy has been discarded above.
    return out.Commit();
}


}  // namespace

// ---- path texts

std::string CombinePath(const std::string& folder, const std::string& name)
{
    std::string result = folder;
    if (result.empty() || result.back() != kSep)
        result += kSep;
    result += (!name.empty() && name[0] == kSep) ? name.substr(1) : name;
    return result;
}

std::string QuotePath(const std::string& text)
{
    return "\"" + text + "\"";
}

// An empty text becomes "/"; EnsureTrailingBackslash differs only in leaving it empty.
std::string AddTrailingBackslash(const std::string& text)
{
    return (!text.empty() && text.back() == kSep) ? text : text + kSep;
}

std::string EnsureTrailingBackslash(const std::string& text)
{
    return (text.empty() || text.back() == kSep) ? text : text + kSep;
}

// Cuts all separators at the end: "/a//" gives "/a". A text of nothing but separators becomes
// empty, so the root is lost here and BrowseForFolder has to put it back.
std::string RemoveTrailingBackslashes(const std::string& text)
{
    std::size_t end = text.find_last_not_of(kSep);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// "/a/b/" gives "/a" and "/a" gives "/". CreateFolderPath relies on the result being equal to the
// argument when there is no higher folder, for that is what ends its recursion.
std::string GetParentFolder(const std::string& path)
{
    std::string p = DropOneTrailingSeparator(path);
    std::size_t sep = p.rfind(kSep);
    if (sep == std::string::npos)
        return path;
    return sep == 0 ? std::string(1, kSep) : p.substr(0, sep);
}

std::string GetLastPathPart(const std::string& path)
{
    std::string p = DropOneTrailingSeparator(path);
    std::size_t sep = p.rfind(kSep);
    return sep == std::string::npos ? p : p.substr(sep + 1);
}

// "/a/b/" gives "/a" with lastPart "b". Unlike GetParentFolder, "/a" gives an empty rest and not
// "/", and so does a text without a separator, so a loop that peels off parts comes to an end.
std::string SplitLastPathPart(const std::string& path, std::string& lastPart)
{
    std::string p = DropOneTrailingSeparator(path);
    std::size_t sep = p.rfind(kSep);
    if (sep == std::string::npos) {
        lastPart = p;
        return {};
    }
    lastPart = p.substr(sep + 1);
    return p.substr(0, sep);
}

// Called repeatedly on its own result it walks a path from the front: "/a/b/c" gives "a" and the
// rest "b/c". An empty rest means that this was the last part.
std::string SplitFirstPathPart(const std::string& path, std::string& firstPart)
{
    std::string p = (!path.empty() && path[0] == kSep) ? path.substr(1) : path;
    std::size_t sep = p.find(kSep);
    if (sep == std::string::npos) {
        firstPart = p;
        return {};
    }
    firstPart = p.substr(0, sep);
    return p.substr(sep + 1);
}

// The dot goes to neither side: "/x/a.b.txt" gives "/x/a.b" and "txt". For "name." the extension
// is empty just as for "name", but the returned text has lost its dot.
std::string SplitExtension(const std::string& path, std::string& extension)
{
    std::size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) {
        extension.clear();
        return path;
    }
    extension = path.substr(dot + 1);
    return path.substr(0, dot);
}

std::string RemoveExtension(const std::string& path)
{
    std::string extension;
    return SplitExtension(path, extension);
}

// Unlike GetParentFolder, a trailing separator is not dropped first: "/a/b/" gives "/a/b".
// BrowseForFolder makes use of that.
std::string GetPathFolder(const std::string& path)
{
    std::size_t sep = path.rfind(kSep);
    if (sep == std::string::npos)
        return {};
    return sep == 0 ? std::string(1, kSep) : path.substr(0, sep);
}

std::string GetPathFileName(const std::string& path)
{
    std::size_t sep = path.rfind(kSep);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string GetPathTitle(const std::string& path)
{
    std::string name = GetPathFileName(path);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetExtension(const std::string& path)
{
    std::size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

// Only the last extension is exchanged: "a.b.txt" with "pdf" gives "a.b.pdf". Without one it is
// appended. The extension is passed without its dot.
std::string ReplaceExtension(const std::string& path, const std::string& extension)
{
    std::size_t dot = ExtensionDot(path);
    return (dot == std::string::npos ? path : path.substr(0, dot)) + "." + extension;
}

// A name ending in a dot counts as having an extension and stays as it is.
std::string SetDefaultExtension(const std::string& path, const std::string& extension)
{
    return ExtensionDot(path) != std::string::npos ? path : path + "." + extension;
}

std::string PathToFileUrl(const std::string& path)
{
    return (!path.empty() && path[0] == kSep) ? "file://" + path : "file:///" + path;
}

// Pads on the left with zeros: "12-3" with a minimum of 5 gives "00123". Longer results are not
// cut, and a minimum of zero or less adds nothing.
std::string DigitsOnly(const std::string& text, int minimumLength)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    // Limits the padding only; a text with more than 255 digits keeps them all.
    if (minimumLength > 255)
        minimumLength = 255;
    if (static_cast<int>(digits.size()) < minimumLength)
        digits.insert(0, static_cast<std::size_t>(minimumLength) - digits.size(), '0');
    return digits;
}

std::string AlphaNumOnly(const std::string& text)
{
    std::string out;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    return out;
}

// ---- file-system tests and changes

BOOL PathExists(const std::string& path)
{
    OsFileStatus st;
    return !path.empty() && OsPathStatus(path, st);
}

BOOL FileExists(const std::string& path)
{
    OsFileStatus st;
    return !path.empty() && OsPathStatus(path, st) && !st.bDirectory;
}

BOOL DirectoryExists(const std::string& path)
{
    OsFileStatus st;
    return !path.empty() && OsPathStatus(path, st) && st.bDirectory;
}

// A folder gives -1 as well, even where it can be opened.
LONG GetFileSizeByName(const std::string& path)
{
    int fd = OsOpen(path, OS_OPEN_READ);
    if (fd < 0)
        return -1;
    OsFileStatus st;
    LONG size = (OsStatus(fd, st) && !st.bDirectory) ? static_cast<LONG>(st.nSize) : -1;
    OsClose(fd);
    return size;
}

// A second attempt is made only after a denied access to a target that exists; then the target
// gets its owner's write bit. With failIfExists an existing target has already ended in EEXIST, so
// its mode is not touched.
BOOL CopyFileForce(const std::string& source, const std::string& target, BOOL failIfExists)
{
    if (CopyOwnerOnly(source, target, failIfExists))
        return TRUE;
    if (errno != EACCES || !FileExists(target))
        return FALSE;
    MakeWritable(target);
    return CopyOwnerOnly(source, target, failIfExists);
}

// Refuses folders with EISDIR. Only a permission error leads to the second attempt, since a write
// bit would not help against others; errno then comes from the last removal.
BOOL DeleteFileForce(const std::string& path)
{
    if (DirectoryExists(path)) {
        errno = EISDIR;
        return FALSE;
    }
    if (OsRemoveFile(path))
        return TRUE;
    if (errno != EACCES && errno != EPERM)
        return FALSE;
    MakeWritable(path);
    return OsRemoveFile(path);
}

// A folder of this name counts as missing, because FileExists is FALSE for one: it stays, and the
// result follows failWhenMissing.
BOOL DeleteFileIfExists(const std::string& path, BOOL failWhenMissing)
{
    if (!FileExists(path))
        return failWhenMissing ? FALSE : TRUE;
    return DeleteFileForce(path);
}

// Takes files only; a folder as the source is refused. MoveFolderNoReplace is the counterpart for
// folders.
BOOL MoveFileNoReplace(const std::string& source, const std::string& target)
{
    if (!FileExists(source) || PathExists(target))
        return FALSE;
    return OsRenameNoReplace(source, target);
}

BOOL MoveFolderNoReplace(const std::string& source, const std::string& target)
{
    if (!DirectoryExists(source) || PathExists(target))
        return FALSE;
    return OsRenameNoReplace(source, target);
}

// Creates the missing folders from the top down: for "/a/b/c" with only "/a" there, the calls go
// up to "/a", then make "/a/b" and "/a/b/c". Folders already made stay when a later one fails.
BOOL CreateFolderPath(const std::string& path)
{
    if (path.empty())
        return FALSE;
    if (DirectoryExists(path))
        return TRUE;
    std::string parent = GetParentFolder(path);
    if (parent != path && !CreateFolderPath(parent))
        return FALSE;
    // EEXIST is success if a folder is there now: another process may have made it after the test
    // above.
    return OsMakeFolder(path, kOwnerOnlyFolder) || (errno == EEXIST && DirectoryExists(path));
}

// A missing folder counts as deleted, a file of that name is refused. The library removes the tree
// without changing any modes; DeleteFolderRecursive is the one that also gets past write-protected
// files.
BOOL DeleteFolderTree(const std::string& path)
{
    if (FileExists(path))
        return FALSE;
    if (!PathExists(path))
        return TRUE;
    std::error_code ec;
    fs::remove_all(path, ec);
    return ec ? FALSE : TRUE;
}

// Empties the folder depth first, because the last step can remove only an empty one. The first
// entry that resists ends the work, and what was deleted before it is gone.
BOOL DeleteFolderRecursive(const std::string& path)
{
    if (FileExists(path))
        return FALSE;
    if (!PathExists(path))
        return TRUE;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
        std::string child = entry.path().string();
        // A link to a folder is not entered, so nothing outside the tree is deleted through it.
        bool isFolder = entry.is_directory(ec) && !entry.is_symlink(ec);
        if (!(isFolder ? DeleteFolderRecursive(child) : DeleteFileForce(child)))
            return FALSE;
    }
    if (ec)
        return FALSE;
    return OsRemoveFolder(path);
}

BOOL DeleteFolderIfExists(const std::string& path, BOOL failWhenMissing)
{
    if (DirectoryExists(path))
        return DeleteFolderRecursive(path);
    return failWhenMissing ? FALSE : TRUE;
}

// FALSE also for a missing folder and for one that cannot be listed, so FALSE does not prove that
// there is content.
BOOL IsFolderEmpty(const std::string& path)
{
    if (!DirectoryExists(path))
        return FALSE;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    return !ec && it == fs::directory_iterator();
}

// A missing folder is handled like one with content: nothing is deleted, and only failWhenNotEmpty
// decides the result.
BOOL DeleteFolderIfEmpty(const std::string& path, BOOL failWhenNotEmpty)
{
    if (IsFolderEmpty(path))
        return DeleteFolderRecursive(path);
    return failWhenNotEmpty ? FALSE : TRUE;
}

BOOL CopyFolder(CWnd* /*owner*/, const std::string& source, const std::string& target, BOOL& aborted)
{
    aborted = FALSE;
    // The target has to exist already: then the library puts the contents into it and does not
    // create a folder for the source itself.
    if (!DirectoryExists(source) || !DirectoryExists(target))
        return FALSE;
    std::error_code ec;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // The library reports through ec, while callers of these functions look at errno.
        errno = ec.value();
        return FALSE;
    }
    return TRUE;
}

// FALSE with stopped TRUE means cancelled, FALSE alone means failed. In both cases total holds
// what had been added up until then.
BOOL GetFolderSize(const std::string& folder, const std::atomic<bool>* stop, ULONGLONG& total, BOOL& stopped)
{
    total = 0;
    stopped = FALSE;
    if (!DirectoryExists(folder))
        return FALSE;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (stop && stop->load()) {
            stopped = TRUE;
            return FALSE;
        }
        // Links to folders are not followed, which avoids endless loops and counting foreign
        // trees. A link to a regular file does count, with the size of the file it leads to.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            ULONGLONG sub = 0;
            BOOL subStopped = FALSE;
            BOOL ok = GetFolderSize(entry.path().string(), stop, sub, subStopped);
            // Added before the result is tested, so a cancelled subfolder still contributes its
            // partial sum.
            total += sub;
            if (!ok) {
                stopped = subStopped;
                return FALSE;
            }
        } else if (entry.is_regular_file(ec)) {
            total += entry.file_size(ec);
        }
    }
    return ec ? FALSE : TRUE;
}

BOOL GetDiskFreeBytes(const std::string& path, ULONGLONG& freeBytes)
{
    if (path.empty())
        return FALSE;
    std::uint64_t bytes = 0;
    if (!OsFreeSpace(AddTrailingBackslash(path), bytes))
        return FALSE;
    freeBytes = static_cast<ULONGLONG>(bytes);
    return TRUE;
}

BOOL SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return FALSE;
    // The casts are needed because std::tolower is undefined for negative values, which bytes of
    // UTF-8 letters have where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return FALSE;
    return TRUE;
}

std::string ResolvePathLinks(const std::string& path)
{
    std::string resolved;
    return OsResolveLinks(path, resolved) ? resolved : path;
}

BOOL IsSameFile(const std::string& a, const std::string& b)
{
    OsFileStatus st;
    return OsPathStatus(a, st) && SameFile(st, b);
}

// The tests run from the path to the content, and each relies on those before it. The first that
// applies gives the text.
std::string DescribeUnusableFile(const std::string& path)
{
    if (path.empty())
        return "ist leer";
    const auto unreadable = [](const std::error_code& error) {
        return error == std::errc::permission_denied ? std::string("kann nicht gelesen werden (keine Berechtigung)")
                                                     : "kann nicht gelesen werden (" + error.message() + ")";
    };
    std::error_code error;
    // Looks at the entry itself without following a link, so a link to nothing is not reported as
    // missing here.
    const fs::file_status own = fs::symlink_status(path, error);
    if (error == std::errc::permission_denied)
        return unreadable(error);
    if (error || !fs::exists(own))
        return "existiert nicht";
    const fs::file_status target = fs::status(path, error);
    // Has to come before the next test: a loop has no target status either and would otherwise be
    // described as a link to something missing.
    if (error == std::errc::too_many_symbolic_link_levels)
        return "ist eine Verknüpfung, die über weitere Verknüpfungen auf sich selbst zeigt";
    if (fs::is_symlink(own) && (error == std::errc::no_such_file_or_directory || !fs::exists(target))) {
        const fs::path to = fs::read_symlink(path, error);
        return "ist eine Verknüpfung auf '" + to.string() + "', das nicht existiert";
    }
    if (error)
        return unreadable(error);
    if (fs::is_directory(target))
        return "ist ein Ordner, keine Datei";
    if (!fs::is_regular_file(target))
        return "ist keine gewöhnliche Datei";
    // Reached only for regular files, since opening a pipe could block until a writer appears.
    // Actually opening the file shows whether this process may read it, which its mode alone does
    // not.
    const int fd = OsOpen(path, OS_OPEN_READ);
    if (fd < 0)
        return unreadable(std::error_code(errno, std::generic_category()));
    OsClose(fd);
    return {};
}

BOOL IsFileWritable(const std::string& path)
{
    OsFileStatus st;
    return OsPathStatus(path, st) && (st.nMode & OS_MODE_OWNER_WRITE) && OsMayWrite(path);
}

// FALSE means that a folder could not be searched, not that the file is absent: then the result is
// TRUE with foundPath empty. Searches depth first in listing order and stops at the first match,
// whether a file or a folder.
BOOL FindFileInTree(const std::string& folder, const std::string& fileName, std::string& foundFolder,
                    std::string& foundPath)
{
    foundFolder.clear();
    foundPath.clear();
    if (!DirectoryExists(folder))
        return FALSE;
    CFindFileHandle find;
    if (!find.FindFirst(CombinePath(folder, "*")))
        return TRUE;
    do {
        std::string name = find.GetName();
        // Following these two would lead back into the same folder or its parent and never end.
        if (name == "." || name == "..")
            continue;
        std::string path = CombinePath(folder, name);
        if (SameNameIgnoringCase(name, fileName)) {
            foundFolder = AddTrailingBackslash(folder);
            foundPath = path;
            return TRUE;
        }
        if (find.IsDirectory()) {
            if (!FindFileInTree(path, fileName, foundFolder, foundPath))
                return FALSE;
            // TRUE from the subfolder says only that it was searched; foundPath tells whether
            // there was a hit.
            if (!foundPath.empty())
                return TRUE;
        }
    } while (find.FindNext());
    return TRUE;
}

// Appends to paths without clearing it, so several folders can be collected into one list. Upper
// and lower case differ in the comparison, and extension is passed without a dot. Paths found
// before an error stay in the list.
int CollectFilesByExtension(std::vector<std::string>& paths, const std::string& folder, const std::string& extension,
                            BOOL recurse)
{
    CFindFileHandle find;
    if (!find.FindFirst(CombinePath(folder, "*")))
        return 0;
    do {
        std::string name = find.GetName();
        // Leaves out hidden files and folders, and with them "." and "..", which would make the
        // recursion endless.
        if (name.empty() || name[0] == '.')
            continue;
        std::string path = CombinePath(folder, name);
        if (find.IsDirectory()) {
            if (recurse)
                if (int rc = CollectFilesByExtension(paths, path, extension, recurse); rc != 0)
                    return rc;
            continue;
        }
        std::size_t dot = name.rfind('.');
        if ((dot == std::string::npos ? name : name.substr(dot + 1)) == extension)
            paths.push_back(path);
    } while (find.FindNext());
    return find.GetError();
}

// ---- folders of the program

std::string GetTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as not set.
    return AddTrailingBackslash(tmp && *tmp ? tmp : "/tmp");
}

std::string GetCurrentFolder()
{
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    // Empty on failure, so callers must test for that before appending a name, which would then be
    // relative.
    return ec ? std::string() : AddTrailingBackslash(cwd);
}

std::string GetModulePath(BOOL quoted, BOOL withoutExtension, void* module)
{
    std::string path = GetLoadedModulePath(module);
    // Must come before the quoting: in "/opt/app.bin" with quotes, the closing quote would be
    // taken as part of the extension and cut off.
    if (withoutExtension)
        path = RemoveExtension(path);
    return quoted ? QuotePath(path) : path;
}

std::string GetModuleFolder(void* module)
{
    return AddTrailingBackslash(GetPathFolder(GetLoadedModulePath(module)));
}

std::string GetModuleFileNamePart(BOOL withoutExtension, void* module)
{
    std::string name = GetPathFileName(GetLoadedModulePath(module));
    return withoutExtension ? RemoveExtension(name) : name;
}

// ---- file operations with messages

BOOL DeleteFileMsg(const std::string& path, BOOL showError)
{
    // A file that is already missing counts as deleted. No write protection is lifted here, unlike
    // in DeleteFileForce.
    if (std::remove(path.c_str()) == 0 || errno == ENOENT)
        return TRUE;
    if (showError)
        MessageBoxF(MB_ICONERROR, "Datei '%s' konnte nicht gelöscht werden!", path.c_str());
    return FALSE;
}

// An existing file at newPath is replaced without a question, as rename does on POSIX systems;
// MoveFileNoReplace is the choice where that must not happen.
BOOL RenameFileMsg(const std::string& oldPath, const std::string& newPath)
{
    if (std::rename(oldPath.c_str(), newPath.c_str()) == 0)
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Datei '%s' konnte nicht in '%s' umbenannt werden!", oldPath.c_str(), newPath.c_str());
    return FALSE;
}

BOOL FindFileExists(const std::string& pattern)
{
    // Only "*" and "?" are wildcards here; brackets and backslashes are plain.
    std::string escaped;
    for (char c : pattern) {
        // "a[1].txt" becomes "a\[1\].txt". Unescaped, the brackets would stand for a set of
        // characters and match "a1.txt", so ConfirmOverwrite would miss the file itself.
        if (c == '[' || c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return OsAnyPathMatches(escaped);
}

BOOL ConfirmOverwrite(const std::string& path)
{
    return ConfirmOverwrite(path, std::string());
}

BOOL ConfirmOverwrite(const std::string& path, const std::string& holds)
{
    // When nobody is there to answer, overwriting is agreed to without a question. The pointer is
    // tested first because it is null until someone sets it.
    if (!FindFileExists(path) || (g_pfnIsUnattended && g_pfnIsUnattended()))
        return TRUE;
    const std::string line = holds.empty() ? std::string() : holds + "\n";
    // The second button, No, is the default, so a hasty Enter does not overwrite the file.
    return MessageBoxF(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                       "Die Datei '%s' existiert bereits!\n%sSoll Sie überschrieben werden?", path.c_str(),
                       line.c_str()) == IDYES;
}

// FALSE covers both a refusal and a failed copy; only the failure shows a message. The copy is
// made with failIfExists FALSE because the question has settled that already.
BOOL CopyFileConfirm(const std::string& source, const std::string& target)
{
    if (!ConfirmOverwrite(target))
        return FALSE;
    if (CopyOwnerOnly(source, target, FALSE))
        return TRUE;
    MessageBoxF(MB_ICONERROR, "Fehler beim Kopieren der Datei '%s' nach '%s'!", source.c_str(), target.c_str());
    return FALSE;
}

// ---- choosers

BOOL PromptFileName(CWnd* parent, BOOL open, const std::string& title, const std::string& defaultExtension,
                    const std::string& filter, std::string& folder, std::string& fileName, BOOL /*keepCurrentFolder*/)
{
    std::string startFolder = folder;
    std::string startName = fileName;
    // Splits a full path given as the folder: "/home/x/a.pdf" starts in "/home/x" with the name
    // "a.pdf". With a trailing separator the name stays empty and only the folder is preset.
    if (startName.empty()) {
        std::size_t sep = startFolder.rfind(kSep);
        startName = sep == std::string::npos ? startFolder : startFolder.substr(sep + 1);
        startFolder = sep == std::string::npos ? std::string() : startFolder.substr(0, sep);
    }
    FileDialogDesc request;
    request.open = open != FALSE;
    request.title = title;
    request.initialFolder = startFolder;
    request.fileName = startName;
    request.defaultExt = defaultExtension;
    request.filter = filter;
    std::optional<std::string> chosen = GetHost().PromptFileName(parent, request);
    if (!chosen)
        return FALSE;
    fileName = GetPathFileName(*chosen);
    // The length of the name gives the cut, so fileName must be set first: "/a/b.txt" has 8
    // characters, 5 of them the name, which leaves "/a/" with its separator.
    folder = chosen->substr(0, chosen->size() - fileName.size());
    return TRUE;
}

BOOL BrowseForFolder(CWnd* owner, const std::string& title, std::string& path)
{
    FolderDialogDesc request;
    request.prompt = title;
    // The separator is added so that GetPathFolder returns the folder itself: "/a/b" becomes
    // "/a/b/" and then "/a/b" again, where otherwise "/a" would come out. An empty path stays
    // empty.
    request.initialFolder = GetPathFolder(EnsureTrailingBackslash(path));
    std::optional<std::string> chosen = GetHost().BrowseForFolder(owner, request);
    if (!chosen || chosen->empty())
        return FALSE;
    path = chosen->size() > 1 ? RemoveTrailingBackslashes(*chosen) : *chosen;
    // A choice such as "//" has lost all its characters by now and stands for the root.
    if (path.empty())
        path = std::string(1, kSep);
    return TRUE;
}
