// The wording of reading failures: one line each, for the window's message.
#include "core/settings_format.h"

namespace sysdeck {

// Turns a reading failure into one line of English: this overload maps the kind to a fixed phrase,
// and the one below puts the byte offset before that phrase and any detail after it. The phrases
// are string literals, so the returned view stays valid for the whole run.
std::string_view describe(ReadErrorKind kind) {
    switch (kind) {
        case ReadErrorKind::early_end:
            return "early end of the data";
        case ReadErrorKind::unknown_opcode:
            return "unknown opcode";
        case ReadErrorKind::unsafe_quoted_text:
            return "unsafe quoted text";
        case ReadErrorKind::bad_escape:
            return "bad escape";
        case ReadErrorKind::bad_integer:
            return "bad integer";
        case ReadErrorKind::unknown_memo:
            return "unknown memo";
        case ReadErrorKind::stack_empty:
            return "stack empty";
        case ReadErrorKind::no_mark:
            return "no mark";
        case ReadErrorKind::odd_map:
            return "odd map";
        case ReadErrorKind::wrong_type:
            return "wrong type";
        case ReadErrorKind::not_map_of_sequences:
            return "result not a map of sequences";
        case ReadErrorKind::malformed_record:
            return "malformed record";
        case ReadErrorKind::integer_out_of_range:
            return "integer out of range";
        case ReadErrorKind::too_large:
            return "too large";
    }
    // Reached only by a value that matches no case above; a kind added without its own case ends
    // up here too.
    return "unknown failure";
}

// With offset 12, kind bad_escape and no detail this gives "at byte 12: bad escape".
std::string describe(const ReadError& error) {
    std::string line = "at byte " + std::to_string(error.offset) + ": ";
    line += describe(error.kind);
    // The space goes in only together with a detail, so a line without one has no trailing blank.
    if (!error.detail.empty()) {
        line += ' ';
        line += error.detail;
    }
    return line;
}

}  // namespace sysdeck
