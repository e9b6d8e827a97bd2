#include "core/settings/file/final_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace sysdeck {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

Result<FinalTarget, int> final_target(const std::string& path) {
    FinalTarget target{path, false, false};
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return target;
            return errno;
        }
        target.exists = !S_ISLNK(info.st_mode);
        if (target.exists) return target;
        if (links == kMostLinks) return ELOOP;
        std::error_code error;
        const std::string text = std::filesystem::read_symlink(target.path, error);
        if (error) return error.value();
        // An absolute text replaces the whole path, a relative one the link's own name in
        // it (npos + 1 is 0: a bare name is replaced whole).
        const std::size_t kept = text.starts_with('/') ? 0 : target.path.rfind('/') + 1;
        target.path = target.path.substr(0, kept) + text;
        target.linked = true;
    }
}

}  // namespace sysdeck
