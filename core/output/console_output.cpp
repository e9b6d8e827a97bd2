#include "core/output/console_output.h"

#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "core/common/message_quoting.h"
#include "core/common/system_reason.h"
#include "core/output/log_time.h"

namespace sysdeck {

namespace {

// Whether descriptors `a` and `b` lead to the same file (the same terminal, pipe or log).
bool same_file(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The lock of the echo lines, and one for output that goes elsewhere. Failure lines take
// the echo lines' lock whenever the two outputs lead to the same file (a terminal, or
// "2>&1"), so that they never cut into an echo written in pieces; when they go elsewhere,
// a stalled reader of the echo lines does not also hold back the failure lines.
std::mutex& output_lock(int fd) {
    static std::mutex standard_output;
    static std::mutex other_output;
    if (fd == STDOUT_FILENO || same_file(fd, STDOUT_FILENO)) return standard_output;
    return other_output;
}

// Blocks SIGPIPE on the calling thread while it lives. A write to a pipe whose reader
// has gone then fails with EPIPE; the signal it raised is taken back so that it is not
// delivered once the mask is restored.
class PipeSignalBlocked {
public:
    PipeSignalBlocked() {
        sigemptyset(&pipe_only_);
        sigaddset(&pipe_only_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_only_, &previous_);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~PipeSignalBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    PipeSignalBlocked(const PipeSignalBlocked&) = delete;
    PipeSignalBlocked& operator=(const PipeSignalBlocked&) = delete;

    void take_back_raised_signal() {
        if (was_pending_) return;
        timespec no_wait{};
        sigtimedwait(&pipe_only_, nullptr, &no_wait);
    }

private:
    sigset_t pipe_only_;
    sigset_t previous_;
    bool was_pending_ = false;
};

// Where the outputs go to the log: set once, before any launch thread exists.
struct LoggedOutputs {
    int first_error_output = -1;
    std::string log_path;
    std::atomic<bool> failure_told{false};
};

LoggedOutputs& logged_outputs() {
    static LoggedOutputs outputs;
    return outputs;
}

// Tells on the error output the program started with that the log cannot be written,
// the first time it is found so; later failures stay unsaid, since the user knows.
void tell_log_unwritable(int fd, int error) {
    LoggedOutputs& outputs = logged_outputs();
    if (outputs.first_error_output < 0 || (fd != STDOUT_FILENO && fd != STDERR_FILENO)) return;
    if (outputs.failure_told.exchange(true)) return;
    const std::string line = "sysdeck: cannot write to the log " +
                             quoted_for_message(outputs.log_path) + ": " + system_reason(error) +
                             "; Sysdeck goes on, and its output and the launched programs' "
                             "is lost until the log can be written again\n";
    // Deliberately ignored: this is the last place left to tell.
    (void)::write(outputs.first_error_output, line.data(), line.size());
}

}  // namespace

void note_outputs_logged(int first_error_output, std::string log_path) {
    logged_outputs().first_error_output = first_error_output;
    logged_outputs().log_path = std::move(log_path);
}

std::string stamped(std::string_view line) {
    if (logged_outputs().log_path.empty()) return std::string(line);
    return log_time(std::time(nullptr)) + " " + std::string(line);
}

Result<Done, int> write_whole(int fd, std::string_view text) {
    std::lock_guard<std::mutex> hold(output_lock(fd));
    PipeSignalBlocked no_sigpipe;
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            int error = errno;
            if (error == EINTR) continue;
            if (error == EPIPE) no_sigpipe.take_back_raised_signal();
            tell_log_unwritable(fd, error);
            return error;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return Done{};
}

void write_own_line(std::string_view what) {
    std::string line = "sysdeck: ";
    line += what;
    line += '\n';
    // Deliberately ignored: the error output itself is what failed, so there is nowhere
    // left to tell (but in a log, which tells it once itself).
    (void)write_whole(STDERR_FILENO, stamped(line));
}

void report_failure(std::string_view what) { write_own_line(what); }

}  // namespace sysdeck
