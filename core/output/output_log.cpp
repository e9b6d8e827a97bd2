// The log's folder and file, checked and opened without following links, and set aside
// under the folder's lock (output_log.h).
#include "core/output/output_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "core/common/descriptor.h"
#include "core/common/entry_kind.h"
#include "core/common/folder_lock.h"
#include "core/common/message_quoting.h"
#include "core/common/places.h"
#include "core/common/private_folders.h"
#include "core/common/system_reason.h"
#include "core/output/console_output.h"

namespace sysdeck {

namespace {

constexpr const char* kLogName = "sysdeck.log";
constexpr const char* kOlderLogName = "sysdeck.log.1";

// The log in use: set once by start_log, before any launch thread exists; the folder's
// descriptor stays open for the settings aside while Sysdeck runs.
struct ActiveLog {
    std::string file;
    std::string folder;
    int folder_fd = -1;
    std::mutex setting_aside;  // one thread of this process at a time
};

ActiveLog& active_log() {
    static ActiveLog log;
    return log;
}

// Why the entry open at `fd` (`what`: "the folder", "the log") is not to be used, or
// nothing: it must be of the kind wanted, the user's own, and writable by nobody else.
std::optional<std::string> why_not_ours(int fd, bool folder) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return system_reason(errno);
    const bool right_kind = folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
    if (!right_kind)
        return "it is " + std::string(entry_kind(info.st_mode)) + ", not " +
               (folder ? "a folder" : "a regular file");
    if (info.st_uid != ::geteuid())
        return "it belongs to the user " + std::to_string(info.st_uid) + ", not to you";
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        return std::string("others may write to it (mode ") + mode + ")";
    }
    return std::nullopt;
}

LogFailure not_ours(const std::string& path, std::string why) {
    return LogFailure{LogFailure::Kind::not_ours, path, 0, std::move(why)};
}

// The folder, opened without following a link at its place, checked and made the user's
// alone.
Result<Descriptor, LogFailure> open_log_folder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        struct stat info {};
        if ((error == ELOOP || error == ENOTDIR) && ::lstat(folder.c_str(), &info) == 0)
            return not_ours(folder,
                            "it is " + std::string(entry_kind(info.st_mode)) + ", not a folder");
        return LogFailure{LogFailure::Kind::not_opened, folder, error};
    }
    if (auto why = why_not_ours(fd.get(), true)) return not_ours(folder, std::move(*why));
    if (::fchmod(fd.get(), 0700) != 0)
        return LogFailure{LogFailure::Kind::not_opened, folder, errno};
    return fd;
}

// Opens `name` in folder `in` as open(2) with `flags` would, never following a link and
// never waiting (a named pipe), and checks what it opened. Nothing there: an fd of -1.
Result<Descriptor, LogFailure> open_log_entry(int in, const std::string& path, const char* name,
                                              int flags) {
    Descriptor fd(::openat(in, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        const int error = errno;
        struct stat info {};
        if (error == ENOENT) return Descriptor{};
        if ((error == ELOOP || error == ENXIO) &&
            ::fstatat(in, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
            return not_ours(
                path, "it is " + std::string(entry_kind(info.st_mode)) + ", not a regular file");
        return LogFailure{LogFailure::Kind::not_opened, path, error};
    }
    if (auto why = why_not_ours(fd.get(), false)) return not_ours(path, std::move(*why));
    if (::fchmod(fd.get(), 0600) != 0) return LogFailure{LogFailure::Kind::not_opened, path, errno};
    return fd;
}

// Under the folder's lock: moves a log past the bound to "sysdeck.log.1" (only when it is
// still `writing`'s file, when that is given: else another Sysdeck has done it), and opens
// the log for appending, made when missing.
Result<Descriptor, LogFailure> open_log_within_bound(int in, const std::string& folder,
                                                     const struct stat* writing) {
    const std::string file = folder + "/" + kLogName;
    auto current = open_log_entry(in, file, kLogName, O_RDONLY);
    if (!current) return current.error();
    struct stat info {};
    if (current.value().get() >= 0 && ::fstat(current.value().get(), &info) == 0 &&
        static_cast<std::uintmax_t>(info.st_size) > kLogBound &&
        (writing == nullptr ||
         (info.st_dev == writing->st_dev && info.st_ino == writing->st_ino))) {
        const std::string older = folder + "/" + kOlderLogName;
        if (::renameat(in, kLogName, in, kOlderLogName) != 0)
            return LogFailure{LogFailure::Kind::not_set_aside, older, errno};
    }
    auto log = open_log_entry(in, file, kLogName, O_WRONLY | O_CREAT | O_APPEND);
    if (!log) return log.error();
    if (log.value().get() < 0) return LogFailure{LogFailure::Kind::not_opened, file, ENOENT};
    // Blocking again: a regular file never waits, and the launched programs share it.
    const int flags = ::fcntl(log.value().get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(log.value().get(), F_SETFL, flags & ~O_NONBLOCK);
    return log;
}

// Points standard output and error output at `log`; both stay as they were on failure.
// The standard streams lose close-on-exec in dup2, so the launched shells share them.
Result<Done, int> join_outputs(int log) {
    const int saved_output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (::dup2(log, STDOUT_FILENO) < 0 || ::dup2(log, STDERR_FILENO) < 0) {
        const int error = errno;
        if (saved_output >= 0) ::dup2(saved_output, STDOUT_FILENO);
        if (saved_output >= 0) ::close(saved_output);
        return error;
    }
    if (saved_output >= 0) ::close(saved_output);
    return Done{};
}

}  // namespace

std::optional<std::string> log_folder_path(const char* xdg_state_home, const char* home,
                                           const std::string& account_home) {
    return xdg_sysdeck_folder(xdg_state_home, home, account_home, ".local/state");
}

std::string describe(const LogFailure& failure) {
    const std::string reason = system_reason(failure.error);
    switch (failure.kind) {
        case LogFailure::Kind::no_home:
            return "cannot keep a log: HOME is not an absolute path and the password database "
                   "names no home folder";
        case LogFailure::Kind::not_made:
            return "cannot make the folder " + quoted_for_message(failure.path) +
                   " for the log: " + why_not_made(failure.error);
        case LogFailure::Kind::not_ours:
            return "cannot keep the log in " + quoted_for_message(failure.path) + ": " +
                   failure.why + "; it is left as it is";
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
    auto in = open_log_folder(folder);
    if (!in) return in.error();
    const std::string file = folder + "/" + kLogName;
    Result<Descriptor, LogFailure> log = [&] {
        const FolderLock locked(in.value().get());
        return open_log_within_bound(in.value().get(), folder, nullptr);
    }();
    if (!log) return log.error();
    const int first_error_output = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (auto joined = join_outputs(log.value().get()); !joined) {
        if (first_error_output >= 0) ::close(first_error_output);
        return LogFailure{LogFailure::Kind::not_joined, file, joined.error()};
    }
    ActiveLog& active = active_log();
    active.file = file;
    active.folder = folder;
    active.folder_fd = in.value().release();
    note_outputs_logged(first_error_output, file);
    return file;
}

Result<std::string, LogFailure> start_user_log() {
    const auto folder =
        log_folder_path(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"), default_folder());
    if (!folder) return LogFailure{LogFailure::Kind::no_home, {}};
    return start_log(*folder);
}

const std::string& log_file() { return active_log().file; }

void keep_log_within_bound() {
    ActiveLog& active = active_log();
    if (active.folder_fd < 0) return;
    const std::lock_guard<std::mutex> one_at_a_time(active.setting_aside);
    struct stat writing {};
    if (::fstat(STDOUT_FILENO, &writing) != 0 ||
        static_cast<std::uintmax_t>(writing.st_size) <= kLogBound)
        return;
    Result<Descriptor, LogFailure> log = [&] {
        const FolderLock locked(active.folder_fd);
        return open_log_within_bound(active.folder_fd, active.folder, &writing);
    }();
    if (!log) {
        report_failure(describe(log.error()) + "; the output stays where it was");
        return;
    }
    if (auto joined = join_outputs(log.value().get()); !joined)
        report_failure(
            describe(LogFailure{LogFailure::Kind::not_joined, active.file, joined.error()}) +
            "; the output stays where it was");
}

}  // namespace sysdeck
