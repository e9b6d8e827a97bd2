/*
 * Works out where the per-user folder belongs and makes folders on disk. The path functions only
 * compute text from the values passed in and touch no file, so a caller gets the path first and
 * then hands it to a making function. Making goes one folder at a time and stops at the first
 * failure, which carries the path and errno that the message is built from.
 */
#include "core/user_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/message_quoting.h"

namespace sysdeck {

namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Keeps a lone "/", so the root never becomes an empty path.
std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Makes `path` unless a folder is there already.
Result<Done, MakeFolderFailure> make_one_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return Done{};
    // Saved at once, because the stat below may overwrite errno.
    const int error = errno;
    struct stat status {};
    // stat follows symbolic links, so a link to a folder counts as a folder.
    if (error == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return Done{};
    return MakeFolderFailure{path, error};
}

}  // namespace

std::string why_not_made(int error) {
    return error == EEXIST ? "something that is not a folder is there" : std::strerror(error);
}

std::string describe(const MakeFolderFailure& failure) {
    return "cannot make the folder " + quoted_for_message(failure.path) + ": " +
           why_not_made(failure.error);
}

std::optional<std::string> user_folder_path(const char* xdg_data_home, const char* home,
                                            const std::string& account_home) {
    return xdg_sysdeck_folder(xdg_data_home, home, account_home, ".local/share");
}

std::optional<std::string> xdg_sysdeck_folder(const char* xdg_base, const char* home,
                                              const std::string& account_home,
                                              const std::string& home_default) {
    if (is_absolute(xdg_base)) return without_trailing_slashes(xdg_base) + "/sysdeck";
    std::string base;
    if (is_absolute(home)) {
        base = home;
    } else if (is_absolute(account_home.c_str())) {
        base = account_home;
    } else {
        return std::nullopt;
    }
    base = without_trailing_slashes(base);
    // With home "/" the result is "/.local/share/sysdeck", not "//.local/share/sysdeck".
    if (base == "/") base.clear();
    return base + "/" + home_default + "/sysdeck";
}

Result<Done, MakeFolderFailure> make_user_folder(const std::string& folder) {
    auto made = make_private_folders(folder);
    if (!made) return made;
    return make_one_folder(folder + "/settings");
}

Result<Done, MakeFolderFailure> make_private_folders(const std::string& folder) {
    // Each parent in turn, from the root down, so that only missing ones are made.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        // A repeated slash ends no new parent: "/a//b" makes "/a" once, then "/a//b" after the
        // loop.
        if (folder[slash - 1] == '/') continue;
        auto made = make_one_folder(folder.substr(0, slash));
        if (!made) return made;
    }
    return make_one_folder(folder);
}

}  // namespace sysdeck
