/*
 * Forks a child that gives up superuser rights if it has them, runs the body and sends its text
 * back through a pipe. Text is the only result, so set-up failures come back as text too, and what
 * the body changes in memory stays in the child.
 */
#include "unprivileged.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace sysdeck::test {

namespace {

constexpr id_t kUnprivileged = 65534;

void write_all(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

std::string run_as_unprivileged_user(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) return "no pipe for the child";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group goes first: once the user is changed, the process may no longer change its
        // group.
        if (::geteuid() == 0 && (::setgid(kUnprivileged) != 0 || ::setuid(kUnprivileged) != 0)) {
            write_all(channel[1], "the child could not become an unprivileged user");
            ::_exit(1);
        }
        // A private $TMPDIR (0700, the superuser's own) is closed to this user: its
        // temporary files (captured output, say) go to /tmp instead.
        const char* temporary = std::getenv("TMPDIR");
        if (temporary != nullptr && ::access(temporary, W_OK | X_OK) != 0)
            ::setenv("TMPDIR", "/tmp", 1);
        write_all(channel[1], body());
        ::_exit(0);
    }
    ::close(channel[1]);
    // Read to the end before waiting: a child whose text overfills the pipe would otherwise block
    // in write while the parent waits for it.
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    if (child < 0) return "no child process";
    ::waitpid(child, nullptr, 0);
    return text;
}

}  // namespace sysdeck::test
