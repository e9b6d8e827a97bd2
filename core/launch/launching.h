// Launching: composing the command line of a system for one file-list entry, finding the
// command's directory, and running the line through /bin/sh in that directory on a
// detached thread. The launcher's own working directory never changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/result.h"
#include "core/common/wording.h"
#include "core/model/system_record.h"

namespace sysdeck {

// `path` as one POSIX shell word in single quotes; each ' becomes '\''.
std::string quote_shell_word(std::string_view path);

// The directory part of a command path: up to the last "/", trailing "/" removed unless
// the prefix is all "/"; empty when the text holds no "/".
std::string command_directory(std::string_view command_path);

// The file path of `entry` where the file list found it: the Folder, a "/" when the
// Folder does not end in one, and the entry. An empty Folder stands for
// `default_folder`; a relative Folder is taken relative to `working_directory`.
std::string launch_file_path(std::string_view folder, std::string_view entry,
                             std::string_view default_folder, std::string_view working_directory);

// The command line: Command, CLI Options and the quoted file path joined by single
// blanks; the options follow the file when `options_after` is non-zero.
std::string compose_command_line(RecordView record, int options_after, std::string_view entry,
                                 std::string_view default_folder,
                                 std::string_view working_directory);

enum class LaunchFailureKind {
    nul_byte,            // the command line or path holds a NUL byte
    no_directory_part,   // the command path holds no "/"
    directory_missing,   // nothing is at the command directory
    directory_unusable,  // the command directory cannot be looked at (error)
    not_a_directory,     // the command directory is something else
    may_not_enter,       // the command directory may not be entered (error)
    echo_not_written,    // the echo line could not be written; the line ran all the same (error)
    shell_not_started,   // /bin/sh could not be started in the directory (error)
    thread_not_started,  // no launch thread could be started (error)
    program_not_found,   // the shell ran and ended with 127: it found no such program
    program_not_executable,  // the shell ran and ended with 126: it could not execute it
};

struct LaunchFailure {
    LaunchFailureKind kind;
    std::string command;    // the command path of the launch
    std::string directory;  // its command directory, where that was found
    int error = 0;          // the errno of the call that failed
};

// One line for the error output after "sysdeck: ", naming the command and the reason, e.g.
//   cannot launch "emu": the command has no directory part
std::string describe(const LaunchFailure& failure);

// The same failure in the user's words for the launch alert, one line naming the Command,
// e.g.
//   Could not run "emu": a Command needs its folder, for example /usr/bin/wc rather than wc.
// With a log (`log_file` not empty) the line ends by saying where the details are.
std::string explain_to_user(const LaunchFailure& failure, const std::string& log_file);
// The same in words that the window tells in the user's language.
Sentence explanation_for(const LaunchFailure& failure, const std::string& log_file);

// Whether the failure kept the program from running: all but an echo that could not be
// written, after which the line ran all the same.
bool kept_from_running(const LaunchFailure& failure);

// The one line for `count` further launches that could not run while a launch alert was
// open, each of which wrote its own line to the error output (the log, with `log_file`).
std::string explain_folded_failures(int count, const std::string& log_file);
Sentence folded_failures(int count, const std::string& log_file);

// Where a launch's failures are told, each once, as it happens: on the launch's thread,
// so it must be safe to call from any thread.
using LaunchTeller = std::function<void(const LaunchFailure& failure)>;

// Runs one launch: checks the command directory (not empty, exists, is a directory, may
// be entered), echoes `command_line` and a newline to standard output in one write under
// a process-wide lock, runs `/bin/sh -c -- command_line` with the command directory as
// the child's working directory only, and waits for the shell. The shell shares standard
// input, output and error output (and no other descriptor), and keeps running if the
// launcher ends. Whatever fails before the echo runs nothing. A line or command path
// holding a NUL byte is refused: the shell would run a line cut short. A reader of
// standard output that has gone never ends the launcher by SIGPIPE. With a log
// (output_log.h), the end of a shell that ran gets its line there (launch_end_line).
//
// Writes nothing of its own on the error output: an echo that cannot be written is handed
// to `echo_failed` at once, and the line still runs; gives why the program could not run
// (no directory part, unusable directory, shell that cannot be started, a shell that ends
// with 127 or 126), or nothing when it ran, whatever its status. The statuses 127 and 126
// are those the shell gives when it cannot find or execute the program; a program that
// ran and itself ended with one of them is taken for the same.
std::optional<LaunchFailure> run_launch(const std::string& command_line,
                                        const std::string& command_path,
                                        const LaunchTeller& echo_failed);

// The body of a launch thread: run_launch, each of its failures told to `tell`.
void launch_and_tell(const std::string& command_line, const std::string& command_path,
                     const LaunchTeller& tell);

// Starts a detached thread running launch_and_tell; the strings are handed over by value.
// Fails (thread_not_started) when no thread can be started; that failure is the caller's
// to tell.
Result<Done, LaunchFailure> start_launch_thread(std::string command_line, std::string command_path,
                                                LaunchTeller tell);

}  // namespace sysdeck
