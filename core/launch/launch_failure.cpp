// The wording of a launch's failures: one line each, naming the command, for the error
// output and, in plainer words, for the user's alert.
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/common/message_quoting.h"
#include "core/common/system_reason.h"
#include "core/common/wording.h"
#include "core/launch/launching.h"

namespace sysdeck {

namespace {

// The system's reason for `error`, in English; safe on the launch threads.
std::string os_reason(int error) { return system_reason(error); }

// How one kind of failure is told: the reason on the error output, where "{folder}"
// stands for the quoted command directory and "{why}" for the system's reason, and in the
// user's words for the alert, translated, with the same two as %1 and %2.
struct Wording {
    // WordingOf never reads this field, it goes by position; the field is there so that
    // InKindOrder can compare each row with its place in the table.
    LaunchFailureKind kind;
    // English only, filled in by Filled for describe.
    const char* line;
    // Its final byte matters too: explanation_for looks at it to decide whether the sentence
    // around it adds a full stop.
    Words alert;
    // False only for echo_not_written; kept_from_running hands this value out unchanged.
    bool kept_from_running;
};

// One row per kind, in the order of LaunchFailureKind.
constexpr Wording kWordings[] = {
    {LaunchFailureKind::nul_byte, "the command line holds a NUL byte",
     SYSDECK_WORDS("Failures", "the command line holds a NUL byte"), true},
    {LaunchFailureKind::no_directory_part, "the command has no directory part",
     SYSDECK_WORDS("Failures",
                   "a Command needs its folder, for example /usr/bin/wc rather than wc"),
     true},
    {LaunchFailureKind::directory_missing, "the command directory {folder} does not exist",
     SYSDECK_WORDS("Failures", "its folder %1 does not exist"), true},
    {LaunchFailureKind::directory_unusable, "the command directory {folder} cannot be used ({why})",
     SYSDECK_WORDS("Failures", "its folder %1 cannot be entered (%2)"), true},
    {LaunchFailureKind::not_a_directory, "the command directory {folder} is not a directory",
     SYSDECK_WORDS("Failures", "%1 is not a folder"), true},
    {LaunchFailureKind::may_not_enter, "the command directory {folder} may not be entered ({why})",
     SYSDECK_WORDS("Failures", "its folder %1 cannot be entered (%2)"), true},
    {LaunchFailureKind::echo_not_written,
     "cannot write the command line to standard output ({why})",
     SYSDECK_WORDS("Failures", "its command line could not be written to the output (%2)"), false},
    {LaunchFailureKind::shell_not_started, "cannot start /bin/sh in {folder} ({why})",
     SYSDECK_WORDS("Failures", "the shell /bin/sh could not be started (%2)"), true},
    {LaunchFailureKind::thread_not_started, "cannot start a launch thread ({why})",
     SYSDECK_WORDS("Failures", "the launch could not be started (%2)"), true},
    {LaunchFailureKind::program_not_found, "/bin/sh found no such program (exit status 127)",
     SYSDECK_WORDS("Failures", "the program was not found"), true},
    {LaunchFailureKind::program_not_executable,
     "/bin/sh could not execute the program (exit status 126)",
     SYSDECK_WORDS("Failures", "the program could not be executed; is it marked executable?"),
     true},
};

// Walks the rows with a counter from 0, so the first row must have kind 0, the second kind 1 and
// so on. Two swapped rows, or one left out in the middle, give false and stop the build at the
// static_assert below.
constexpr bool InKindOrder() {
    int expected = 0;
    for (const Wording& wording : kWordings) {
        if (static_cast<int>(wording.kind) != expected++) return false;
    }
    return true;
}
static_assert(InKindOrder(), "one wording per failure kind, in the order of the kinds");

// The kind's number is used directly as the row index, with no range check, so a kind added to the
// enum needs its row here at the same position.
const Wording& WordingOf(LaunchFailureKind kind) { return kWordings[static_cast<int>(kind)]; }

// `text` with its "{folder}" and "{why}" filled in for `failure`.
std::string Filled(std::string_view text, const LaunchFailure& failure) {
    std::string out;
    // One pass from left to right. What is filled in goes straight to `out` and is not scanned
    // again, so a directory whose own name contains "{why}" is shown as it is.
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("{folder}")) {
            out += quoted_for_message(failure.directory);
            // Steps over the whole marker, 8 bytes for "{folder}", so that none of it is copied.
            at += std::string_view("{folder}").size();
        } else if (text.substr(at).starts_with("{why}")) {
            out += os_reason(failure.error);
            at += std::string_view("{why}").size();
        } else {
            // Any other byte is copied as it stands, including a "{" that begins neither marker.
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

// For a nul_byte failure the part after the quoted command reads ": the command line holds a NUL
// byte"; that line has no marker, so the directory and the error number go unused.
std::string describe(const LaunchFailure& failure) {
    return "cannot launch " + quoted_for_message(failure.command) + ": " +
           Filled(WordingOf(failure.kind).line, failure);
}

// Builds the alert from the inside out: the reason, with its own %1 and %2, becomes %2 of "Could
// not run", and that whole sentence becomes %1 of the one naming the log. The result stays a
// Sentence; explain_to_user takes its English text.
Sentence explanation_for(const LaunchFailure& failure, const std::string& log_file) {
    const Words reason = WordingOf(failure.kind).alert;
    // A reason that asks a question ends the sentence itself.
    const std::string_view english = reason.text;
    // The test is made on the English source text. Of the present reasons only
    // program_not_executable ends in "?", and a fixed "%2." would show it as "?.".
    Sentence text = english.ends_with('?')
                        ? Sentence(SYSDECK_WORDS("Failures", "Could not run %1: %2"))
                        : Sentence(SYSDECK_WORDS("Failures", "Could not run %1: %2."));
    // The order of the with calls matters: the first value is %1, the next %2. The reason is
    // always given both the directory and the system's reason, even where its text uses neither
    // or, as for shell_not_started, only %2.
    text.with(quoted_for_message(failure.command))
        .with(Sentence(reason)
                  .with(quoted_for_message(failure.directory))
                  .with(SystemReason{failure.error}));
    // An empty `log_file` means there is no log to point to, so the sentence ends here.
    if (log_file.empty()) return text;
    return Sentence(SYSDECK_WORDS("Failures", "%1 Details are in the log %2."))
        .with(std::move(text))
        .with(quoted_for_message(log_file));
}

std::string explain_to_user(const LaunchFailure& failure, const std::string& log_file) {
    return explanation_for(failure, log_file).english();
}

bool kept_from_running(const LaunchFailure& failure) {
    return WordingOf(failure.kind).kept_from_running;
}

// The plural text is given through SYSDECK_COUNTED_WORDS and the singular English beside it, with
// `count` to choose by. A change of wording has to be made in both, and in both branches.
Sentence folded_failures(int count, const std::string& log_file) {
    if (!log_file.empty()) {
        return Sentence(counted(SYSDECK_COUNTED_WORDS("Failures",
                                                      "%n more launches could not run while "
                                                      "the alert was open; their reasons are "
                                                      "in the log %1."),
                                "%n more launch could not run while the alert was open; its "
                                "reason is in the log %1.",
                                count))
            .with(quoted_for_message(log_file));
    }
    // This text has no %1, so nothing is filled in after `counted`; it sends the reader to the
    // error output instead of a log.
    return Sentence(counted(SYSDECK_COUNTED_WORDS("Failures",
                                                  "%n more launches could not run while the "
                                                  "alert was open; their reasons are in the "
                                                  "error output."),
                            "%n more launch could not run while the alert was open; its reason "
                            "is in the error output.",
                            count));
}

std::string explain_folded_failures(int count, const std::string& log_file) {
    return folded_failures(count, log_file).english();
}

}  // namespace sysdeck
