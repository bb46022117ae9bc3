// File and path helpers of the utility layer.
//
// Paths are UTF-8 texts with "/" as the separator. The names keep the
// program's vocabulary ("Backslash" means the path separator). Path-text
// functions touch no file system; the file-system functions are silent and
// report through their result (and errno); the functions ending in "Msg",
// FindFileExists, ConfirmOverwrite and CopyFileConfirm show their messages
// through MessageBoxF. All are reentrant except those with messages, which
// belong to the user-interface thread.
//
// An extension is always the text after the last "." of the file-name part:
// a dot in a folder name ("~/.local/share") never starts one.
//
// What these helpers make holds payroll data: folders are created for their
// owner only (0700), and a copy is its owner's only (0600), whatever the
// mode of the source or of the file it overwrites.
#pragma once

#include "platform/base/WinTypes.h"

#include <atomic>
#include <string>
#include <vector>

class CWnd;

// ---- path texts
std::string CombinePath(const std::string& folder, const std::string& name);
std::string QuotePath(const std::string& text);
std::string AddTrailingBackslash(const std::string& text);
std::string EnsureTrailingBackslash(const std::string& text);
std::string RemoveTrailingBackslashes(const std::string& text);
// The root "/" is its own parent; a text without "/" comes back unchanged.
std::string GetParentFolder(const std::string& path);
std::string GetLastPathPart(const std::string& path);
std::string SplitLastPathPart(const std::string& path, std::string& lastPart);
std::string SplitFirstPathPart(const std::string& path, std::string& firstPart);
std::string SplitExtension(const std::string& path, std::string& extension);
std::string RemoveExtension(const std::string& path);
// The text before the last "/"; "/" for a file in the root; empty without "/".
std::string GetPathFolder(const std::string& path);
std::string GetPathFileName(const std::string& path);
std::string GetPathTitle(const std::string& path);
std::string GetExtension(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);
std::string SetDefaultExtension(const std::string& path, const std::string& extension);
std::string PathToFileUrl(const std::string& path);
std::string DigitsOnly(const std::string& text, int minimumLength = 0);
std::string AlphaNumOnly(const std::string& text);

// ---- file-system tests and changes (silent)
BOOL PathExists(const std::string& path);
BOOL FileExists(const std::string& path);
BOOL DirectoryExists(const std::string& path);
LONG GetFileSizeByName(const std::string& path);  // -1 when it cannot be opened
BOOL CopyFileForce(const std::string& source, const std::string& target, BOOL failIfExists);
BOOL DeleteFileForce(const std::string& path);
BOOL DeleteFileIfExists(const std::string& path, BOOL failWhenMissing);
BOOL MoveFileNoReplace(const std::string& source, const std::string& target);
BOOL MoveFolderNoReplace(const std::string& source, const std::string& target);
BOOL CreateFolderPath(const std::string& path);
BOOL DeleteFolderTree(const std::string& path);
BOOL DeleteFolderRecursive(const std::string& path);
BOOL DeleteFolderIfExists(const std::string& path, BOOL failWhenMissing);
BOOL IsFolderEmpty(const std::string& path);
BOOL DeleteFolderIfEmpty(const std::string& path, BOOL failWhenNotEmpty);
// Copies the contents of the source folder into the existing target folder,
// replacing files of the same name. aborted stays FALSE: there is no progress
// window to cancel from.
BOOL CopyFolder(CWnd* owner, const std::string& source, const std::string& target, BOOL& aborted);
// stop: tested before each entry; may be null.
BOOL GetFolderSize(const std::string& folder, const std::atomic<bool>* stop, ULONGLONG& total, BOOL& stopped);
BOOL GetDiskFreeBytes(const std::string& path, ULONGLONG& freeBytes);
// Two names equal byte by byte without regard to ASCII case (as strcasecmp).
BOOL SameNameIgnoringCase(const std::string& a, const std::string& b);
// The path with every link along it followed (a file not there yet in its
// folder so resolved); the path itself when even that fails.
std::string ResolvePathLinks(const std::string& path);
// Two paths that name one existing file, through links and hard links.
BOOL IsSameFile(const std::string& a, const std::string& b);
// Why the path names no file that can be opened, worded to follow the name
// ("Die Datenbank '<path>' existiert nicht"): it is missing, a folder, a
// link to nothing or in a loop of links, not a plain file, or not readable;
// empty when it names a readable file.
std::string DescribeUnusableFile(const std::string& path);
// Whether the file may be changed: FALSE for a file whose owner has taken
// its write permission away (which the system's check ignores for the
// administrator) or that this process may not write.
BOOL IsFileWritable(const std::string& path);
BOOL FindFileInTree(const std::string& folder, const std::string& fileName, std::string& foundFolder,
                    std::string& foundPath);
// 0 when the listing ended normally, else the errno that ended it.
int CollectFilesByExtension(std::vector<std::string>& paths, const std::string& folder, const std::string& extension,
                            BOOL recurse);

// ---- folders of the program
std::string GetTempFolder();     // with a trailing "/"
std::string GetCurrentFolder();  // with a trailing "/"
// module: a handle from dlopen, null for the program.
std::string GetModulePath(BOOL quoted = FALSE, BOOL withoutExtension = FALSE, void* module = nullptr);
std::string GetModuleFolder(void* module = nullptr);
std::string GetModuleFileNamePart(BOOL withoutExtension = FALSE, void* module = nullptr);

// ---- file operations with messages
BOOL DeleteFileMsg(const std::string& path, BOOL showError);
BOOL RenameFileMsg(const std::string& oldPath, const std::string& newPath);
BOOL FindFileExists(const std::string& pattern);
BOOL ConfirmOverwrite(const std::string& path);
// The same question with a line about what the file holds (empty: none)
// between its two lines, for a file whose name several outputs share.
BOOL ConfirmOverwrite(const std::string& path, const std::string& holds);
BOOL CopyFileConfirm(const std::string& source, const std::string& target);

// ---- choosers (through the window host)
// The filter is pairs of description and pattern separated by "|", ending in
// "|". With an empty file name the folder argument is taken as a full path
// and split. On OK the folder becomes the chosen folder with a trailing "/"
// and the file name the chosen name; otherwise both keep their values.
BOOL PromptFileName(CWnd* parent, BOOL open, const std::string& title, const std::string& defaultExtension,
                    const std::string& filter, std::string& folder, std::string& fileName, BOOL keepCurrentFolder);
// Starts in the given folder; on OK the path becomes the chosen folder
// without a trailing "/" (except the root).
BOOL BrowseForFolder(CWnd* owner, const std::string& title, std::string& path);

// Asked by ConfirmOverwrite whether the program runs unattended (the main
// view's answer); null means attended.
extern BOOL (*g_pfnIsUnattended)();
