/*
 * Keeps one file descriptor in m_fd, where a negative value means closed, and every operation
 * tests for that before touching the system. Open and Attach first close what is held, so one
 * object can serve several files in turn. Reads, writes, Seek and SetEnd share the descriptor's
 * file position, so the order of these calls matters.
 */
#include "util/FileHandle.h"

#include "platform/os/FileSystem.h"

#include <cstdio>

BOOL CFileHandle::Open(const std::string& path, DWORD access, DWORD /*shareMode*/, DWORD creation, DWORD flags)
{
    Close();
    unsigned mode = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? OS_OPEN_READWRITE : OS_OPEN_WRITE)
                                             : OS_OPEN_READ;
    // OPEN_EXISTING reaches the default and adds no flag, so nothing is created or cut.
    switch (creation) {
    case CREATE_NEW:
        mode |= OS_OPEN_CREATE | OS_OPEN_EXCLUSIVE;
        break;
    case CREATE_ALWAYS:
        mode |= OS_OPEN_CREATE | OS_OPEN_TRUNCATE;
        break;
    case OPEN_ALWAYS:
        mode |= OS_OPEN_CREATE;
        break;
    case TRUNCATE_EXISTING:
        mode |= OS_OPEN_TRUNCATE;
        break;
    default:
        break;
    }
    if (flags & FILE_FLAG_WRITE_THROUGH)
        mode |= OS_OPEN_DSYNC;
    m_fd = OsOpen(path, mode, 0666);
    return m_fd >= 0;
}

// Takes ownership: Close or the destructor will close fd. It must not be the descriptor already
// held, which has just been closed by then.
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
    // The system may take fewer bytes than offered, so the rest is offered again. A result of 0
    // counts as failure, which also keeps the loop from spinning; part of the data may be written
    // by then.
    while (done < count) {
        std::int64_t n = OsWrite(m_fd, p + done, count - done);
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

// Reaching the end of the file is no error: asking for 100 bytes with 40 left gives TRUE and a
// text of 40. A read error gives FALSE but keeps the bytes that arrived before it.
BOOL CFileHandle::ReadString(std::string& text, DWORD count)
{
    if (m_fd < 0)
        return FALSE;
    text.resize(count);
    std::size_t done = 0;
    while (done < count) {
        std::int64_t n = OsRead(m_fd, text.data() + done, count - done);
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
    OsFileStatus st;
    if (m_fd < 0 || !OsStatus(m_fd, st))
        return FALSE;
    size = static_cast<ULONGLONG>(st.nSize);
    return TRUE;
}

DWORD CFileHandle::Seek(LONG distance, DWORD method)
{
    if (m_fd < 0)
        return 0xFFFFFFFF;
    int whence = method == FILE_END ? SEEK_END : method == FILE_CURRENT ? SEEK_CUR : SEEK_SET;
    std::int64_t pos = OsSeek(m_fd, distance, whence);
    return pos < 0 ? 0xFFFFFFFF : static_cast<DWORD>(pos);
}

// Makes the current position the end of the file, so callers Seek to the wanted length first.
BOOL CFileHandle::SetEnd()
{
    if (m_fd < 0)
        return FALSE;
    std::int64_t pos = OsSeek(m_fd, 0, SEEK_CUR);
    return pos >= 0 && OsTruncate(m_fd, pos);
}

BOOL CFileHandle::Flush()
{
    return m_fd >= 0 && OsSync(m_fd);
}

BOOL CFileHandle::GetTime(std::timespec* creation, std::timespec* lastAccess, std::timespec* lastWrite)
{
    OsFileStatus st;
    if (m_fd < 0 || !OsStatus(m_fd, st))
        return FALSE;
    if (creation)
        *creation = st.modified;
    if (lastAccess)
        *lastAccess = st.accessed;
    if (lastWrite)
        *lastWrite = st.modified;
    return TRUE;
}

BOOL CFileHandle::SetTime(const std::timespec* /*creation*/, const std::timespec* lastAccess,
                          const std::timespec* lastWrite)
{
    if (m_fd < 0)
        return FALSE;
    return OsSetTimes(m_fd, lastAccess, lastWrite);
}

BOOL CFileHandle::Close()
{
    if (m_fd < 0)
        return FALSE;
    int rc = OsClose(m_fd);
    // Forgotten even when closing failed, because the number may soon belong to another file and
    // must not be closed twice.
    m_fd = -1;
    return rc == 0;
}
