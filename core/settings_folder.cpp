#include "core/settings_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/console_output.h"
#include "core/launching.h"

namespace sysdeck {

std::optional<std::string> settings_folder_problem(const std::string& folder,
                                                   std::string_view retry) {
    std::string named = quoted_for_message(folder);
    if (folder.rfind('/', 0) != 0) {  // a relative folder
        const std::string working = current_working_directory();
        if (!working.empty()) named += " in " + quoted_for_message(working);
    }

    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            return "the folder " + named + " does not exist; create it and " + std::string(retry);
        }
        if (error != ENOTDIR)
            return "cannot reach the folder " + named + ": " + std::strerror(error);
    } else if (S_ISDIR(status.st_mode)) {
        if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
        return "the folder " + named + " may not be written (" + std::strerror(errno) +
               "); Sysdeck could not keep your changes";
    }
    return named + " is not a folder; make it a folder and " + std::string(retry);
}

}  // namespace sysdeck
