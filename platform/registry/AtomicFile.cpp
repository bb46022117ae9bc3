#include "platform/registry/AtomicFile.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Spawn.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

CFileChangeLock::CFileChangeLock(const std::string& path)
{
    OsMakeFolderPath(std::filesystem::path(path).parent_path().string(), kOwnerOnlyFolder);
    m_fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    while (::flock(m_fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
    }
}

CFileChangeLock::~CFileChangeLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadWholeFile(const std::string& path, std::string& content)
{
    content.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

namespace {

// The files "<name>.new.<pid>" beside the file whose process has ended, or
// whose number is this process's own (reused after a writer died; this
// process writes only under the change lock, so none of its writes is under
// way).
std::vector<std::filesystem::path> FindStaleReplacements(const std::string& path)
{
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".new.";
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string digits = name.substr(std::min(prefix.size(), name.size()));
        if (name.compare(0, prefix.size(), prefix) != 0 || digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid() || !ProcessExists(pid))
            stale.push_back(it->path());
    }
    return stale;
}

// Makes a rename within the folder durable.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool HasStaleReplacements(const std::string& path)
{
    return !FindStaleReplacements(path).empty();
}

void RemoveStaleReplacements(const std::string& path)
{
    std::error_code ec;
    for (const std::filesystem::path& stale : FindStaleReplacements(path))
        std::filesystem::remove(stale, ec);
}

std::vector<std::string> SplitLines(const std::string& content)
{
    // A byte-order mark that an editor put in front is no part of the first line.
    const std::size_t first = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::vector<std::string> lines;
    for (std::size_t start = first; start < content.size();) {
        const std::size_t end = std::min(content.find_first_of("\r\n", start), content.size());
        lines.push_back(content.substr(start, end - start));
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

bool ReplaceFile(const std::string& path, const std::string& content)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    OsMakeFolderPath(folder, kOwnerOnlyFolder);
    RemoveStaleReplacements(path);
    std::string temp = path + ".new." + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}
