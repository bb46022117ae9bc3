#include "platform/os/TemporaryFile.h"

#include "platform/os/FileSystem.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Beside the name of a temporary file, the database engine keeps these.
const char* const kCompanions[] = {"-journal", "-wal", "-shm"};
constexpr std::size_t kRandomLength = 6;
// A list of renames while it is written, and once it holds.
const char* const kDraftPurpose = "liste";
const char* const kRenamePurpose = "umbenennen";
// A rename list longer than this is none of ours.
constexpr std::size_t kLongestRenameList = 64 * 1024;

// How a process of this computer stands, read from /proc/<pid>/stat.
enum class ProcessState { Runs, Ended, Unknown };

// The start of a process in clock ticks since boot (field 22); a zombie has
// ended. Unknown where the file cannot be read at all.
ProcessState ReadProcessStart(const std::string& pid, unsigned long long& start)
{
    char buffer[1024] = {};
    const std::string path = "/proc/" + pid + "/stat";
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        // Without /proc itself nothing can be told from a missing entry.
        const bool gone = errno == ENOENT || errno == ESRCH;
        return gone && ::access("/proc/self/stat", R_OK) == 0 ? ProcessState::Ended : ProcessState::Unknown;
    }
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    // The name in parentheses may hold anything; the fields follow the last ')'.
    const char* p = std::strrchr(buffer, ')');
    if (!p)
        return ProcessState::Unknown;
    char state = 0;
    for (int field = 3; field <= 22; ++field) {
        while (*p == ' ' || *p == ')')
            ++p;
        if (!*p)
            return ProcessState::Unknown;
        if (field == 3)
            state = *p;
        if (field == 22) {
            if (state == 'Z' || state == 'X')
                return ProcessState::Ended;
            return std::sscanf(p, "%llu", &start) == 1 ? ProcessState::Runs : ProcessState::Unknown;
        }
        while (*p && *p != ' ')
            ++p;
    }
    return ProcessState::Unknown;
}

// The process that wrote a temporary file still runs: the same id started at
// the same time. Without a readable /proc only the id can tell.
bool ProcessRuns(const std::string& pid, const std::string& start)
{
    unsigned long long now = 0;
    switch (ReadProcessStart(pid, now)) {
    case ProcessState::Runs:
        return std::to_string(now) == start;
    case ProcessState::Ended:
        return false;
    case ProcessState::Unknown:
        break;
    }
    return ::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno == EPERM;
}

// The computer's name as it may stand in a file name.
std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return "localhost";
    std::string host;
    for (const char* c = name; *c; ++c)
        host += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '-' || *c == '.') ? *c : '_';
    return host.empty() ? "localhost" : host;
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool AllAlphaNumeric(const std::string& text)
{
    for (unsigned char c : text)
        if (!std::isalnum(c))
            return false;
    return !text.empty();
}

bool IsLowerWord(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

struct TemporaryOwner {
    std::string pid;
    std::string start;
    std::string host;
    std::string purpose;

    bool SameProcess(const TemporaryOwner& other) const
    {
        return pid == other.pid && start == other.start && host == other.host;
    }
};

// ".<name>.<purpose>-<pid>.<start>@<host>-<random>", read from the right,
// since the name may hold every character.
bool ParseTemporary(const std::string& name, TemporaryOwner& owner)
{
    if (name.size() < 2 || name[0] != '.')
        return false;
    const std::size_t randomDash = name.rfind('-');
    if (randomDash == std::string::npos || name.size() - randomDash - 1 != kRandomLength ||
        !AllAlphaNumeric(name.substr(randomDash + 1)))
        return false;
    const std::size_t at = name.rfind('@', randomDash);
    if (at == std::string::npos || at + 1 == randomDash)
        return false;
    owner.host = name.substr(at + 1, randomDash - at - 1);
    const std::size_t ownerDash = name.rfind('-', at);
    if (ownerDash == std::string::npos)
        return false;
    const std::string process = name.substr(ownerDash + 1, at - ownerDash - 1);
    const std::size_t dot = process.find('.');
    if (dot == std::string::npos)
        return false;
    owner.pid = process.substr(0, dot);
    owner.start = process.substr(dot + 1);
    if (!AllDigits(owner.pid) || !AllDigits(owner.start) || owner.pid.size() > 9 || owner.start.size() > 20)
        return false;
    const std::size_t purposeDot = name.rfind('.', ownerDash);
    if (purposeDot == std::string::npos || purposeDot <= 1)
        return false;
    owner.purpose = name.substr(purposeDot + 1, ownerDash - purposeDot - 1);
    return IsLowerWord(owner.purpose);
}

std::string NamePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\t') == std::string::npos && name.find('\n') == std::string::npos;
}

bool WriteWhole(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Carries out the rename list at path, left by a process that ended: each
// of its temporaries that is still there takes its final name. Only a list
// of our own, naming temporaries of the process that wrote it, in its folder.
void FinishRenameList(const std::string& folder, const std::string& path, const TemporaryOwner& writer)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
        static_cast<std::size_t>(st.st_size) > kLongestRenameList)
        return;
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() <= kLongestRenameList)
            text.append(buffer, n);
        std::fclose(f);
    }
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            break;  // a list without its last line end is not complete
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const std::string from = line.substr(0, tab);
        const std::string to = line.substr(tab + 1);
        TemporaryOwner owner;
        if (!PlainName(from) || !PlainName(to) || !ParseTemporary(from, owner) || !owner.SameProcess(writer))
            continue;
        const std::string source = folder + "/" + from;
        struct stat moved {};
        if (::lstat(source.c_str(), &moved) == 0 && S_ISREG(moved.st_mode))
            ::rename(source.c_str(), (folder + "/" + to).c_str());
    }
    OsSyncFolder(folder);
}

std::string RandomCharacters()
{
    static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[kRandomLength];
    OsRandomBytes(bytes, sizeof bytes);
    std::string text;
    for (unsigned char b : bytes)
        text += kAlphabet[b % (sizeof kAlphabet - 1)];
    return text;
}

}  // namespace

std::string OsTemporaryName(const std::string& path, const std::string& purpose)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string pid = std::to_string(::getpid());
    unsigned long long start = 0;
    ReadProcessStart(pid, start);
    return folder + "." + name + "." + purpose + "-" + pid + "." + std::to_string(start) + "@" + HostName() + "-" +
           RandomCharacters();
}

int OsCreateTemporary(const std::string& path, const std::string& purpose, std::string& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = OsTemporaryName(path, purpose);
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool OsIsStaleTemporary(const std::string& name)
{
    std::string base = name;
    for (const char* companion : kCompanions) {
        const std::size_t length = std::strlen(companion);
        if (base.size() > length && base.compare(base.size() - length, length, companion) == 0) {
            base.resize(base.size() - length);
            break;
        }
    }
    TemporaryOwner owner;
    return ParseTemporary(base, owner) && owner.host == HostName() && !ProcessRuns(owner.pid, owner.start);
}

std::vector<std::string> OsRemoveStaleTemporaries(const std::string& folder)
{
    const std::string where = folder.empty() ? "." : folder;
    std::vector<std::string> removed;
    COsFolderReader reader;
    if (!reader.Open(where))
        return removed;
    std::vector<std::string> stale;
    while (const char* name = reader.Next())
        if (name[0] == '.' && OsIsStaleTemporary(name))
            stale.push_back(where + "/" + name);
    reader.Close();
    // A set that was being renamed goes on to its new names first.
    for (const std::string& path : stale) {
        TemporaryOwner writer;
        if (ParseTemporary(NamePart(path), writer) && writer.purpose == kRenamePurpose)
            FinishRenameList(where, path, writer);
    }
    for (const std::string& path : stale) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            removed.push_back(NamePart(path));
    }
    return removed;
}

std::size_t OsRenameTogether(const std::vector<OsRenamePair>& moves)
{
    auto renameFrom = [&moves](std::size_t first) {
        for (std::size_t i = first; i < moves.size(); ++i)
            if (!OsRename(moves[i].from, moves[i].to))
                return i;
        return moves.size();
    };
    if (moves.size() < 2)
        return renameFrom(0);
    const std::string folder = FolderPart(moves.front().to);
    std::string list;
    for (const OsRenamePair& move : moves) {
        // Files of several folders cannot be listed as one step: one by one.
        if (FolderPart(move.from) != folder || FolderPart(move.to) != folder || !PlainName(NamePart(move.from)) ||
            !PlainName(NamePart(move.to)))
            return renameFrom(0);
        list += NamePart(move.from) + "\t" + NamePart(move.to) + "\n";
    }
    // The list is complete and on disk before it takes the name that makes
    // it count, and that name is on disk before the first rename.
    std::string draft;
    const int fd = OsCreateTemporary(moves.front().to, kDraftPurpose, draft);
    if (fd < 0)
        return 0;
    const bool written = WriteWhole(fd, list) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    const std::string record = OsTemporaryName(moves.front().to, kRenamePurpose);
    if (!written || ::rename(draft.c_str(), record.c_str()) != 0) {
        const int failure = written ? errno : savedErrno;
        ::unlink(draft.c_str());
        errno = failure;
        return 0;
    }
    OsSyncFolder(folder);
    const std::size_t done = renameFrom(0);
    const int failure = errno;
    OsSyncFolder(folder);
    ::unlink(record.c_str());
    errno = failure;
    return done;
}
