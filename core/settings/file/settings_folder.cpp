/*
 * Checks the settings folder with stat and then access, and turns a failed check into a sentence
 * for the user. The two halves meet only in FolderProblem, so the errno and the working folder are
 * captured at the check and the wording needs no further system call.
 */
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
    // Stands when stat succeeds on something that is no folder, such as a plain file; error is
    // then 0.
    FolderProblemKind kind = not_a_folder;
    int error = 0;
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        error = errno;
        // ENOENT also covers a link that leads nowhere, since stat follows links; ENOTDIR means
        // that an earlier part of the path is no folder.
        kind = error == ENOENT ? missing : error == ENOTDIR ? not_a_folder : unreachable;
    } else if (S_ISDIR(status.st_mode)) {
        // Making or renaming a file in a folder takes both write and search permission on it.
        if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
        kind = not_writable;
        error = errno;
    }
    std::string working_folder = folder.starts_with('/') ? "" : current_working_directory();
    return FolderProblem{kind, folder, std::move(working_folder), error};
}

Sentence describe_folder(const FolderProblem& problem, Words state, Words retry) {
    const std::string named = quoted_for_message(path_from(problem.working_folder, problem.folder));
    const SystemReason why{problem.error};
    switch (problem.kind) {
        case FolderProblemKind::missing:
            return Sentence(SYSDECK_WORDS("Failures",
                                          "the folder %1 does not exist; %2; create it and %3"))
                .with(named)
                .with(Sentence(state))
                .with(Sentence(retry));
        case FolderProblemKind::unreachable:
            return Sentence(
                       SYSDECK_WORDS("Failures", "the folder %1 cannot be looked into; %2: %3"))
                .with(named)
                .with(Sentence(state))
                .with(why);
        case FolderProblemKind::not_writable:
            return Sentence(SYSDECK_WORDS("Failures",
                                          "the folder %1 may not be written, so Sysdeck could not "
                                          "keep your changes; %2: %3"))
                .with(named)
                .with(Sentence(state))
                .with(why);
        // Leaves the switch so that the return below also ends the function for a value outside
        // the enum.
        case FolderProblemKind::not_a_folder:
            break;
    }
    return Sentence(SYSDECK_WORDS("Failures", "%1 is not a folder; %2; make it a folder and %3"))
        .with(named)
        .with(Sentence(state))
        .with(Sentence(retry));
}

}  // namespace sysdeck
