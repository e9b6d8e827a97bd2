// The settings file on disk ("settings/systems.cfg" relative to the working directory in
// the program; the path is a parameter so that tests use a temporary folder).
//
// A symbolic link at the path (as dotfile managers make them) is followed, through any
// chain of links: the file is read and replaced where the last link leads, and the links
// stay as they are. "The folder" below is the folder of that file.
//
// load_settings_file first checks that the folder exists and takes new files (the one
// check of it; a missing or read-only folder fails the load, since no change could be
// kept). It then reads the file into a map, or, when nothing is there (also a link whose
// end is missing), creates the file holding the empty map (the six bytes "(dp0\n."). It
// creates no folder. Anything at the path that is not a regular file (a named pipe, a
// socket, a device, a folder) is refused at once, without blocking, with what it is. On
// failure it gives a one-line reason naming the file (and for bad bytes the offset and
// what was wrong) and never touches the file.
//
// rewrite_settings_file replaces the file's content atomically: the new bytes go to a
// temporary file in the same folder, are flushed, and the temporary file is renamed over
// the old one, and the folder is flushed too. On any failure the old file stays byte for
// byte as it was, the temporary file is removed, and the one-line reason is returned.
// (A failure to flush the folder after the rename is reported as well, though the new
// content is then already in place.) Temporary files that crashed rewrites left in the
// folder are removed first (see core/rewrite_temporaries.h). Every descriptor it opens is
// close-on-exec, so no launched command inherits one.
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
