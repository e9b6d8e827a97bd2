// The wording of reading failures: one line each, for the window's message.
#include <utility>

#include "core/common/wording.h"
#include "core/settings/format/settings_format.h"

namespace sysdeck {

namespace {

// In the order of the kinds.
constexpr Words kPhrases[] = {SYSDECK_WORDS("Failures", "early end of the data"),
                              SYSDECK_WORDS("Failures", "unknown opcode"),
                              SYSDECK_WORDS("Failures", "unsafe quoted text"),
                              SYSDECK_WORDS("Failures", "bad escape"),
                              SYSDECK_WORDS("Failures", "bad integer"),
                              SYSDECK_WORDS("Failures", "unknown memo"),
                              SYSDECK_WORDS("Failures", "stack empty"),
                              SYSDECK_WORDS("Failures", "no mark"),
                              SYSDECK_WORDS("Failures", "odd map"),
                              SYSDECK_WORDS("Failures", "wrong type"),
                              SYSDECK_WORDS("Failures", "result not a map of sequences"),
                              SYSDECK_WORDS("Failures", "malformed record"),
                              SYSDECK_WORDS("Failures", "integer out of range"),
                              SYSDECK_WORDS("Failures", "too large")};

// Uses the kind's number as the index into kPhrases, so the enum and the table must change
// together: early_end is 0 and too_large is 13, the last of 14 phrases. A kind added at the end
// without a phrase gets the fallback, but one inserted earlier would shift the phrases after it.
Words phrase_of(ReadErrorKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kPhrases) ? kPhrases[index]
                                       : SYSDECK_WORDS("Failures", "unknown failure");
}

}  // namespace

std::string_view describe(ReadErrorKind kind) { return phrase_of(kind).text; }

ReadError read_error(ReadErrorKind kind, std::size_t offset, Sentence detail) {
    // Taken before detail is moved from below. The English text is what operator== compares; the
    // Sentence is kept beside it for telling the failure in the user's language.
    std::string english = detail.english();
    return ReadError{kind, offset, std::move(english), std::move(detail)};
}

Sentence sentence_for(const ReadError& error) {
    // A pattern of its own, so that no space trails the phrase: early_end at 40 gives "at byte 40:
    // early end of the data".
    if (error.detail.empty())
        return Sentence(SYSDECK_WORDS("Failures", "at byte %1: %2"))
            .with(std::to_string(error.offset))
            .with(Sentence(phrase_of(error.kind)));
    return Sentence(SYSDECK_WORDS("Failures", "at byte %1: %2 %3"))
        .with(std::to_string(error.offset))
        .with(Sentence(phrase_of(error.kind)))
        .with(error.wording ? *error.wording : verbatim(error.detail));
}

std::string describe(const ReadError& error) { return sentence_for(error).english(); }

}  // namespace sysdeck
