#include "core/settings_tokens.h"

#include <charconv>
#include <cstring>

namespace sysdeck::settings_detail {

bool TokenScanner::next_after_refill(Token& token) {
    for (;;) {
        const std::size_t size = input_.size();
        const char* bytes = input_.data();
        const auto early_end = [&](std::string detail) {
            return fail(ReadErrorKind::early_end, input_.offset() + input_.size(),
                        std::move(detail));
        };
        if (pos_ < size) {
            token.opcode = bytes[pos_];
            if (token.opcode == 'S') {
                const TextLine line = read_text_line(bytes, size, pos_ + 1);
                if (line.problem == QuotedTextProblem::unsafe)
                    return fail(ReadErrorKind::unsafe_quoted_text, input_.offset() + line.at,
                                "(expected a text between matching quotes, with nothing "
                                "printable after the closing one)");
                if (line.problem == QuotedTextProblem::bad_escape)
                    return fail(ReadErrorKind::bad_escape, input_.offset() + line.at,
                                "(\\x without two hexadecimal digits)");
                if (!line.early_end) return next(token);
            } else if (!takes_argument(token.opcode) ||
                       std::memchr(bytes + pos_, '\n', size - pos_) != nullptr) {
                return next(token);
            }
        }
        // More bytes after the window's end, keeping those from the opcode on, which is
        // read again from there.
        const std::size_t kept_from = input_.offset();
        if (!input_.read_more(pos_)) {
            if (pos_ >= size) return early_end("before an opcode");
            return early_end(std::string("in the argument of '") + token.opcode + "'");
        }
        pos_ -= input_.offset() - kept_from;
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
