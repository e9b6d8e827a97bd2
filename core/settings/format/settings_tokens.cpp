#include "core/settings/format/settings_tokens.h"

#include <charconv>
#include <cstring>

namespace sysdeck::settings_detail {

bool TokenScanner::next(Token& token) {
    for (;;) {
        Cursor c = cursor();
        if (c.at < c.size) {
            token.opcode = c.bytes[c.at++];
            token.offset = offset(c) - 1;
            bool whole = true;
            if (token.opcode == 'S') {
                TextLine line;
                whole = pass_text(c, line);
                token.quoted = std::string_view(c.bytes + line.at, line.size);
                token.escaped = line.escaped;
                if (line.problem == QuotedTextProblem::unsafe)
                    return fail(ReadErrorKind::unsafe_quoted_text, input_.offset() + line.at,
                                SYSDECK_WORDS("Failures",
                                              "(expected a text between matching quotes, with "
                                              "nothing printable after the closing one)"));
                if (line.problem == QuotedTextProblem::bad_escape)
                    return fail(ReadErrorKind::bad_escape, input_.offset() + line.at,
                                SYSDECK_WORDS("Failures", "(\\x without two hexadecimal digits)"));
            } else if (std::string_view("pgIL").find(token.opcode) != std::string_view::npos) {
                whole = pass_line(c, token.argument);
            }
            if (whole) {
                advance(c);
                return true;
            }
        }
        // The window ends inside the token: more bytes, and the token read again whole.
        const bool opcode_read = pos_ < input_.size();
        if (!refill()) {
            return fail(ReadErrorKind::early_end, input_.offset() + input_.size(),
                        opcode_read ? Sentence(SYSDECK_WORDS("Failures", "in the argument of %1"))
                                          .with(std::string{'\'', token.opcode, '\''})
                                    : Sentence(SYSDECK_WORDS("Failures", "before an opcode")));
        }
    }
}

// The argument of "I": optional white space (space, TAB, VT, FF, CR), an optional sign,
// one or more decimal digits, optional white space; for "L", also an optional "L" right
// after the digits.
std::optional<ReadErrorKind> parse_integer(std::string_view text, bool long_suffix,
                                           std::int64_t& value) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (long_suffix && !text.empty() && text.back() == 'L') text.remove_suffix(1);
    // from_chars takes a "-" but no "+"; either sign must be followed by a digit.
    std::size_t digits = 0;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    else if (!text.empty() && text.front() == '-')
        digits = 1;
    if (text.size() <= digits || text[digits] < '0' || text[digits] > '9')
        return ReadErrorKind::bad_integer;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return ReadErrorKind::bad_integer;
    if (error == std::errc::result_out_of_range) return ReadErrorKind::integer_out_of_range;
    return std::nullopt;
}

}  // namespace sysdeck::settings_detail
