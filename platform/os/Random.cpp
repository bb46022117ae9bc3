/*
 * Fills a buffer from getrandom, with /dev/urandom as the fallback; both loop until the whole
 * length is there, and after a false result the buffer may be partly filled.
 */
#include "platform/os/Random.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

// The device file, for kernels without the system call.
bool ReadUrandom(unsigned char* out, std::size_t length)
{
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    while (length > 0) {
        ssize_t n = ::read(fd, out, length);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file counts as a failure too, or the loop would never end.
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        out += n;
        length -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

}  // namespace

bool GetRandomBytes(void* buffer, std::size_t length)
{
    auto* out = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        ssize_t n = ::getrandom(out, length, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // The device file fills just the rest, as out and length have already moved past the bytes
        // received.
        if (n < 0)
            return errno == ENOSYS && ReadUrandom(out, length);
        out += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}
