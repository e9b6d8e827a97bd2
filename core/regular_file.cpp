#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sysdeck {

std::string_view entry_kind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "an entry of an unknown kind";
}

Result<int, OpenFailure> open_regular_file(const char* path) {
    struct stat before {};
    if (::stat(path, &before) != 0) return OpenFailure{NotOpened{errno}};
    if (!S_ISREG(before.st_mode)) return OpenFailure{NotARegularFile{entry_kind(before.st_mode)}};

    // Something put in its place meanwhile is caught as well: O_NONBLOCK keeps a named
    // pipe from waiting for a writer (and changes nothing for a regular file), O_NOCTTY
    // keeps a terminal from becoming ours, and the descriptor's own kind is checked again.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return OpenFailure{NotOpened{errno}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return OpenFailure{NotOpened{error}};
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return OpenFailure{NotARegularFile{entry_kind(opened.st_mode)}};
    }
    return fd;
}

}  // namespace sysdeck
