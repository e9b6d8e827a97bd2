// The wording of the settings file's failures: one line each, starting with the file's
// full path, then what went wrong in plain words, what state the file is in, and last,
// where a call failed, the system's own text for why.
#include <cstring>
#include <string>
#include <utility>

#include "core/common/message_quoting.h"
#include "core/common/places.h"
#include "core/common/wording.h"
#include "core/settings/file/path_parts.h"
#include "core/settings/file/settings_file.h"

namespace sysdeck {

namespace {

// A relative path as the full path it names from the working folder, which is the
// program's start folder when the line is made.
std::string full_path(const std::string& path) {
    return path.rfind('/', 0) == 0 ? path : path_from(current_working_directory(), path);
}

Words step_text(RewriteStep step) {
    switch (step) {
        case RewriteStep::set_permissions:
            return SYSDECK_WORDS("Failures",
                                 "the new file could not be given the old one's permissions");
        case RewriteStep::write:
            return SYSDECK_WORDS("Failures", "writing the new list failed");
        case RewriteStep::flush:
            return SYSDECK_WORDS("Failures", "writing the new list to the disk failed");
        case RewriteStep::close:
            return SYSDECK_WORDS("Failures", "finishing the new file failed");
        case RewriteStep::replace:
            return SYSDECK_WORDS("Failures", "the new file could not take the old one's place");
    }
    return SYSDECK_WORDS("Failures", "a step of the saving failed");
}

// What the failing folder leaves behind: a load changes nothing; a save into a folder
// that is missing or no folder has no settings file to keep.
Words folder_state(const SettingsFileFailure& failure) {
    const bool gone = failure.folder.kind == FolderProblemKind::missing ||
                      failure.folder.kind == FolderProblemKind::not_a_folder;
    if (!gone) return SYSDECK_WORDS("Failures", "the settings file is unchanged");
    if (failure.action == SettingsAction::load)
        return SYSDECK_WORDS("Failures", "nothing was created");
    return SYSDECK_WORDS("Failures", "nothing was saved");
}

// What failed and the state of the file, after "cannot load/save the settings: ".
Sentence what_failed(const SettingsFileFailure& failure) {
    const bool load = failure.action == SettingsAction::load;
    const std::string target = quoted_for_message(full_path(failure.target.path));
    // The system's text for why the call failed.
    const SystemReason why{failure.error};
    switch (failure.kind) {
        case SettingsFileFailureKind::links_not_followed:
            return Sentence(SYSDECK_WORDS("Failures",
                                          "the links that lead to the file cannot be followed; "
                                          "the settings file is unchanged: %1"))
                .with(why);
        case SettingsFileFailureKind::not_a_regular_file: {
            const Sentence entry(Words{"Failures", failure.entry.data()});
            if (failure.target.linked)
                return Sentence(SYSDECK_WORDS("Failures",
                                              "it links to %1, which is %2, not a regular file; "
                                              "it is left as it is"))
                    .with(target)
                    .with(entry);
            return Sentence(SYSDECK_WORDS("Failures",
                                          "it is %1, not a regular file; it is left as it is"))
                .with(entry);
        }
        case SettingsFileFailureKind::not_readable:
            return Sentence(
                       SYSDECK_WORDS("Failures",
                                     "the file cannot be read; the settings file is unchanged: %1"))
                .with(why);
        case SettingsFileFailureKind::folder_unusable: {
            Sentence folder =
                describe_folder(failure.folder, folder_state(failure),
                                load ? SYSDECK_WORDS("Failures", "start Sysdeck again")
                                     : SYSDECK_WORDS("Failures", "save again"));
            // Where the file is read and written: at the link's end when the path is a link.
            if (failure.target.linked)
                return Sentence(SYSDECK_WORDS("Failures", "it links to %1, and %2"))
                    .with(target)
                    .with(std::move(folder));
            // A first start in a folder without "settings", the usual one being from a
            // terminal in the home folder: the per-user folder needs nothing made by hand.
            if (load && failure.folder.kind == FolderProblemKind::missing)
                return Sentence(SYSDECK_WORDS("Failures",
                                              "%1, or start \"sysdeck --user-folder\", which "
                                              "keeps the list in a folder of your own, as the "
                                              "menu does"))
                    .with(std::move(folder));
            return folder;
        }
        case SettingsFileFailureKind::not_created:
            return Sentence(SYSDECK_WORDS("Failures",
                                          "the file is missing and cannot be created; nothing "
                                          "was created: %1"))
                .with(why);
        case SettingsFileFailureKind::bad_bytes:
            // The reading's own account names bytes and opcodes of the file: it is for bug
            // reports and stays as it is.
            return Sentence(SYSDECK_WORDS("Failures", "%1; the settings file is unchanged"))
                .with(sentence_for(failure.read));
        case SettingsFileFailureKind::changed_unreadable: {
            Sentence now =
                !failure.entry.empty()
                    ? Sentence(SYSDECK_WORDS("Failures", "is now %1"))
                          .with(Sentence(Words{"Failures", failure.entry.data()}))
                : failure.error != 0
                    ? Sentence(SYSDECK_WORDS("Failures", "cannot be read now: %1")).with(why)
                    : Sentence(SYSDECK_WORDS("Failures", "no longer reads as settings: %1"))
                          .with(sentence_for(failure.read));
            return Sentence(SYSDECK_WORDS("Failures",
                                          "the file was changed by someone else since Sysdeck "
                                          "last read it, and %1; nothing was saved and the file "
                                          "is left as it is"))
                .with(std::move(now));
        }
        case SettingsFileFailureKind::no_room:
            break;
        case SettingsFileFailureKind::no_temporary_file:
            return Sentence(SYSDECK_WORDS("Failures",
                                          "no new file can be made in the folder %1 to write the "
                                          "list to first; the settings file is unchanged: %2"))
                .with(quoted_for_message(full_path(folder_of(failure.target.path))))
                .with(why);
        case SettingsFileFailureKind::rewrite_step_failed:
            return Sentence(SYSDECK_WORDS("Failures", "%1; the settings file is unchanged: %2"))
                .with(Sentence(step_text(failure.step)))
                .with(why);
        case SettingsFileFailureKind::folder_not_flushed:
            break;
    }
    return Sentence(Words{"", ""});
}

}  // namespace

Sentence sentence_for(const SettingsFileFailure& failure) {
    if (failure.kind == SettingsFileFailureKind::no_room)
        return Sentence(SYSDECK_WORDS("Failures",
                                      "cannot keep the system %1: there is no room for it in "
                                      "memory"))
            .with(quoted_for_message(failure.system, 40));
    const std::string path = full_path(failure.path);
    if (failure.kind == SettingsFileFailureKind::folder_not_flushed) {
        return Sentence(SYSDECK_WORDS("Failures",
                                      "%1: the settings are saved, but the folder %2 could not "
                                      "be written to the disk, so after a power cut the old "
                                      "settings may come back: %3"))
            .with(path)
            .with(quoted_for_message(full_path(folder_of(failure.target.path))))
            .with(SystemReason{failure.error});
    }
    if (failure.action == SettingsAction::load)
        return Sentence(SYSDECK_WORDS("Failures", "%1: cannot load the settings: %2"))
            .with(path)
            .with(what_failed(failure));
    return Sentence(SYSDECK_WORDS("Failures", "%1: cannot save the settings: %2"))
        .with(path)
        .with(what_failed(failure));
}

std::string describe(const SettingsFileFailure& failure) { return sentence_for(failure).english(); }

}  // namespace sysdeck
