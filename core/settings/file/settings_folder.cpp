#include "core/settings/file/settings_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/common/message_quoting.h"
#include "core/common/places.h"
#include "core/settings/file/path_parts.h"

namespace sysdeck {

std::optional<FolderProblem> settings_folder_problem(const std::string& folder) {
    using enum FolderProblemKind;
    FolderProblemKind kind = not_a_folder;
    int error = 0;
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        error = errno;
        kind = error == ENOENT ? missing : error == ENOTDIR ? not_a_folder : unreachable;
    } else if (S_ISDIR(status.st_mode)) {
        if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
        kind = not_writable;
        error = errno;
    }
    std::string working_folder = folder.starts_with('/') ? "" : current_working_directory();
    return FolderProblem{kind, folder, std::move(working_folder), error};
}

std::string describe(const FolderProblem& problem, std::string_view state, std::string_view retry) {
    const std::string named = quoted_for_message(path_from(problem.working_folder, problem.folder));
    const std::string then = "; " + std::string(state);
    const std::string again(retry);
    const std::string why = std::string(": ") + std::strerror(problem.error);
    switch (problem.kind) {
        case FolderProblemKind::missing:
            return "the folder " + named + " does not exist" + then + "; create it and " + again;
        case FolderProblemKind::unreachable:
            return "the folder " + named + " cannot be looked into" + then + why;
        case FolderProblemKind::not_writable:
            return "the folder " + named +
                   " may not be written, so Sysdeck could not keep your changes" + then + why;
        case FolderProblemKind::not_a_folder:
            break;
    }
    return named + " is not a folder" + then + "; make it a folder and " + again;
}

}  // namespace sysdeck
