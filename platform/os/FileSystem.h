// Files, folders and descriptors for the layers above the platform: thin
// calls over the system's, with exactly its behaviour, so that nothing above
// platform/ includes a system header. A call that fails answers -1 or FALSE
// and leaves the system's error number in errno (<cerrno>); a read or write
// that a signal interrupts goes on by itself. Descriptors are closed on exec.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// How OsOpen opens a file; read-only without OS_OPEN_WRITE/READWRITE.
enum : unsigned {
    OS_OPEN_READ = 0x000,
    OS_OPEN_WRITE = 0x001,
    OS_OPEN_READWRITE = 0x002,
    OS_OPEN_CREATE = 0x004,
    OS_OPEN_EXCLUSIVE = 0x008,  // with OS_OPEN_CREATE: fails when the file exists
    OS_OPEN_TRUNCATE = 0x010,
    OS_OPEN_APPEND = 0x020,
    OS_OPEN_DSYNC = 0x040,      // a write returns once its data is on the medium
    OS_OPEN_DIRECTORY = 0x080,  // fails unless the path is a folder
};

// What the system knows of a file.
struct OsFileStatus {
    BOOL bDirectory = FALSE;
    BOOL bRegular = FALSE;
    BOOL bLink = FALSE;  // only from OsLinkStatus
    std::int64_t nSize = 0;
    unsigned nMode = 0;         // type and permission bits (st_mode)
    std::uint64_t nDevice = 0;  // device and inode tell one file
    std::uint64_t nInode = 0;
    std::timespec accessed{};
    std::timespec modified{};
};

// The permission bits of a mode, and the owner's write bit.
inline constexpr unsigned OS_MODE_PERMISSIONS = 07777;
inline constexpr unsigned OS_MODE_OWNER_WRITE = 0200;

int OsOpen(const std::string& path, unsigned flags, unsigned mode = 0666);
int OsClose(int fd);
// Bytes read (0 at the end) or written, -1 on failure; a write may be short.
std::int64_t OsRead(int fd, void* data, std::size_t length);
std::int64_t OsWrite(int fd, const void* data, std::size_t length);
std::int64_t OsWriteAt(int fd, const void* data, std::size_t length, std::int64_t offset);
// whence: SEEK_SET, SEEK_CUR or SEEK_END of <cstdio>; the new position or -1.
std::int64_t OsSeek(int fd, std::int64_t offset, int whence);
BOOL OsTruncate(int fd, std::int64_t length);
BOOL OsSync(int fd);
BOOL OsStatus(int fd, OsFileStatus& status);
// The file a path names (a link followed), or the link itself.
BOOL OsPathStatus(const std::string& path, OsFileStatus& status);
BOOL OsLinkStatus(const std::string& path, OsFileStatus& status);
BOOL OsSetMode(const std::string& path, unsigned mode);
BOOL OsSetMode(int fd, unsigned mode);
// Null leaves that time as it is.
BOOL OsSetTimes(int fd, const std::timespec* accessed, const std::timespec* modified);

// The path with every symbolic link along it followed, so that a file reached
// through a link is replaced where it lies and never the link itself. A file
// that does not exist yet is named in its folder resolved so; FALSE with
// errno when not even the folder can be resolved.
BOOL OsResolveLinks(const std::string& path, std::string& resolved);
// Whether this process may write the file (the system's own check).
BOOL OsMayWrite(const std::string& path);

BOOL OsRename(const std::string& from, const std::string& to);
// Moves only when nothing has the target's name, in one step where the file
// system can.
BOOL OsRenameNoReplace(const std::string& from, const std::string& to);
BOOL OsRemoveFile(const std::string& path);
BOOL OsMakeFolder(const std::string& path, unsigned mode = 0777);
// Makes the folder and every missing folder above it with mode; TRUE when
// the folder exists afterwards.
BOOL OsMakeFolderPath(const std::string& path, unsigned mode);
BOOL OsRemoveFolder(const std::string& path);
// A folder of the user's own for temporary files, named name: below
// "$ZIRBO_HOME/tmp" when ZIRBO_HOME is set, else below the user's run-time
// folder ($XDG_RUNTIME_DIR), else in the shared "${TMPDIR:-/tmp}" as
// "name-<user id>". Made with mode 0700 where missing; empty (errno set)
// when it cannot be made or is not private: a link, another user's, or open
// to others.
std::string OsPrivateTempFolder(const std::string& name);
// Writes a folder's entries (a rename, a new file) through to the medium.
BOOL OsSyncFolder(const std::string& folder);
// Bytes free for an unprivileged user on the file system of a path.
BOOL OsFreeSpace(const std::string& path, std::uint64_t& freeBytes);

// A name against a pattern of "*" and "?" (and "[...]"), case-sensitive;
// backslashes are plain characters.
BOOL OsMatchFileName(const std::string& pattern, const std::string& name);
// Whether any path matches a pattern ("*", "?" and "[...]" in every part; a
// backslash makes the next character plain).
BOOL OsAnyPathMatches(const std::string& pattern);

// The entries of one folder, "." and ".." included, in the system's order.
class COsFolderReader {
public:
    COsFolderReader() = default;
    ~COsFolderReader() { Close(); }
    COsFolderReader(const COsFolderReader&) = delete;
    COsFolderReader& operator=(const COsFolderReader&) = delete;

    BOOL Open(const std::string& folder);
    // The next name, null after the last one or on failure (errno 0 at the end).
    const char* Next();
    void Close();

private:
    void* m_dir = nullptr;  // DIR*
};

// Fills a buffer with random bytes from the system.
void OsRandomBytes(void* data, std::size_t length);
