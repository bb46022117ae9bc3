/*
 * Lets processes of one user share mutexes and memory through files and flock locks. OpenObject
 * tests with an exclusive try-lock whether anyone holds the marker file, then keeps a shared lock
 * through m_fd while the object is open; CloseObject repeats the test to see whether it is the
 * last holder and may remove the files. A mutex adds an ownership lock on a second file, while a
 * mapping maps the marker file itself. The folder is worked out anew at each use, so partners need
 * the same environment variables, unchanged while an object is open.
 */
#include "platform/os/NamedObject.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Names may hold any character (the log's mutex is named after a path); the
// file name keeps letters, digits and a few marks and escapes the rest. Very
// long names keep their start and end in a stable digest.
std::string EscapeName(const std::string& name)
{
    // Escaping the percent sign as well keeps names apart: "a/b" becomes "a%2Fb", while "a%2Fb"
    // becomes "a%252Fb".
    std::string out;
    for (unsigned char c : name) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-' || c == '{' || c == '}' || c == ':';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    if (out.size() > 200) {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        // The hash runs over the unescaped name, so that long names differing only in the middle
        // still end up apart. The shortened result has 100 + 17 + 60 = 177 characters.
        for (unsigned char c : name) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        char buf[24];
        std::snprintf(buf, sizeof buf, "~%016llx", static_cast<unsigned long long>(h));
        out = out.substr(0, 100) + buf + out.substr(out.size() - 60);
    }
    return out;
}

DWORD ErrorFromErrno(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    default:
        return static_cast<DWORD>(err);
    }
}

// Serialises create, open and close of all named objects of the folder, so
// that "is anyone holding it" and "now I hold it" are one step.
class FolderGuard {
public:
    explicit FolderGuard(const std::string& folder) : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    int m_fd;
};

}  // namespace

std::string GetNamedObjectFolder()
{
    std::string folder;
    if (const char* home = std::getenv("ZIRBO_HOME"); home && *home) {
        ::mkdir(home, 0700);
        folder = std::string(home) + "/run";
    } else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        folder = std::string(run) + "/zirbo";
    } else {
        folder = "/tmp/zirbo-" + std::to_string(::getuid());
    }
    ::mkdir(folder.c_str(), 0700);
    // A folder someone else put there (in a shared /tmp) is not trusted with
    // our names; the home folder serves instead.
    struct stat st {};
    // lstat does not follow links, so a symbolic link in this place fails the directory test too.
    // This test also stands in for a look at the result of mkdir, which fails normally when the
    // folder exists.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        const char* userHome = std::getenv("HOME");
        folder = std::string(userHome && *userHome ? userHome : "/") + "/.zirbo-run";
        ::mkdir(folder.c_str(), 0700);
    }
    return folder;
}

std::string GetNamedObjectPath(const std::string& name, const char* kind)
{
    return GetNamedObjectFolder() + "/" + EscapeName(name) + "." + kind;
}

CNamedObject::~CNamedObject()
{
    CloseObject();
}

std::string CNamedObject::PathFor(const char* suffix) const
{
    return GetNamedObjectPath(m_name, m_kind) + suffix;
}

BOOL CNamedObject::OpenObject(const std::string& name, bool create)
{
    CloseObject();
    m_name = name;
    m_error = ERROR_SUCCESS;
    std::string path = PathFor("");
    FolderGuard guard(GetNamedObjectFolder());

    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (fd < 0) {
        m_error = ErrorFromErrno(errno);
        return FALSE;
    }
    // An open handle keeps a shared lock, so the exclusive one is granted only when no other
    // handle exists. A waiting lock would block here while the holders in turn wait for the folder
    // guard to close theirs.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody else holds it: a new object, or a left-over file of an ended
        // process that counts as no object at all.
        if (!create) {
            ::unlink(path.c_str());
            ::close(fd);
            m_error = ERROR_FILE_NOT_FOUND;
            return FALSE;
        }
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            m_error = ErrorFromErrno(errno);
            return FALSE;
        }
    } else if (create) {
        // The handle is still obtained; TRUE together with this code tells the caller that it
        // joined an existing object.
        m_error = ERROR_ALREADY_EXISTS;
    }
    ::flock(fd, LOCK_SH);
    m_fd = fd;
    return TRUE;
}

void CNamedObject::CloseObject()
{
    if (m_fd < 0)
        return;
    {
        FolderGuard guard(GetNamedObjectFolder());
        // Granted only to the last handle. Test, unlink and close stay under one guard, or another
        // process could open the file in between and hold an object whose name is already gone.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(PathFor("").c_str());
            ::unlink(PathFor(".own").c_str());
        }
        ::close(m_fd);
    }
    m_fd = -1;
}

// Takes the ownership lock on the ".own" file, which is opened at the first call and then kept.
// The lock belongs to that descriptor, so a second Lock on the same object succeeds at once
// without counting, and a single Unlock gives it back.
DWORD CNamedMutex::Lock(DWORD timeoutMs)
{
    if (!IsOpen())
        return WAIT_FAILED;
    if (m_ownFd < 0) {
        m_ownFd = ::open(PathFor(".own").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_ownFd < 0)
            return WAIT_FAILED;
    }
    if (timeoutMs == INFINITE) {
        while (::flock(m_ownFd, LOCK_EX) != 0) {
            if (errno != EINTR)
                return WAIT_FAILED;
        }
        return WAIT_OBJECT_0;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // flock has no timed wait, so the lock is tried about once per millisecond. The try comes
    // before the look at the clock, so a timeout of 0 still makes one attempt.
    for (;;) {
        if (::flock(m_ownFd, LOCK_EX | LOCK_NB) == 0)
            return WAIT_OBJECT_0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return WAIT_FAILED;
        if (std::chrono::steady_clock::now() >= deadline)
            return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CNamedMutex::Unlock()
{
    if (m_ownFd >= 0)
        ::flock(m_ownFd, LOCK_UN);
}

void CNamedMutex::Close()
{
    if (m_ownFd >= 0) {
        ::close(m_ownFd);
        m_ownFd = -1;
    }
    CloseObject();
}

BOOL CFileMapping::Create(const std::string& name, std::size_t size)
{
    Close();
    if (!OpenObject(name, true))
        return FALSE;
    // Only a new object is sized; resizing an existing one would change the memory under its other
    // users. Growing from 0 gives zero bytes.
    if (m_error != ERROR_ALREADY_EXISTS && ::ftruncate(m_fd, static_cast<off_t>(size)) != 0) {
        m_error = ErrorFromErrno(errno);
        CloseObject();
        return FALSE;
    }
    return Map(size);
}

BOOL CFileMapping::Open(const std::string& name)
{
    Close();
    return OpenObject(name, false) && Map(0);
}

BOOL CFileMapping::Map(std::size_t size)
{
    struct stat st {};
    // The file's size wins over the one asked for: with 4096 bytes there, a Create for 8192 maps
    // 4096. Open passes 0 and learns the size here.
    if (::fstat(m_fd, &st) == 0 && static_cast<std::size_t>(st.st_size) > 0)
        size = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of 0, so an empty object counts as open while GetData stays null.
    if (size == 0)
        return TRUE;
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (p == MAP_FAILED) {
        // errno is read before CloseObject, whose own calls may change it; m_error survives the
        // close.
        m_error = ErrorFromErrno(errno);
        CloseObject();
        return FALSE;
    }
    m_data = p;
    m_size = size;
    return TRUE;
}

void CFileMapping::Close()
{
    // A mapping outlives its descriptor, so closing the file alone would not release the memory.
    if (m_data) {
        ::munmap(m_data, m_size);
        m_data = nullptr;
        m_size = 0;
    }
    CloseObject();
}
