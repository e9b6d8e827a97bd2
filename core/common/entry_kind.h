// What stands at a path when it is not a regular file, as a user would name it.
#pragma once

#include <sys/stat.h>

#include <string_view>

namespace sysdeck {

inline std::string_view entry_kind(mode_t mode) {
    if (S_ISREG(mode)) return "a regular file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "an entry of an unknown kind";
}

}  // namespace sysdeck
