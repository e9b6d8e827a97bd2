// The wording of the settings file's failures: one line each, starting with the path.
#include <cstring>
#include <string>

#include "core/message_quoting.h"
#include "core/path_parts.h"
#include "core/settings_file.h"

namespace sysdeck {

namespace {

// Used for rewrite_step_failed alone; put_in_place leaves the step at its default for the other
// kinds.
std::string_view step_text(RewriteStep step) {
    switch (step) {
        case RewriteStep::set_permissions:
            return "setting the permissions failed";
        case RewriteStep::write:
            return "writing failed";
        case RewriteStep::flush:
            return "flushing to disk failed";
        case RewriteStep::close:
            return "closing failed";
        case RewriteStep::replace:
            return "replacing the file failed";
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return "a step failed";
}

// What failed, after the path and ": ".
std::string what_failed(const SettingsFileFailure& failure) {
    // Both a load and a save can meet links_not_followed and folder_unusable, so those two word
    // themselves by the action.
    const bool load = failure.action == SettingsAction::load;
    // Copied into a string at once, because a later strerror call may overwrite the buffer. For
    // kinds that carry no errno this is the text for 0, and their cases leave it out.
    const std::string error = std::strerror(failure.error);
    const std::string target = quoted_for_message(failure.target.path);
    // True only of failures before the rename, so folder_not_flushed must not append it.
    const std::string unchanged = "; the old file is unchanged";
    switch (failure.kind) {
        case SettingsFileFailureKind::links_not_followed:
            return load ? "cannot check it: " + error : "cannot save it: " + error + unchanged;
        case SettingsFileFailureKind::not_a_regular_file:
            // The kind of entry belongs to the end of the link, so a linked path names that end
            // first.
            return "cannot read it: " +
                   (failure.target.linked ? "it links to " + target + ", which is "
                                          : std::string("it is ")) +
                   std::string(failure.entry) + ", not a regular file";
        case SettingsFileFailureKind::not_readable:
            return "cannot read it: " + error;
        case SettingsFileFailureKind::folder_unusable:
            // Where the file is read and written: at the link's end when the path is a link.
            return (load ? "cannot load it: " : "cannot save it: ") +
                   (failure.target.linked ? "it links to " + target + ", and " : std::string()) +
                   describe(failure.folder, load ? "start Sysdeck again" : "save again");
        case SettingsFileFailureKind::not_created:
            return "cannot create it: " + error;
        case SettingsFileFailureKind::bad_bytes:
            return describe(failure.read);
        // Comes from a save only: when a load fails to create the file, finish_settings_load keeps
        // just the errno and reports not_created.
        case SettingsFileFailureKind::no_temporary_file:
            return "cannot save it: no temporary file in " +
                   quoted_for_message(folder_of(failure.target.path)) + ": " + error;
        // A flush that fails with ENOSPC gives "cannot save it: flushing to disk failed: No space
        // left on device; the old file is unchanged".
        case SettingsFileFailureKind::rewrite_step_failed:
            return "cannot save it: " + std::string(step_text(failure.step)) + ": " + error +
                   unchanged;
        // The rename has already happened here, so the text says "saved" first: the new content is
        // in place, and only its survival of a crash is in doubt.
        case SettingsFileFailureKind::folder_not_flushed:
            return "saved, but flushing the folder " +
                   quoted_for_message(folder_of(failure.target.path)) + " failed: " + error;
    }
    return "failed";
}

}  // namespace

// Starts with the path as the caller gave it, not the link's end, which what_failed names where it
// matters.
std::string describe(const SettingsFileFailure& failure) {
    return failure.path + ": " + what_failed(failure);
}

}  // namespace sysdeck
