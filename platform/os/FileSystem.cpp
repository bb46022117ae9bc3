/*
 * Wraps the system's file calls one by one, turning their results into BOOL, -1 or plain
 * structures and leaving errno as the error channel. The three status calls share FromStat, and
 * reads and writes repeat after an interruption. A few functions do more than pass a call on:
 * resolving a path whose file is yet to be made, building a folder chain, choosing a private
 * temporary folder and renaming without replacing. COsFolderReader holds an open directory stream
 * between its calls.
 */
#include "platform/os/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <glob.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

void FromStat(const struct stat& st, OsFileStatus& status)
{
    status.bDirectory = S_ISDIR(st.st_mode);
    status.bRegular = S_ISREG(st.st_mode);
    status.bLink = S_ISLNK(st.st_mode);
    status.nSize = static_cast<std::int64_t>(st.st_size);
    status.nMode = st.st_mode;
    status.nDevice = static_cast<std::uint64_t>(st.st_dev);
    status.nInode = static_cast<std::uint64_t>(st.st_ino);
    status.accessed = st.st_atim;
    status.modified = st.st_mtim;
}

}  // namespace

int OsOpen(const std::string& path, unsigned flags, unsigned mode)
{
    // OS_OPEN_READWRITE wins when OS_OPEN_WRITE is given as well.
    int oflags = (flags & OS_OPEN_READWRITE) ? O_RDWR : (flags & OS_OPEN_WRITE) ? O_WRONLY : O_RDONLY;
    if (flags & OS_OPEN_CREATE)
        oflags |= O_CREAT;
    if (flags & OS_OPEN_EXCLUSIVE)
        oflags |= O_EXCL;
    if (flags & OS_OPEN_TRUNCATE)
        oflags |= O_TRUNC;
    if (flags & OS_OPEN_APPEND)
        oflags |= O_APPEND;
    if (flags & OS_OPEN_DSYNC)
        oflags |= O_DSYNC;
    if (flags & OS_OPEN_DIRECTORY)
        oflags |= O_DIRECTORY;
    // The mode counts only when a file is created, and the process's umask is taken off it.
    // O_CLOEXEC keeps the descriptor from programs started later.
    return ::open(path.c_str(), oflags | O_CLOEXEC, static_cast<mode_t>(mode));
}

int OsClose(int fd)
{
    // Not repeated after EINTR: Linux has released the descriptor by then, and a second close
    // could hit one that another thread has just opened.
    return ::close(fd);
}

std::int64_t OsRead(int fd, void* data, std::size_t length)
{
    for (;;) {
        ssize_t n = ::read(fd, data, length);
        // EINTR is reported only when nothing was transferred, so calling again neither loses nor
        // repeats bytes.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

std::int64_t OsWrite(int fd, const void* data, std::size_t length)
{
    for (;;) {
        ssize_t n = ::write(fd, data, length);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

std::int64_t OsWriteAt(int fd, const void* data, std::size_t length, std::int64_t offset)
{
    for (;;) {
        // pwrite leaves the descriptor's own position where it was, so it does not disturb OsRead,
        // OsWrite or OsSeek on the same file.
        ssize_t n = ::pwrite(fd, data, length, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

std::int64_t OsSeek(int fd, std::int64_t offset, int whence)
{
    return ::lseek(fd, static_cast<off_t>(offset), whence);
}

BOOL OsTruncate(int fd, std::int64_t length)
{
    // A length beyond the present end extends the file with zero bytes.
    return ::ftruncate(fd, static_cast<off_t>(length)) == 0;
}

BOOL OsSync(int fd)
{
    return ::fsync(fd) == 0;
}

BOOL OsStatus(int fd, OsFileStatus& status)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return FALSE;
    FromStat(st, status);
    return TRUE;
}

BOOL OsPathStatus(const std::string& path, OsFileStatus& status)
{
    struct stat st {};
    // stat follows links, so bLink stays FALSE here and a link whose target is missing makes the
    // call fail.
    if (::stat(path.c_str(), &st) != 0)
        return FALSE;
    FromStat(st, status);
    return TRUE;
}

BOOL OsLinkStatus(const std::string& path, OsFileStatus& status)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return FALSE;
    FromStat(st, status);
    return TRUE;
}

BOOL OsSetMode(const std::string& path, unsigned mode)
{
    return ::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

BOOL OsSetMode(int fd, unsigned mode)
{
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
}

BOOL OsSetTimes(int fd, const std::timespec* accessed, const std::timespec* modified)
{
    // UTIME_OMIT tells the system to leave a time alone; each entry is replaced only if the caller
    // gave a value.
    std::timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (accessed)
        times[0] = *accessed;
    if (modified)
        times[1] = *modified;
    return ::futimens(fd, times) == 0;
}

BOOL OsResolveLinks(const std::string& path, std::string& resolved)
{
    if (char* full = ::realpath(path.c_str(), nullptr)) {
        resolved = full;
        std::free(full);
        return TRUE;
    }
    // Only a missing file goes on to the folder step; a loop of links or a folder without access
    // is a failure at once.
    if (errno != ENOENT)
        return FALSE;
    // Splits off the last part and resolves just the folder: "out/new.txt" becomes the real path
    // of "out" plus "/new.txt", a bare name is looked up in "." and "/new.txt" in "/".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char* full = ::realpath(folder.c_str(), nullptr);
    if (!full)
        return FALSE;
    const std::string base = full;
    std::free(full);
    // The root already ends in a slash, so adding another would give "//name".
    resolved = base == "/" ? "/" + name : base + "/" + name;
    return TRUE;
}

BOOL OsMayWrite(const std::string& path)
{
    // access checks with the real user and group, not the effective ones.
    return ::access(path.c_str(), W_OK) == 0;
}

BOOL OsRename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

BOOL OsRenameNoReplace(const std::string& from, const std::string& to)
{
    // The kernel refuses an existing target in the same step as the move.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return TRUE;
    // EINVAL and ENOSYS mean that the file system or the kernel lacks the flag; other errors, such
    // as EEXIST for a taken name, are final. The fallback looks for the target and then renames,
    // as two separate steps.
    if (errno != EINVAL && errno != ENOSYS)
        return FALSE;
    struct stat st {};
    return ::stat(to.c_str(), &st) != 0 && ::rename(from.c_str(), to.c_str()) == 0;
}

BOOL OsRemoveFile(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

BOOL OsMakeFolder(const std::string& path, unsigned mode)
{
    return ::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

// Works upwards by recursion until it meets an existing folder, then makes the missing ones on the
// way back: for "a/b/c" with only "a" present it makes "a/b" and then "a/b/c". An empty path gives
// FALSE.
BOOL OsMakeFolderPath(const std::string& path, unsigned mode)
{
    struct stat st {};
    if (path.empty() || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return !path.empty();
    // Trailing slashes are skipped before the parent is cut off, so "a/b/" has the parent "a" and
    // not "a/b".
    const std::size_t slash = path.find_last_not_of('/') == std::string::npos
                                  ? std::string::npos
                                  : path.rfind('/', path.find_last_not_of('/'));
    if (slash != std::string::npos && slash > 0 && !OsMakeFolderPath(path.substr(0, slash), mode))
        return FALSE;
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0)
        return TRUE;
    // Another process may have made the folder since the first look; that counts as success as
    // long as it is a folder.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL OsRemoveFolder(const std::string& path)
{
    return ::rmdir(path.c_str()) == 0;
}

std::string OsPrivateTempFolder(const std::string& name)
{
    std::string folder;
    // A variable that is set but empty is treated like one that is not set.
    if (const char* home = std::getenv("ZIRBO_HOME"); home && *home) {
        folder = std::string(home) + "/tmp";
        ::mkdir(folder.c_str(), 0700);
        folder += "/" + name;
    } else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        folder = std::string(run) + "/" + name;
    } else {
        const char* tmp = std::getenv("TMPDIR");
        // The shared folder serves several users, so the user's number keeps their folders apart.
        folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-" + std::to_string(::getuid());
    }
    ::mkdir(folder.c_str(), 0700);
    // The mkdir results are not looked at, since the folder usually exists already; this check
    // decides. lstat does not follow a link, so a link in the folder's place fails the S_ISDIR
    // test.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return {};
    // Any right for group or others refuses the folder: 0755 & 077 leaves 055, while 0700 leaves
    // 0.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        errno = EACCES;
        return {};
    }
    return folder;
}

BOOL OsSyncFolder(const std::string& folder)
{
    // A folder can only be opened for reading, which is enough for fsync.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    BOOL ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

BOOL OsFreeSpace(const std::string& path, std::uint64_t& freeBytes)
{
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0)
        return FALSE;
    // f_bavail counts blocks of f_frsize bytes, so 1000 blocks of 4096 are 4,096,000 bytes.
    // Widening before the multiplication keeps the product in 64 bits.
    freeBytes = static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
    return TRUE;
}

BOOL OsMatchFileName(const std::string& pattern, const std::string& name)
{
    // Without FNM_PATHNAME and FNM_PERIOD, a "*" also matches slashes and a leading dot.
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
}

BOOL OsAnyPathMatches(const std::string& pattern)
{
    glob_t g{};
    // Sorting is left out because only the existence of a match matters. Finding nothing and
    // failing to search both give FALSE.
    int rc = ::glob(pattern.c_str(), GLOB_NOSORT, nullptr, &g);
    ::globfree(&g);
    return rc == 0;
}

BOOL COsFolderReader::Open(const std::string& folder)
{
    // Releases the stream of an earlier Open, which would otherwise leak.
    Close();
    m_dir = ::opendir(folder.c_str());
    return m_dir != nullptr;
}

const char* COsFolderReader::Next()
{
    if (!m_dir)
        return nullptr;
    // readdir returns null both at the end and on failure and sets errno only for the latter, so
    // it must be zero beforehand.
    errno = 0;
    dirent* entry = ::readdir(static_cast<DIR*>(m_dir));
    // The name lies in the stream's own memory: copy it before the next call of Next or Close.
    return entry ? entry->d_name : nullptr;
}

void COsFolderReader::Close()
{
    if (m_dir) {
        ::closedir(static_cast<DIR*>(m_dir));
        m_dir = nullptr;
    }
}

void OsRandomBytes(void* data, std::size_t length)
{
    auto* bytes = static_cast<unsigned char*>(data);
    std::size_t got = 0;
    while (got < length) {
        // getrandom may deliver fewer bytes than asked for or be interrupted by a signal; the loop
        // asks again for what is still missing.
        ssize_t n = ::getrandom(bytes + got, length - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
    }
}
