/*
 * Checks the folder part of the settings path in order: it can be reached, it is a folder, it can
 * be written. The first check that fails gives the message.
 */
#include "ui/settings_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::optional<std::string> settings_folder_problem(const std::string& settings_path) {
    const std::size_t slash = settings_path.rfind('/');
    // A bare file name has no folder part to check, so it counts as no problem.
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = settings_path.substr(0, slash);
    char cwd[4096];
    // When getcwd fails, for instance on a path too long for the buffer, the message just leaves
    // this part out.
    const std::string in = ::getcwd(cwd, sizeof cwd) != nullptr ? std::string(" in ") + cwd : "";
    const std::string where = "\"" + folder + "\"" + in + " (for " + settings_path + ")";

    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return "the folder " + where + " is missing; create it and start Sysdeck again";
        }
        return "cannot reach the folder " + where + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return where + " is not a folder; make it a folder and start Sysdeck again";
    }
    // Creating a file in a folder takes search permission as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "the folder " + where + " may not be written (" + std::strerror(errno) +
               "); Sysdeck could not keep your changes";
    }
    return std::nullopt;
}
