#include "core/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sysdeck {

Result<std::string, int> read_all(int fd) {
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // One byte more than a regular file holds, so that the read that finds its end needs
    // no room of its own; a file that grows meanwhile is read on to its new end.
    const std::size_t expected = regular ? static_cast<std::size_t>(info.st_size) : 0;
    std::string bytes;
    bytes.resize(expected + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + (std::size_t{1} << 16));
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace sysdeck
