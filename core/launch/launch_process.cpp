// The body of a launch: check the command directory, echo the line, run it through
// /bin/sh with the command directory as the shell's working directory, wait for the
// shell and tell from its status whether the program could be run at all. The directory
// is given to the child alone (a spawn file action), so the launcher's own working
// directory never changes, not even for a moment, and other launches and relative paths
// in the launcher are never disturbed.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>

#include "core/launch/launching.h"
#include "core/output/console_output.h"
#include "core/output/output_log.h"

extern char** environ;

namespace sysdeck {

namespace {

// The exit statuses with which a POSIX shell says that it could not find the program
// (127) or found it and could not execute it (126).
constexpr int kShellFoundNothing = 127;
constexpr int kShellCannotExecute = 126;

// Why `directory` cannot be a working directory, or nothing when it can.
[[nodiscard]] std::optional<LaunchFailure> working_directory_problem(const std::string& command,
                                                                     const std::string& directory) {
    LaunchFailure failure{LaunchFailureKind::directory_missing, command, directory, 0};
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) {
        failure.error = errno;
        if (failure.error != ENOENT) failure.kind = LaunchFailureKind::directory_unusable;
        return failure;
    }
    if (!S_ISDIR(status.st_mode)) {
        failure.kind = LaunchFailureKind::not_a_directory;
        return failure;
    }
    if (access(directory.c_str(), X_OK) == 0) return std::nullopt;
    failure.kind = LaunchFailureKind::may_not_enter;
    failure.error = errno;
    return failure;
}

// Starts `/bin/sh -c -- line` in `directory` and sets `shell` to its process id; gives 0,
// or the errno of the failed start, as posix_spawn does.
[[nodiscard]] int spawn_shell(const std::string& line, const std::string& directory, pid_t& shell) {
    posix_spawn_file_actions_t actions;
    int error = posix_spawn_file_actions_init(&actions);
    if (error != 0) return error;
    error = posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // The child shares standard input, output and error output, and nothing else that
    // the launcher happens to hold open.
    if (error == 0) error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (error == 0) {
        // "--" keeps a line that begins with "-" from being read as shell options.
        char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>("--"),
                        const_cast<char*>(line.c_str()), nullptr};
        error = posix_spawn(&shell, "/bin/sh", &actions, nullptr, argv, environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

std::optional<LaunchFailure> run_launch(const std::string& command_line,
                                        const std::string& command_path,
                                        const LaunchTeller& echo_failed) {
    const auto fail = [&command_path](LaunchFailureKind kind, const std::string& directory = {},
                                      int error = 0) {
        return LaunchFailure{kind, command_path, directory, error};
    };

    // The shell takes its line as a C string; a NUL byte would silently cut it short
    // and run something other than what is echoed.
    if (command_line.find('\0') != std::string::npos ||
        command_path.find('\0') != std::string::npos) {
        return fail(LaunchFailureKind::nul_byte);
    }
    const std::string directory = command_directory(command_path);
    if (directory.empty()) return fail(LaunchFailureKind::no_directory_part);
    if (std::optional<LaunchFailure> problem = working_directory_problem(command_path, directory))
        return problem;

    std::string echo = command_line;
    echo += '\n';
    if (Result<Done, int> written = write_whole(STDOUT_FILENO, echo); !written) {
        // Told, then launched all the same: a reader of standard output that has gone (a
        // closed pipe, a full log disk) must not stop the user's programs from running.
        echo_failed(fail(LaunchFailureKind::echo_not_written, directory, written.error()));
    }

    const auto started = std::chrono::steady_clock::now();
    pid_t shell = -1;
    if (const int error = spawn_shell(command_line, directory, shell); error != 0)
        return fail(LaunchFailureKind::shell_not_started, directory, error);
    int status = 0;
    while (waitpid(shell, &status, 0) == -1 && errno == EINTR) {
    }
    if (!log_file().empty()) {
        const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - started;
        // Deliberately ignored: a log that cannot be written says so once itself.
        (void)write_whole(STDOUT_FILENO,
                          stamped(launch_end_line(command_line, status, ran.count())));
        keep_log_within_bound();
    }
    // The shell's own answers for a program it could not start; any other status, or a
    // signal, is the program's business, told by the program on the shared output.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kShellFoundNothing)
        return fail(LaunchFailureKind::program_not_found, directory);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kShellCannotExecute)
        return fail(LaunchFailureKind::program_not_executable, directory);
    return std::nullopt;
}

}  // namespace sysdeck
