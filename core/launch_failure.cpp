// The wording of a launch's failures: one line each, naming the command.
#include <string>
#include <system_error>

#include "core/launching.h"
#include "core/message_quoting.h"

namespace sysdeck {

namespace {

// The system's reason for `error`; safe on the launch threads, unlike strerror.
std::string os_reason(int error) { return std::system_category().message(error); }

std::string reason(const LaunchFailure& failure) {
    const std::string directory = "the command directory " + quoted_for_message(failure.directory);
    switch (failure.kind) {
        case LaunchFailureKind::nul_byte:
            return "the command line holds a NUL byte";
        case LaunchFailureKind::no_directory_part:
            return "the command has no directory part";
        case LaunchFailureKind::directory_missing:
            return directory + " does not exist";
        case LaunchFailureKind::directory_unusable:
            return directory + " cannot be used (" + os_reason(failure.error) + ")";
        case LaunchFailureKind::not_a_directory:
            return directory + " is not a directory";
        case LaunchFailureKind::may_not_enter:
            return directory + " may not be entered (" + os_reason(failure.error) + ")";
        case LaunchFailureKind::echo_not_written:
            return "cannot write the command line to standard output (" + os_reason(failure.error) +
                   ")";
        case LaunchFailureKind::shell_not_started:
            return "cannot start /bin/sh in " + quoted_for_message(failure.directory) + " (" +
                   os_reason(failure.error) + ")";
        case LaunchFailureKind::thread_not_started:
            return "cannot start a launch thread (" + os_reason(failure.error) + ")";
    }
    return "it failed";
}

}  // namespace

// For the command /opt/emu/run with no such folder this gives: cannot launch "/opt/emu/run": the
// command directory "/opt/emu" does not exist. No newline is added.
std::string describe(const LaunchFailure& failure) {
    return "cannot launch " + quoted_for_message(failure.command) + ": " + reason(failure);
}

}  // namespace sysdeck
