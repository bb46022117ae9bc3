/*
 * Reads and replaces whole files and serialises changes between processes. The functions take no
 * lock themselves: a caller that reads, changes and replaces a file must hold one CFileChangeLock
 * across all three steps, or another writer's change can be lost.
 */
#include "platform/registry/AtomicFile.h"

#include "platform/os/AtomicWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

CFileChangeLock::CFileChangeLock(const std::string& path)
{
    OsMakeFolderPath(std::filesystem::path(path).parent_path().string(), kOwnerOnlyFolder);
    // The lock sits on a companion file because a replacement renames a new file over path, and a
    // lock on the old file would not follow.
    m_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            // -1 marks that no lock is held.
            m_fd = -1;
            return;
        }
    }
}

CFileChangeLock::~CFileChangeLock()
{
    // Closing the descriptor releases the lock; the ".lock" file itself stays.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    content.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that does not exist counts as read, with empty content; other failures give false.
    if (fd < 0)
        return errno == ENOENT;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

void RemoveStaleReplacements(const std::string& path)
{
    // The sweep covers the whole folder, not only the leftovers of path.
    OsRemoveStaleTemporaries(std::filesystem::path(path).parent_path().string());
}

std::vector<std::string> SplitLines(const std::string& content)
{
    // A byte-order mark that an editor put in front is no part of the first line.
    const std::size_t first = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::vector<std::string> lines;
    for (std::size_t start = first; start < content.size();) {
        const std::size_t end = std::min(content.find_first_of("\r\n", start), content.size());
        lines.push_back(content.substr(start, end - start));
        // "\r\n" counts as one line end: "a\r\n\nb\n" gives "a", "" and "b", with no empty line
        // after the last end.
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool ReplaceFile(const std::string& path, const std::string& content)
{
    OsMakeFolderPath(std::filesystem::path(path).parent_path().string(), kOwnerOnlyFolder);
    return OsWriteWholeFile(path, content, "einstellungen") != FALSE;
}
