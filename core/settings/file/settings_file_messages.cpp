// The wording of the settings file's failures: one line each, starting with the file's
// full path, then what went wrong in plain words, what state the file is in, and last,
// where a call failed, the system's own text for why.
#include <cstring>
#include <string>

#include "core/common/message_quoting.h"
#include "core/common/places.h"
#include "core/settings/file/path_parts.h"
#include "core/settings/file/settings_file.h"

namespace sysdeck {

namespace {

// A relative path as the full path it names from the working folder, which is the
// program's start folder when the line is made.
std::string full_path(const std::string& path) {
    return path.rfind('/', 0) == 0 ? path : path_from(current_working_directory(), path);
}

std::string_view step_text(RewriteStep step) {
    switch (step) {
        case RewriteStep::set_permissions:
            return "the new file could not be given the old one's permissions";
        case RewriteStep::write:
            return "writing the new list failed";
        case RewriteStep::flush:
            return "writing the new list to the disk failed";
        case RewriteStep::close:
            return "finishing the new file failed";
        case RewriteStep::replace:
            return "the new file could not take the old one's place";
    }
    return "a step of the saving failed";
}

constexpr std::string_view kUnchanged = "the settings file is unchanged";

// What the failing folder leaves behind: a load changes nothing; a save into a folder
// that is missing or no folder has no settings file to keep.
std::string_view folder_state(const SettingsFileFailure& failure) {
    const bool gone = failure.folder.kind == FolderProblemKind::missing ||
                      failure.folder.kind == FolderProblemKind::not_a_folder;
    if (failure.action == SettingsAction::load) return gone ? "nothing was created" : kUnchanged;
    return gone ? "nothing was saved" : kUnchanged;
}

// What failed and the state of the file, after "cannot load/save the settings: ".
std::string what_failed(const SettingsFileFailure& failure) {
    const bool load = failure.action == SettingsAction::load;
    const std::string target = quoted_for_message(full_path(failure.target.path));
    const std::string unchanged = "; " + std::string(kUnchanged);
    // The system's text for why the call failed.
    const std::string why = std::string(": ") + std::strerror(failure.error);
    switch (failure.kind) {
        case SettingsFileFailureKind::links_not_followed:
            return "the links that lead to the file cannot be followed" + unchanged + why;
        case SettingsFileFailureKind::not_a_regular_file:
            return (failure.target.linked ? "it links to " + target + ", which is "
                                          : std::string("it is ")) +
                   std::string(failure.entry) + ", not a regular file; it is left as it is";
        case SettingsFileFailureKind::not_readable:
            return "the file cannot be read" + unchanged + why;
        case SettingsFileFailureKind::folder_unusable: {
            // Where the file is read and written: at the link's end when the path is a link.
            std::string line =
                (failure.target.linked ? "it links to " + target + ", and " : std::string()) +
                describe(failure.folder, folder_state(failure),
                         load ? "start Sysdeck again" : "save again");
            // A first start in a folder without "settings", the usual one being from a
            // terminal in the home folder: the per-user folder needs nothing made by hand.
            if (load && !failure.target.linked && failure.folder.kind == FolderProblemKind::missing)
                line +=
                    ", or start \"sysdeck --user-folder\", which keeps the list in a folder "
                    "of your own, as the menu does";
            return line;
        }
        case SettingsFileFailureKind::not_created:
            return "the file is missing and cannot be created; nothing was created" + why;
        case SettingsFileFailureKind::bad_bytes:
            return describe(failure.read) + unchanged;
        case SettingsFileFailureKind::changed_unreadable:
            return "the file was changed by someone else since Sysdeck last read it, and " +
                   (!failure.entry.empty() ? "is now " + std::string(failure.entry)
                    : failure.error != 0
                        ? "cannot be read now" + why
                        : "no longer reads as settings: " + describe(failure.read)) +
                   "; nothing was saved and the file is left as it is";
        case SettingsFileFailureKind::no_room:
            break;
        case SettingsFileFailureKind::no_temporary_file:
            return "no new file can be made in the folder " +
                   quoted_for_message(full_path(folder_of(failure.target.path))) +
                   " to write the list to first" + unchanged + why;
        case SettingsFileFailureKind::rewrite_step_failed:
            return std::string(step_text(failure.step)) + unchanged + why;
        case SettingsFileFailureKind::folder_not_flushed:
            break;
    }
    return {};
}

}  // namespace

std::string describe(const SettingsFileFailure& failure) {
    if (failure.kind == SettingsFileFailureKind::no_room)
        return "cannot keep the system " + quoted_for_message(failure.system, 40) +
               ": there is no room for it in memory";
    const std::string path = full_path(failure.path);
    if (failure.kind == SettingsFileFailureKind::folder_not_flushed) {
        return path + ": the settings are saved, but the folder " +
               quoted_for_message(full_path(folder_of(failure.target.path))) +
               " could not be written to the disk, so after a power cut the old settings may "
               "come back: " +
               std::strerror(failure.error);
    }
    return path +
           (failure.action == SettingsAction::load ? ": cannot load the settings: "
                                                   : ": cannot save the settings: ") +
           what_failed(failure);
}

}  // namespace sysdeck
