/*
 * Lets a second start of a program ask the running one to show its window, and passes a one-time
 * mark between programs as a file. On the listening side Listen binds a local socket and starts a
 * thread, where Serve takes one connection at a time and Answer checks the peer, reads the request
 * and sends back the callback's result. RequestActivation is the asking side and uses the same
 * address, credential and line helpers. Stop ends the thread through a pipe before it closes the
 * descriptors that thread uses.
 */
#include "platform/os/InstanceChannel.h"

#include "platform/os/NamedObject.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char kRequest[] = "activate\n";
constexpr DWORD kListenerReadMs = 1000;

// A socket address for the path. A path longer than the address holds is
// reached through the folder's descriptor (held open in folderFd).
bool SocketAddress(const std::string& path, sockaddr_un& address, int& folderFd)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::string target = path;
    if (target.size() >= sizeof address.sun_path) {
        const std::size_t slash = path.rfind('/');
        folderFd = ::open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0)
            return false;
        // With descriptor 5 and a path ending in /x the address becomes /proc/self/fd/5/x, short
        // however deep the folder lies. It resolves only while the descriptor is open, so callers
        // close folderFd after bind or connect.
        target = "/proc/self/fd/" + std::to_string(folderFd) + path.substr(slash);
        if (target.size() >= sizeof address.sun_path)
            return false;
    }
    // The address was zeroed and target is shorter than sun_path, so a terminating zero follows
    // the copied bytes.
    std::memcpy(address.sun_path, target.c_str(), target.size());
    return true;
}

// The peer of a connected local socket runs as this user.
bool PeerIsThisUser(int fd)
{
    // The kernel fills in these credentials, not the peer. A failed query counts as another user.
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// Reads up to size bytes until a newline, the peer's end or the time-out.
std::string ReadLine(int fd, DWORD timeoutMs, std::size_t size)
{
    std::string line;
    // One deadline covers the whole line, so a peer that sends byte by byte cannot stretch the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (line.size() < size && line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buf[64];
        // The cap keeps the line within size, but bytes after the newline can be in it; callers
        // compare the whole text.
        const ssize_t n = ::recv(fd, buf, std::min(sizeof buf, size - line.size()), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        line.append(buf, static_cast<std::size_t>(n));
    }
    return line;
}

bool SendAll(int fd, const std::string& text)
{
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
    // process. A partial send counts as failure.
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

}  // namespace

struct CActivationListener::Impl {
    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    std::string path;
    std::function<BOOL()> onRequest;
    std::thread thread;

    void Serve();
    void Answer(int fd);
};

void CActivationListener::Impl::Serve()
{
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The stop pipe is looked at first, so a connection that is still waiting is not served
        // once Stop has written.
        if (fds[1].revents)
            return;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        Answer(fd);
        ::close(fd);
    }
}

void CActivationListener::Impl::Answer(int fd)
{
    // Another user's process learns nothing and changes nothing here.
    if (!PeerIsThisUser(fd))
        return;
    // sizeof counts the terminating zero, so up to 10 bytes are read for a request of 9. A request
    // with an extra byte directly behind it therefore fails the comparison.
    if (ReadLine(fd, kListenerReadMs, sizeof kRequest) != kRequest)
        return;
    SendAll(fd, onRequest() ? "1\n" : "0\n");
}

CActivationListener::CActivationListener() : m(std::make_unique<Impl>()) {}

CActivationListener::~CActivationListener()
{
    Stop();
}

BOOL CActivationListener::Listen(const std::string& name, std::function<BOOL()> onRequest)
{
    Stop();
    m->path = GetNamedObjectPath(name, "channel");
    m->onRequest = std::move(onRequest);
    sockaddr_un address{};
    int folderFd = -1;
    bool ok = SocketAddress(m->path, address, folderFd);
    if (ok) {
        // A socket left by an instance that ended without cleaning up; the
        // caller holds the single-instance marker, so no live one is there.
        ::unlink(address.sun_path);
        m->listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ok = m->listenFd >= 0 && ::bind(m->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(m->listenFd, 4) == 0 && ::pipe2(m->stopPipe, O_CLOEXEC) == 0;
    }
    if (folderFd >= 0)
        ::close(folderFd);
    if (!ok) {
        // Stop also clears up a half-made listener: no thread runs yet, and descriptors still at
        // -1 are skipped.
        Stop();
        return FALSE;
    }
    // The plain pointer stays valid because the destructor joins the thread through Stop before
    // Impl is freed.
    Impl* impl = m.get();
    m->thread = std::thread([impl] { impl->Serve(); });
    return TRUE;
}

void CActivationListener::Stop()
{
    // Stop must not be called from onRequest, which runs on the very thread joined here.
    if (m->thread.joinable()) {
        const char stop = 1;
        (void)!::write(m->stopPipe[1], &stop, 1);
        m->thread.join();
    }
    for (int* fd : {&m->listenFd, &m->stopPipe[0], &m->stopPipe[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (!m->path.empty()) {
        ::unlink(m->path.c_str());
        m->path.clear();
    }
}

BOOL RequestActivation(const std::string& name, DWORD timeoutMs)
{
    sockaddr_un address{};
    int folderFd = -1;
    const bool addressed = SocketAddress(GetNamedObjectPath(name, "channel"), address, folderFd);
    const int fd = addressed ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    BOOL activated = FALSE;
    // The listener's user is checked before anything is sent, so the request goes only to a
    // process of this user.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && PeerIsThisUser(fd) &&
        SendAll(fd, kRequest))
        activated = ReadLine(fd, timeoutMs, 2) == "1\n";
    if (fd >= 0)
        ::close(fd);
    if (folderFd >= 0)
        ::close(folderFd);
    return activated;
}

BOOL LeaveHandOverNote(const std::string& name)
{
    const std::string path = GetNamedObjectPath(name, "note");
    ::unlink(path.c_str());
    // O_EXCL makes the open fail if something has taken the path again since the unlink, so the
    // note is a new file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return FALSE;
    ::close(fd);
    return TRUE;
}

BOOL TakeHandOverNote(const std::string& name, int maxAgeSeconds)
{
    const std::string path = GetNamedObjectPath(name, "note");
    // O_NONBLOCK keeps the open from hanging when a FIFO lies at the path; the S_ISREG test then
    // rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    // 022 are the write bits of group and others: mode 0644 passes, 0664 leaves 020 and fails.
    const bool valid = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                       (st.st_mode & 022) == 0;
    if (fd >= 0)
        ::close(fd);
    // Used up whatever it was.
    ::unlink(path.c_str());
    if (!valid)
        return FALSE;
    // With maxAgeSeconds 30 a note 30 seconds old counts and one of 31 does not. A modification
    // time up to two seconds ahead of the clock is accepted too.
    const std::time_t age = std::time(nullptr) - st.st_mtim.tv_sec;
    return age >= -2 && age <= maxAgeSeconds;
}
