// Opening a file for reading that has to be a regular one, without ever blocking. What
// else may stand at a path is refused before it is opened: a named pipe would wait for a
// writer for ever, a socket cannot be opened at all, a device may act on being opened, and
// a folder holds no bytes. The entry is left exactly as it was.
#pragma once

#include <string_view>
#include <variant>

#include "core/common/descriptor.h"
#include "core/common/result.h"

namespace sysdeck {

// A stat or open that failed, with its errno.
struct NotOpened {
    int error;
};
// An entry that is there but is not a regular file, by what it is as a user would name
// it: "a folder", "a named pipe (FIFO)", "a socket", "a character device", ...
struct NotARegularFile {
    std::string_view kind;
};
using OpenFailure = std::variant<NotOpened, NotARegularFile>;

// A read-only, close-on-exec descriptor of the regular file at `path` (links followed),
// or why there is none.
Result<Descriptor, OpenFailure> open_regular_file(const char* path);

}  // namespace sysdeck
