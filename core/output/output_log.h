// The log of a desktop start (--log): Sysdeck's standard output and error output, and so
// the echo lines, the "sysdeck: " lines and the output of every launched program, which
// inherit them, go to "sysdeck.log" in the per-user state folder
// ($XDG_STATE_HOME/sysdeck, ~/.local/state/sysdeck). The folder is the user's alone
// (0700) and so is the file (0600). The file is appended to; one that has grown past
// kLogBound by the next start is moved to "sysdeck.log.1" (replacing an older one) and a
// new file begun, so the two together stay near twice the bound.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/result.h"

namespace sysdeck {

// The size past which the log is set aside at start-up.
inline constexpr std::uintmax_t kLogBound = 1024 * 1024;

// The log's folder for the given values of XDG_STATE_HOME and HOME (null when unset), by
// the same rules as the per-user folder (see user_folder.h); nothing when no absolute home
// folder is known.
std::optional<std::string> log_folder_path(const char* xdg_state_home, const char* home,
                                           const std::string& account_home);

struct LogFailure {
    enum class Kind {
        no_home,        // no folder for the log is known
        not_made,       // the folder, or one on its way, could not be made (path, error)
        not_set_aside,  // the full log could not be moved to "sysdeck.log.1" (path, error)
        not_opened,     // the log file could not be opened (path, error)
        not_joined,     // the standard output or error output could not be pointed at it (error)
    };
    Kind kind;
    std::string path;
    int error = 0;
};

// One line such as `cannot keep the log "/home/u/.local/state/sysdeck/sysdeck.log":
// Permission denied`.
std::string describe(const LogFailure& failure);

// Makes `folder` when missing, sets a full log aside, opens `folder`/sysdeck.log for
// appending and points standard output and error output at it. Gives the log file's
// path, which log_file() gives from then on. Called once, at start-up, before any
// launch. On failure the outputs are left where they were.
Result<std::string, LogFailure> start_log(const std::string& folder);

// start_log in the folder that XDG_STATE_HOME, HOME and the password database give.
Result<std::string, LogFailure> start_user_log();

// The log file that the outputs go to, or the empty text without --log.
const std::string& log_file();

// The line the log gets when a launch's shell has ended: how long it ran, its exit status
// or the signal that ended it, and the command line, quoted so that it stays one line:
//   ended after 0.012 s, exit status 3: "/usr/bin/wc  '/home/u/a.txt'"
//   ended after 2.500 s, signal 9 (KILL): "..."
std::string launch_end_line(const std::string& command_line, int wait_status, double seconds);

}  // namespace sysdeck
