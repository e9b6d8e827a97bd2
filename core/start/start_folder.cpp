/*
 * Changes the process's working directory to the folder the options chose and turns a failure into
 * a sentence for the user. The variant that makes nothing can be tried first, and
 * enter_start_folder called when it gives nothing; both work out the per-user folder from the same
 * environment values, so they agree on the path. A failure carries its kind and the data for that
 * kind, and wording is left to sentence_for, from which describe takes its English.
 */
#include "core/start/start_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/common/message_quoting.h"
#include "core/common/places.h"

namespace sysdeck {

namespace {

Result<Done, StartFolderFailure> enter(StartFolder start, const std::string& folder) {
    if (::chdir(folder.c_str()) == 0) return Done{};
    return StartFolderFailure{StartFolderFailureKind::not_entered, start, folder, errno};
}

std::optional<std::string> per_user_folder() {
    return user_folder_path(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), default_folder());
}

}  // namespace

Sentence sentence_for(const StartFolderFailure& failure) {
    switch (failure.kind) {
        case StartFolderFailureKind::not_entered:
            // Only named and per-user starts reach enter(), so whatever is not named is the
            // per-user folder.
            return Sentence(failure.start == StartFolder::named
                                ? SYSDECK_WORDS("Failures",
                                                "cannot work in the folder %1 (named on the "
                                                "command line): %2")
                                : SYSDECK_WORDS("Failures",
                                                "cannot work in the folder %1 (the per-user "
                                                "folder): %2"))
                .with(quoted_for_message(failure.folder))
                .with(SystemReason{failure.error});
        case StartFolderFailureKind::no_home:
            return SYSDECK_WORDS("Failures",
                                 "found no home folder for the per-user folder: HOME is not an "
                                 "absolute path and the password database names none");
        // Leaves the switch for the sentence below, which wraps the one for the folder that could
        // not be made.
        case StartFolderFailureKind::not_made:
            break;
    }
    return Sentence(SYSDECK_WORDS("Failures", "%1 for the per-user folder"))
        .with(sentence_for(failure.made));
}

std::string describe(const StartFolderFailure& failure) { return sentence_for(failure).english(); }

Result<Done, StartFolderFailure> enter_start_folder(StartFolder start,
                                                    const std::string& directory) {
    switch (start) {
        case StartFolder::working:
            return Done{};
        case StartFolder::named:
            return enter(start, directory);
        case StartFolder::per_user: {
            auto folder = per_user_folder();
            if (!folder) return StartFolderFailure{StartFolderFailureKind::no_home, start, {}};
            // Making comes before entering, since chdir needs the folder to exist.
            auto made = make_user_folder(*folder);
            if (!made) {
                return StartFolderFailure{StartFolderFailureKind::not_made, start, *folder, 0,
                                          made.error()};
            }
            return enter(start, *folder);
        }
    }
    // Reached only if `start` holds none of the three enumerators.
    return Done{};
}

std::optional<Result<Done, StartFolderFailure>> enter_start_folder_making_nothing(
    StartFolder start, const std::string& directory) {
    // Working and named starts never make anything, so the full function serves them as it is.
    if (start != StartFolder::per_user) return enter_start_folder(start, directory);
    const auto folder = per_user_folder();
    struct stat settings {};
    // The order matters: the path is used only if there is one, and st_mode is read only after
    // stat has filled it. Finding "settings" shows that the folder above it exists too; a plain
    // file of that name does not count.
    if (!folder || ::stat((*folder + "/settings").c_str(), &settings) != 0 ||
        !S_ISDIR(settings.st_mode))
        return std::nullopt;
    // A failed chdir comes back as a failure inside the optional, which is different from the
    // empty optional above.
    return enter(start, *folder);
}

}  // namespace sysdeck
