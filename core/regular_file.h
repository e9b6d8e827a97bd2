// Opening a file for reading that has to be a regular one, without ever blocking. What
// else may stand at a path is refused before it is opened: a named pipe would wait for a
// writer for ever, a socket cannot be opened at all, a device may act on being opened, and
// a folder holds no bytes. The entry is left exactly as it was.
#pragma once

#include <sys/types.h>

#include <string_view>

#include "core/result.h"

namespace sysdeck {

// What an entry of mode `mode` is, as a user would name it: "a folder", "a named pipe
// (FIFO)", "a socket", "a character device", "a block device", ...
std::string_view entry_kind(mode_t mode);

struct OpenFailure {
    int error;              // the errno of a failed stat or open, or 0 when...
    std::string_view kind;  // ...the entry is there but not a regular file: its entry_kind
};

// A read-only, close-on-exec descriptor of the regular file at `path` (links followed),
// or why there is none.
Result<int, OpenFailure> open_regular_file(const char* path);

}  // namespace sysdeck
