// Listing a folder: every name in one pass over the directory, in the order the
// directory yields them, without asking anything about the entries themselves. The
// names are collected whole before the caller sees any, so a read that fails half-way
// gives a failure and no partial list.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/common/message_quoting.h"
#include "core/common/system_reason.h"
#include "core/files/file_list.h"

namespace sysdeck {

ListingFailure failure_for(const std::string& folder, int error) {
    ListingFailureKind kind = ListingFailureKind::not_readable;
    if (error == ENOENT) kind = ListingFailureKind::missing;
    if (error == ENOTDIR) kind = ListingFailureKind::not_a_folder;
    return ListingFailure{kind, folder, system_reason(error)};
}

ListingFailure nul_byte_failure(const std::string& folder) {
    return ListingFailure{ListingFailureKind::invalid_path, folder, "it holds a NUL byte"};
}

namespace {

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

const char* kind_text(ListingFailureKind kind) {
    switch (kind) {
        case ListingFailureKind::missing:
            return "missing";
        case ListingFailureKind::not_a_folder:
            return "not a folder";
        case ListingFailureKind::not_readable:
            return "not readable";
        case ListingFailureKind::invalid_path:
            return "not a valid path";
    }
    return "not readable";
}

}  // namespace

std::string describe(const ListingFailure& failure) {
    return "cannot list folder " + quoted_for_message(failure.folder) + ": " +
           kind_text(failure.kind) + " (" + failure.reason + ")";
}

namespace {

// The one pass over `folder`, keeping the names for which `keep` says yes.
template <typename Keep>
Result<NameList, ListingFailure> read_names(const std::string& folder, Keep keep) {
    if (folder.find('\0') != std::string::npos) return nul_byte_failure(folder);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure_for(folder, errno);
    DIR* directory = fdopendir(fd);
    if (directory == nullptr) {
        const int error = errno;
        close(fd);
        return failure_for(folder, error);
    }

    NameList names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(directory);
        if (entry == nullptr) break;
        if (is_dot_or_dot_dot(entry->d_name)) continue;
        std::string_view name(entry->d_name);
        if (keep(name)) names.add(name);
    }
    int read_error = errno;
    closedir(directory);
    if (read_error != 0) return failure_for(folder, read_error);
    return names;
}

}  // namespace

Result<NameList, ListingFailure> list_folder(const std::string& folder) {
    return read_names(folder, [](std::string_view) { return true; });
}

Result<NameList, ListingFailure> list_matching_entries(const std::string& folder,
                                                       std::string_view extensions) {
    if (extensions.empty()) return list_folder(folder);
    const std::vector<std::string_view> pieces = extension_pieces(extensions);
    return read_names(folder,
                      [&pieces](std::string_view name) { return matches_extension(name, pieces); });
}

}  // namespace sysdeck
