// The wording of reading failures: one line each, for the window's message.
#include "core/settings/format/settings_format.h"

namespace sysdeck {

std::string_view describe(ReadErrorKind kind) {
    // In the order of the kinds.
    static constexpr std::string_view kPhrases[] = {"early end of the data",
                                                    "unknown opcode",
                                                    "unsafe quoted text",
                                                    "bad escape",
                                                    "bad integer",
                                                    "unknown memo",
                                                    "stack empty",
                                                    "no mark",
                                                    "odd map",
                                                    "wrong type",
                                                    "result not a map of sequences",
                                                    "malformed record",
                                                    "integer out of range",
                                                    "too large"};
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kPhrases) ? kPhrases[index] : "unknown failure";
}

std::string describe(const ReadError& error) {
    std::string line = "at byte " + std::to_string(error.offset) + ": ";
    line += describe(error.kind);
    if (!error.detail.empty()) {
        line += ' ';
        line += error.detail;
    }
    return line;
}

}  // namespace sysdeck
