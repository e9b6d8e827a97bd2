// What stands at a path when it is not a regular file, as a user would name it.
#pragma once

#include <sys/stat.h>

#include <string_view>

#include "core/common/wording.h"

namespace sysdeck {

// Marked for translation: a failure's wording gives the kind to the window as words of
// their own, so the texts given back are those literals, ending in a NUL.
inline std::string_view entry_kind(mode_t mode) {
    if (S_ISREG(mode)) return SYSDECK_WORDS("Failures", "a regular file").text;
    if (S_ISDIR(mode)) return SYSDECK_WORDS("Failures", "a folder").text;
    if (S_ISLNK(mode)) return SYSDECK_WORDS("Failures", "a symbolic link").text;
    if (S_ISFIFO(mode)) return SYSDECK_WORDS("Failures", "a named pipe (FIFO)").text;
    if (S_ISSOCK(mode)) return SYSDECK_WORDS("Failures", "a socket").text;
    if (S_ISCHR(mode)) return SYSDECK_WORDS("Failures", "a character device").text;
    if (S_ISBLK(mode)) return SYSDECK_WORDS("Failures", "a block device").text;
    return SYSDECK_WORDS("Failures", "an entry of an unknown kind").text;
}

}  // namespace sysdeck
