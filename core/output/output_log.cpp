#include "core/output/output_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/common/message_quoting.h"
#include "core/common/places.h"
#include "core/common/private_folders.h"

namespace sysdeck {

namespace {

// Set once by start_log, before any launch thread exists, and only read afterwards.
std::string& active_log_file() {
    static std::string file;
    return file;
}

// Moves a log that has outgrown the bound to "sysdeck.log.1". A missing log is fine.
Result<Done, LogFailure> set_aside_if_full(const std::string& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) <= kLogBound)
        return Done{};
    const std::string older = file + ".1";
    if (::rename(file.c_str(), older.c_str()) != 0)
        return LogFailure{LogFailure::Kind::not_set_aside, older, errno};
    return Done{};
}

// What a signal is called ("KILL"), or nothing; safe on the launch threads.
std::string signal_name(int signal) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    if (const char* name = sigabbrev_np(signal)) return std::string(" (") + name + ")";
#else
    (void)signal;
#endif
    return {};
}

}  // namespace

std::optional<std::string> log_folder_path(const char* xdg_state_home, const char* home,
                                           const std::string& account_home) {
    return xdg_sysdeck_folder(xdg_state_home, home, account_home, ".local/state");
}

std::string describe(const LogFailure& failure) {
    const std::string reason = std::strerror(failure.error);
    switch (failure.kind) {
        case LogFailure::Kind::no_home:
            return "cannot keep a log: HOME is not an absolute path and the password database "
                   "names no home folder";
        case LogFailure::Kind::not_made:
            return "cannot make the folder " + quoted_for_message(failure.path) +
                   " for the log: " + why_not_made(failure.error);
        case LogFailure::Kind::not_set_aside:
            return "cannot move the full log to " + quoted_for_message(failure.path) + ": " +
                   reason;
        case LogFailure::Kind::not_opened:
            return "cannot keep the log " + quoted_for_message(failure.path) + ": " + reason;
        case LogFailure::Kind::not_joined:
            return "cannot send the output to the log " + quoted_for_message(failure.path) + ": " +
                   reason;
    }
    return "cannot keep a log";
}

Result<std::string, LogFailure> start_log(const std::string& folder) {
    if (auto made = make_private_folders(folder); !made)
        return LogFailure{LogFailure::Kind::not_made, made.error().path, made.error().error};
    const std::string file = folder + "/sysdeck.log";
    if (auto aside = set_aside_if_full(file); !aside) return aside.error();
    // O_NOFOLLOW: a link planted in the user's state folder does not redirect the log.
    const int log =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (log < 0) return LogFailure{LogFailure::Kind::not_opened, file, errno};
    // A log made by hand, or by an older start, becomes the user's alone too.
    if (::fchmod(log, 0600) != 0) {
        const int error = errno;
        ::close(log);
        return LogFailure{LogFailure::Kind::not_opened, file, error};
    }
    // The standard streams lose close-on-exec in dup2, so the launched shells share them.
    const int saved_output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (::dup2(log, STDOUT_FILENO) < 0 || ::dup2(log, STDERR_FILENO) < 0) {
        const int error = errno;
        if (saved_output >= 0) ::dup2(saved_output, STDOUT_FILENO);
        if (saved_output >= 0) ::close(saved_output);
        ::close(log);
        return LogFailure{LogFailure::Kind::not_joined, file, error};
    }
    if (saved_output >= 0) ::close(saved_output);
    ::close(log);
    active_log_file() = file;
    return file;
}

Result<std::string, LogFailure> start_user_log() {
    const auto folder =
        log_folder_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), default_folder());
    if (!folder) return LogFailure{LogFailure::Kind::no_home, {}};
    return start_log(*folder);
}

const std::string& log_file() { return active_log_file(); }

std::string launch_end_line(const std::string& command_line, int wait_status, double seconds) {
    char ran[64];
    std::snprintf(ran, sizeof ran, "ended after %.3f s, ", seconds);
    std::string line = ran;
    if (WIFSIGNALED(wait_status)) {
        line +=
            "signal " + std::to_string(WTERMSIG(wait_status)) + signal_name(WTERMSIG(wait_status));
    } else {
        line += "exit status " + std::to_string(WEXITSTATUS(wait_status));
    }
    line += ": " + quoted_for_message(command_line) + "\n";
    return line;
}

}  // namespace sysdeck
