#include "core/console_output.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>

namespace sysdeck {

namespace {

// One lock for standard output and one for everything else, so that a stalled reader
// of the echo lines does not also hold back the failure lines.
std::mutex& output_lock(int fd) {
    static std::mutex standard_output;
    static std::mutex other_output;
    return fd == STDOUT_FILENO ? standard_output : other_output;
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

}  // namespace

Result<Done, std::string> write_whole(int fd, std::string_view text) {
    std::lock_guard<std::mutex> hold(output_lock(fd));
    PipeSignalBlocked no_sigpipe;
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            int error = errno;
            if (error == EINTR) continue;
            if (error == EPIPE) no_sigpipe.take_back_raised_signal();
            return std::system_category().message(error);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return Done{};
}

void report_failure(std::string_view what) {
    std::string line = "sysdeck: ";
    line += what;
    line += '\n';
    // Deliberately ignored: the error output itself is what failed.
    (void)write_whole(STDERR_FILENO, line);
}

std::string quoted_for_message(std::string_view text) {
    std::string quoted = "\"";
    for (unsigned char byte : text) {
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
        } else if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace sysdeck
