// The wording of a launch's failures: one line each, naming the command, for the error
// output and, in plainer words, for the user's alert.
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "core/common/message_quoting.h"
#include "core/launch/launching.h"

namespace sysdeck {

namespace {

// The system's reason for `error`; safe on the launch threads, unlike strerror.
std::string os_reason(int error) { return std::system_category().message(error); }

// How one kind of failure is told: the reason on the error output and in the user's
// words for the alert. "{folder}" stands for the quoted command directory, "{why}" for
// the system's reason.
struct Wording {
    LaunchFailureKind kind;
    const char* line;
    const char* alert;
    bool kept_from_running;
};

// One row per kind, in the order of LaunchFailureKind.
constexpr Wording kWordings[] = {
    {LaunchFailureKind::nul_byte, "the command line holds a NUL byte",
     "the command line holds a NUL byte", true},
    {LaunchFailureKind::no_directory_part, "the command has no directory part",
     "a Command needs its folder, for example /usr/bin/wc rather than wc", true},
    {LaunchFailureKind::directory_missing, "the command directory {folder} does not exist",
     "its folder {folder} does not exist", true},
    {LaunchFailureKind::directory_unusable, "the command directory {folder} cannot be used ({why})",
     "its folder {folder} cannot be entered ({why})", true},
    {LaunchFailureKind::not_a_directory, "the command directory {folder} is not a directory",
     "{folder} is not a folder", true},
    {LaunchFailureKind::may_not_enter, "the command directory {folder} may not be entered ({why})",
     "its folder {folder} cannot be entered ({why})", true},
    {LaunchFailureKind::echo_not_written,
     "cannot write the command line to standard output ({why})",
     "its command line could not be written to the output ({why})", false},
    {LaunchFailureKind::shell_not_started, "cannot start /bin/sh in {folder} ({why})",
     "the shell /bin/sh could not be started ({why})", true},
    {LaunchFailureKind::thread_not_started, "cannot start a launch thread ({why})",
     "the launch could not be started ({why})", true},
    {LaunchFailureKind::program_not_found, "/bin/sh found no such program (exit status 127)",
     "the program was not found", true},
    {LaunchFailureKind::program_not_executable,
     "/bin/sh could not execute the program (exit status 126)",
     "the program could not be executed; is it marked executable?", true},
};

constexpr bool InKindOrder() {
    int expected = 0;
    for (const Wording& wording : kWordings) {
        if (static_cast<int>(wording.kind) != expected++) return false;
    }
    return true;
}
static_assert(InKindOrder(), "one wording per failure kind, in the order of the kinds");

const Wording& WordingOf(LaunchFailureKind kind) { return kWordings[static_cast<int>(kind)]; }

// `text` with its "{folder}" and "{why}" filled in for `failure`.
std::string Filled(std::string_view text, const LaunchFailure& failure) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("{folder}")) {
            out += quoted_for_message(failure.directory);
            at += std::string_view("{folder}").size();
        } else if (text.substr(at).starts_with("{why}")) {
            out += os_reason(failure.error);
            at += std::string_view("{why}").size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

std::string describe(const LaunchFailure& failure) {
    return "cannot launch " + quoted_for_message(failure.command) + ": " +
           Filled(WordingOf(failure.kind).line, failure);
}

std::string explain_to_user(const LaunchFailure& failure, const std::string& log_file) {
    std::string text = "Could not run " + quoted_for_message(failure.command) + ": " +
                       Filled(WordingOf(failure.kind).alert, failure);
    if (text.back() != '?') text += '.';
    if (!log_file.empty()) text += " Details are in the log " + quoted_for_message(log_file) + ".";
    return text;
}

bool kept_from_running(const LaunchFailure& failure) {
    return WordingOf(failure.kind).kept_from_running;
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
