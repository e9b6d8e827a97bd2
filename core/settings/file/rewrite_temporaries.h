// The temporary files of a rewrite. Each is named after the file it replaces and the id
// of the process writing it, e.g. "systems.cfg.tmp-4711-Xa3bQ9" beside "systems.cfg", so
// that a later rewrite recognises one that a crash left behind: its process has ended.
// Every rewrite removes those it finds first, so after any number of crashes at most one
// such file remains (that of the last crash), until the next rewrite.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace sysdeck {

// A name for a temporary file beside the file named `target_name` for this process:
// `target_name`, ".tmp-", the process id, "-" and six random letters and digits.
std::string temporary_name(std::string_view target_name);

// The process id that `entry`, a name in a folder, carries when it is the name of a
// temporary file for the file named `target_name`; nothing for any other name.
std::optional<pid_t> temporary_owner(std::string_view entry, std::string_view target_name);

// Removes from the open folder `folder` each temporary file for `target_name` whose process
// has ended, and those of this process: its rewrites run one at a time, so any of them
// found now is left from one that failed. A process that is still running (another copy
// of Sysdeck saving into the same folder) keeps its file. A file that cannot be removed
// stays; the rewrite goes on without it.
void remove_stale_temporaries(int folder, std::string_view target_name);

}  // namespace sysdeck
