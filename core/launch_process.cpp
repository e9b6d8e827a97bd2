// The body of a launch: check the command directory, echo the line, run it through
// /bin/sh with the command directory as the shell's working directory, wait for the
// shell. The directory is given to the child alone (a spawn file action), so the
// launcher's own working directory never changes, not even for a moment, and other
// launches and relative paths in the launcher are never disturbed.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "core/console_output.h"
#include "core/launching.h"

extern char** environ;

namespace sysdeck {

namespace {

std::string os_reason(int error) { return std::system_category().message(error); }

// Why `directory` cannot be a working directory, or nothing when it can.
std::optional<std::string> working_directory_problem(const std::string& directory) {
    const std::string named = "the command directory " + quoted_for_message(directory);
    struct stat status {};
    if (stat(directory.c_str(), &status) != 0) {
        int error = errno;
        if (error == ENOENT) return named + " does not exist";
        return named + " cannot be used (" + os_reason(error) + ")";
    }
    if (!S_ISDIR(status.st_mode)) return named + " is not a directory";
    if (access(directory.c_str(), X_OK) != 0)
        return named + " may not be entered (" + os_reason(errno) + ")";
    return std::nullopt;
}

// Starts `/bin/sh -c -- line` in `directory`; gives the shell's process id or the
// operating system's reason for the failed start.
Result<pid_t, std::string> spawn_shell(const std::string& line, const std::string& directory) {
    posix_spawn_file_actions_t actions;
    int error = posix_spawn_file_actions_init(&actions);
    if (error != 0) return os_reason(error);
    error = posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // The child shares standard input, output and error output, and nothing else that
    // the launcher happens to hold open.
    if (error == 0) error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t shell = -1;
    if (error == 0) {
        // "--" keeps a line that begins with "-" from being read as shell options.
        char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>("--"),
                        const_cast<char*>(line.c_str()), nullptr};
        error = posix_spawn(&shell, "/bin/sh", &actions, nullptr, argv, environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return os_reason(error);
    return shell;
}

}  // namespace

void run_launch(const std::string& command_line, const std::string& command_path) {
    auto fail = [&command_path](const std::string& reason) {
        report_failure("cannot launch " + quoted_for_message(command_path) + ": " + reason);
    };

    // The shell takes its line as a C string; a NUL byte would silently cut it short
    // and run something other than what is echoed.
    if (command_line.find('\0') != std::string::npos ||
        command_path.find('\0') != std::string::npos) {
        fail("the command line holds a NUL byte");
        return;
    }
    const std::string directory = command_directory(command_path);
    if (directory.empty()) {
        fail("the command has no directory part");
        return;
    }
    if (std::optional<std::string> problem = working_directory_problem(directory)) {
        fail(*problem);
        return;
    }

    std::string echo = command_line;
    echo += '\n';
    if (Result<Done, std::string> written = write_whole(STDOUT_FILENO, echo); !written) {
        // Said, then launched all the same: a reader of standard output that has gone (a
        // closed pipe, a full log disk) must not stop the user's programs from running.
        fail("cannot write the command line to standard output (" + written.error() + ")");
    }

    Result<pid_t, std::string> shell = spawn_shell(command_line, directory);
    if (!shell) {
        fail("cannot start /bin/sh in " + quoted_for_message(directory) + " (" + shell.error() +
             ")");
        return;
    }
    int status = 0;
    while (waitpid(shell.value(), &status, 0) == -1 && errno == EINTR) {
    }
    // The shell's status is deliberately ignored: what the command has to say about its
    // own failure it writes to the shared output itself.
}

}  // namespace sysdeck
