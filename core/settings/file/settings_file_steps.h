// The steps that the load, the rewrite and the save of one change share
// (settings_file.cpp, settings_change.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/common/content_digest.h"
#include "core/common/descriptor.h"
#include "core/settings/file/settings_file.h"

namespace sysdeck {

// Where `path` leads, or the failure of `action` when the links there cannot be followed.
Result<FinalTarget, SettingsFileFailure> follow(SettingsAction action, const std::string& path);

// The folder of `target`, open, or the failure of `action` on `path`.
Result<Descriptor, SettingsFileFailure> open_settings_folder(SettingsAction action,
                                                             const std::string& path,
                                                             const FinalTarget& target);

// Which file `fd` is, with `digest` of its bytes (none: to be taken later, from the list
// read from it); not known when it cannot be told.
SettingsSeen seen_file(int fd, const std::optional<ContentDigest>& digest);

// Writes the settings of `systems` to a new temporary file in folder `in` (the folder of
// `target`), flushes it, and renames it into place there: over the file there on a save,
// or on a load only where there is none (else the replace step fails with EEXIST); then
// flushes the folder. The file keeps the owner, group and permissions of the one it
// replaces as far as this process may give them; a new one has the permissions the umask
// leaves of rw-rw-rw-. On a failure before the rename the temporary file is removed
// again. A failure is one of `action` on `path`. Once the file is in place, `wrote` (when
// given) is set to it. `may_replace`, when given, is asked last, just before the rename:
// false fails the replace step with EAGAIN (the old file has changed meanwhile).
std::optional<SettingsFileFailure> put_in_place(SettingsAction action, const std::string& path,
                                                const FinalTarget& target, int in,
                                                const SystemMap& systems, const RewriteSteps& steps,
                                                SettingsSeen* wrote,
                                                const std::function<bool()>& may_replace = {});

}  // namespace sysdeck
