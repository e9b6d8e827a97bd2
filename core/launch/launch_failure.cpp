// The wording of a launch's failures: one line each, naming the command, for the error
// output and, in plainer words, for the user's alert.
#include <string>
#include <system_error>

#include "core/common/message_quoting.h"
#include "core/launch/launching.h"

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
        case LaunchFailureKind::program_not_found:
            return "/bin/sh found no such program (exit status 127)";
        case LaunchFailureKind::program_not_executable:
            return "/bin/sh could not execute the program (exit status 126)";
    }
    return "it failed";
}

// The reason in the user's words.
std::string plain_reason(const LaunchFailure& failure) {
    const std::string folder = quoted_for_message(failure.directory);
    switch (failure.kind) {
        case LaunchFailureKind::nul_byte:
            return "the command line holds a NUL byte";
        case LaunchFailureKind::no_directory_part:
            return "a Command needs its folder, for example /usr/bin/wc rather than wc";
        case LaunchFailureKind::directory_missing:
            return "its folder " + folder + " does not exist";
        case LaunchFailureKind::not_a_directory:
            return folder + " is not a folder";
        case LaunchFailureKind::directory_unusable:
        case LaunchFailureKind::may_not_enter:
            return "its folder " + folder + " cannot be entered (" + os_reason(failure.error) + ")";
        case LaunchFailureKind::echo_not_written:
            return "its command line could not be written to the output (" +
                   os_reason(failure.error) + ")";
        case LaunchFailureKind::shell_not_started:
            return "the shell /bin/sh could not be started (" + os_reason(failure.error) + ")";
        case LaunchFailureKind::thread_not_started:
            return "the launch could not be started (" + os_reason(failure.error) + ")";
        case LaunchFailureKind::program_not_found:
            return "the program was not found";
        case LaunchFailureKind::program_not_executable:
            return "the program could not be executed; is it marked executable?";
    }
    return "it failed";
}

}  // namespace

std::string describe(const LaunchFailure& failure) {
    return "cannot launch " + quoted_for_message(failure.command) + ": " + reason(failure);
}

std::string explain_to_user(const LaunchFailure& failure, const std::string& log_file) {
    std::string text =
        "Could not run " + quoted_for_message(failure.command) + ": " + plain_reason(failure);
    if (text.back() != '?') text += '.';
    if (!log_file.empty()) text += " Details are in the log " + quoted_for_message(log_file) + ".";
    return text;
}

std::string explain_folded_failures(int count, const std::string& log_file) {
    const bool one = count == 1;
    return std::to_string(count) + (one ? " more launch" : " more launches") +
           " could not run while the alert was open; " +
           (one ? "its reason is" : "their reasons are") + " in " +
           (log_file.empty() ? "the error output" : "the log " + quoted_for_message(log_file)) +
           ".";
}

}  // namespace sysdeck
