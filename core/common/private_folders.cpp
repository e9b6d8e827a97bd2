#include "core/common/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/common/message_quoting.h"

namespace sysdeck {

std::string why_not_made(int error) {
    return error == EEXIST ? "something that is not a folder is there" : std::strerror(error);
}

std::string describe(const MakeFolderFailure& failure) {
    return "cannot make the folder " + quoted_for_message(failure.path) + ": " +
           why_not_made(failure.error);
}

Result<Done, MakeFolderFailure> make_one_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return Done{};
    const int error = errno;
    struct stat status {};
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return Done{};
    return MakeFolderFailure{path, error};
}

Result<Done, MakeFolderFailure> make_private_folders(const std::string& folder) {
    // Each parent in turn, from the root down, so that only missing ones are made.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (folder[slash - 1] == '/') continue;
        auto made = make_one_folder(folder.substr(0, slash));
        if (!made) return made;
    }
    return make_one_folder(folder);
}

}  // namespace sysdeck
