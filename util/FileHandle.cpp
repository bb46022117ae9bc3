#include "util/FileHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

BOOL CFileHandle::Open(const std::string& path, DWORD access, DWORD /*shareMode*/, DWORD creation, DWORD flags)
{
    Close();
    int mode = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    switch (creation) {
    case CREATE_NEW: mode |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: mode |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: mode |= O_CREAT; break;
    case TRUNCATE_EXISTING: mode |= O_TRUNC; break;
    default: break;
    }
    if (flags & FILE_FLAG_WRITE_THROUGH)
        mode |= O_DSYNC;
    m_fd = ::open(path.c_str(), mode | O_CLOEXEC, 0666);
    return m_fd >= 0;
}

BOOL CFileHandle::Attach(int fd)
{
    Close();
    m_fd = fd;
    return m_fd >= 0;
}

BOOL CFileHandle::Write(const void* bytes, DWORD count)
{
    if (m_fd < 0)
        return FALSE;
    const char* p = static_cast<const char*>(bytes);
    DWORD done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FALSE;
        done += static_cast<DWORD>(n);
    }
    return TRUE;
}

BOOL CFileHandle::WriteBuffer(const std::vector<BYTE>& bytes)
{
    return bytes.empty() ? (m_fd >= 0) : Write(bytes.data(), static_cast<DWORD>(bytes.size()));
}

BOOL CFileHandle::WriteString(const std::string& text)
{
    return Write(text.data(), static_cast<DWORD>(text.size()));
}

BOOL CFileHandle::ReadString(std::string& text, DWORD count)
{
    if (m_fd < 0)
        return FALSE;
    text.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, text.data() + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            text.resize(done);
            return FALSE;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return TRUE;
}

BOOL CFileHandle::GetSize(ULONGLONG& size)
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return FALSE;
    size = static_cast<ULONGLONG>(st.st_size);
    return TRUE;
}

DWORD CFileHandle::Seek(LONG distance, DWORD method)
{
    if (m_fd < 0)
        return 0xFFFFFFFF;
    int whence = method == FILE_END ? SEEK_END : method == FILE_CURRENT ? SEEK_CUR : SEEK_SET;
    off_t pos = ::lseek(m_fd, distance, whence);
    return pos < 0 ? 0xFFFFFFFF : static_cast<DWORD>(pos);
}

BOOL CFileHandle::SetEnd()
{
    if (m_fd < 0)
        return FALSE;
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    return pos >= 0 && ::ftruncate(m_fd, pos) == 0;
}

BOOL CFileHandle::Flush()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

BOOL CFileHandle::GetTime(std::timespec* creation, std::timespec* lastAccess, std::timespec* lastWrite)
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return FALSE;
    if (creation)
        *creation = st.st_mtim;
    if (lastAccess)
        *lastAccess = st.st_atim;
    if (lastWrite)
        *lastWrite = st.st_mtim;
    return TRUE;
}

BOOL CFileHandle::SetTime(const std::timespec* /*creation*/, const std::timespec* lastAccess,
                          const std::timespec* lastWrite)
{
    if (m_fd < 0)
        return FALSE;
    std::timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (lastAccess)
        times[0] = *lastAccess;
    if (lastWrite)
        times[1] = *lastWrite;
    return ::futimens(m_fd, times) == 0;
}

BOOL CFileHandle::Close()
{
    if (m_fd < 0)
        return FALSE;
    int rc = ::close(m_fd);
    m_fd = -1;
    return rc == 0;
}
