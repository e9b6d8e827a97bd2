/*
 * Finds out whether a folder can take the settings file, and words the reason when it cannot. The
 * check returns a kind, an errno and the working folder as plain data, and describe turns them
 * into a phrase later without looking at the disk again. The answer holds only for the moment of
 * the check, so opening or writing there can still fail.
 */
#include "core/settings_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/launching.h"
#include "core/message_quoting.h"
#include "core/path_parts.h"

namespace sysdeck {

std::optional<FolderProblem> settings_folder_problem(const std::string& folder) {
    FolderProblem problem{FolderProblemKind::missing, folder, {}, 0};
    // rfind from position 0 tests for a leading slash only. A relative folder is recorded with the
    // working folder, so the message can say where it was looked for.
    if (folder.rfind('/', 0) != 0) problem.working_folder = current_working_directory();

    struct stat status {};
    // stat follows links: a link to a folder passes, and a dangling one counts as missing.
    if (::stat(folder.c_str(), &status) != 0) {
        problem.error = errno;
        if (problem.error == ENOENT) return problem;
        // ENOTDIR means that a part before the last is no folder, as in "a/b" where "a" is a file.
        problem.kind = problem.error == ENOTDIR ? FolderProblemKind::not_a_folder
                                                : FolderProblemKind::unreachable;
        return problem;
    }
    if (!S_ISDIR(status.st_mode)) {
        problem.kind = FolderProblemKind::not_a_folder;
        return problem;
    }
    // Making and renaming entries in a folder needs both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    problem.kind = FolderProblemKind::not_writable;
    problem.error = errno;
    return problem;
}

std::string describe(const FolderProblem& problem, std::string_view state,
                     std::string_view retry) {
    const std::string named = quoted_for_message(path_from(problem.working_folder, problem.folder));
    const std::string then = "; " + std::string(state);
    switch (problem.kind) {
        case FolderProblemKind::missing:
            return "the folder " + named + " does not exist" + then + "; create it and " +
                   std::string(retry);
        case FolderProblemKind::unreachable:
            return "the folder " + named + " cannot be looked into" + then + ": " +
                   std::strerror(problem.error);
        case FolderProblemKind::not_writable:
            return "the folder " + named + " may not be written, so Sysdeck could not keep your "
                   "changes" + then + ": " + std::strerror(problem.error);
        // Leaves the switch for the return below, which prints no errno, since a successful stat
        // left it 0.
        case FolderProblemKind::not_a_folder:
            break;
    }
    return named + " is not a folder" + then + "; make it a folder and " + std::string(retry);
}

}  // namespace sysdeck
