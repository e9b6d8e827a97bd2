// The settings file on disk ("settings/systems.cfg" relative to the working directory in
// the program; the path is a parameter so that tests use a temporary folder).
//
// load_settings_file reads the file into a map, or creates it holding the empty map (the
// six bytes "(dp0\n.") when no entry of any kind exists at the path. It creates no folder:
// a missing one gives a reason that asks the user to create it. On failure it gives a one-line
// reason naming the file (and for bad bytes the offset and what was wrong) and never
// touches the file.
//
// rewrite_settings_file replaces the file's content atomically: the new bytes go to a
// temporary file in the same folder, are flushed, and the temporary file is renamed over
// the old one, and the folder is flushed too. On any failure the old file stays byte for
// byte as it was, the temporary file is removed, and the one-line reason is returned.
// (A failure to flush the folder after the rename is reported as well, though the new
// content is then already in place.)
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/system_map.h"

namespace sysdeck {

inline constexpr const char* kSettingsPath = "settings/systems.cfg";

Result<SystemMap, std::string> load_settings_file(const std::string& path);
Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems);

// The disk operations of a rewrite, replaceable so that tests can make the disk fail
// (root passes every permission check, so a read-only folder proves nothing). Each gives
// 0 on success or an errno value.
struct RewriteSteps {
    int (*write_all)(int fd, std::string_view bytes);  // all of `bytes`, or a failure
    int (*sync)(int fd);                               // flush the file to the disk
};

// The real operations: write(2) until every byte is written, and fsync(2).
RewriteSteps disk_rewrite_steps();

Result<Done, std::string> rewrite_settings_file(const std::string& path, const SystemMap& systems,
                                                const RewriteSteps& steps);

}  // namespace sysdeck
