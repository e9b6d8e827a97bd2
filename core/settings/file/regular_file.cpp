#include "core/settings/file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "core/common/entry_kind.h"

namespace sysdeck {

namespace {

// Why the entry that stat or fstat looked at (`looked` what the call gave) is not to be read.
std::optional<OpenFailure> refusal(int looked, const struct stat& info) {
    if (looked != 0) return NotOpened{errno};
    if (!S_ISREG(info.st_mode)) return NotARegularFile{entry_kind(info.st_mode)};
    return std::nullopt;
}

}  // namespace

Result<Descriptor, OpenFailure> open_regular_file(const char* path) {
    struct stat info {};
    if (auto refused = refusal(::stat(path, &info), info)) return *refused;
    // Something put in its place meanwhile is caught as well: O_NONBLOCK keeps a named
    // pipe from waiting for a writer (and changes nothing for a regular file), O_NOCTTY
    // keeps a terminal from becoming ours, and the descriptor's own kind is looked at again.
    Descriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return OpenFailure{NotOpened{errno}};
    if (auto refused = refusal(::fstat(file.get(), &info), info)) return *refused;
    return file;
}

}  // namespace sysdeck
