// The log of a desktop start (--log): Sysdeck's standard output and error output, and so
// the echo lines, the "sysdeck: " lines and the output of every launched program, which
// inherit them, go to "sysdeck.log" in the per-user state folder
// ($XDG_STATE_HOME/sysdeck, ~/.local/state/sysdeck).
//
// Nobody else controls it. The folder is opened without following a link at its place
// and must be a folder of the user's own that nobody else may write to (it is made 0700,
// and one of the user's own is made 0700 again); the log is opened there without
// following a link and without blocking, and must be a regular file of the user's own;
// both "sysdeck.log" and "sysdeck.log.1" are 0600. Anything else is not used: the start
// fails saying why, and the outputs stay where they were.
//
// The bound. The log is appended to; one that has grown past kLogBound is moved to
// "sysdeck.log.1" (replacing an older one) and a new log begun: at the start, and again
// after each launch's end line while Sysdeck runs. Each setting aside holds an exclusive
// lock of the folder (flock(2)) from the look at the size to the new log's opening, so
// two Sysdecks starting or ending launches at once never lose a log or run without one.
// The programs still running when the log is set aside go on writing to the file they
// were given, now "sysdeck.log.1"; so the two files stay near twice the bound plus what
// such programs write after the check.
//
// What it holds besides the programs' own output: the echo line of each launch, and with
// the local time in front (log_time.h), a line at each start (the version, the folder and
// the settings file), every "sysdeck: " line, and a line at the end of each launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/result.h"

namespace sysdeck {

// The size past which the log is set aside.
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
        not_ours,       // the folder or a log file is not to be used (path, why)
        not_set_aside,  // the full log could not be moved to "sysdeck.log.1" (path, error)
        not_opened,     // the log file could not be opened (path, error)
        not_joined,     // the standard output or error output could not be pointed at it (error)
    };
    Kind kind;
    std::string path;
    int error = 0;
    std::string why = {};  // not_ours: e.g. "it is a symbolic link"
};

// One line such as `cannot keep the log "/home/u/.local/state/sysdeck/sysdeck.log":
// Permission denied`.
std::string describe(const LogFailure& failure);

// Makes `folder` when missing, checks it, sets a full log aside, opens `folder`/sysdeck.log
// for appending and points standard output and error output at it. Gives the log file's
// path, which log_file() gives from then on. Called once, at start-up, before any
// launch. On failure the outputs are left where they were.
Result<std::string, LogFailure> start_log(const std::string& folder);

// start_log in the folder that XDG_STATE_HOME, HOME and the password database give.
Result<std::string, LogFailure> start_user_log();

// The log file that the outputs go to, or the empty text without --log.
const std::string& log_file();

// Sets the log aside and begins a new one when it has grown past kLogBound; nothing
// without a log. Called after each launch's end line, from any thread. A log that
// cannot be set aside or begun again is told in one "sysdeck: " line, and the outputs
// stay where they were.
void keep_log_within_bound();

// The line the log gets when a launch's shell has ended: how long it ran, its exit status
// or the signal that ended it, and the command line, quoted so that it stays one line.
// A status above 128 is how the shell tells that the program it ran was ended by the
// signal 128 less, and is named so:
//   ended after 0.012 s, exit status 3: "/usr/bin/wc  '/home/u/a.txt'"
//   ended after 0.100 s, exit status 137: the shell's code for signal 9 (KILL): "..."
//   ended after 2.500 s, signal 9 (KILL): "..."
std::string launch_end_line(const std::string& command_line, int wait_status, double seconds);

// The text of the start line: `version`, the folder Sysdeck started in and its settings
// file, e.g. `Sysdeck 0.4.1 started in "/home/u/games", settings file
// "/home/u/games/settings/systems.cfg"`.
std::string start_line(const std::string& version, const std::string& folder,
                       const std::string& settings_file);

}  // namespace sysdeck
