#include "core/settings_tokens.h"

#include <charconv>
#include <cstring>

#include "core/settings_quoting.h"

namespace sysdeck::settings_detail {

namespace {

bool takes_argument(char opcode) {
    return opcode == 'p' || opcode == 'g' || opcode == 'S' || opcode == 'I' || opcode == 'L';
}

const char* early_end_in(char opcode) {
    switch (opcode) {
        case 'p':
            return "in the argument of 'p'";
        case 'g':
            return "in the argument of 'g'";
        case 'S':
            return "in the argument of 'S'";
        case 'I':
            return "in the argument of 'I'";
    }
    return "in the argument of 'L'";
}

}  // namespace

ReadError TokenScanner::early_end(const char* detail) const {
    return ReadError{ReadErrorKind::early_end, input_.offset() + input_.size(), detail};
}

Result<Token, ReadError> TokenScanner::next() {
    for (;;) {
        const char* bytes = input_.data();
        const std::size_t size = input_.size();
        // Whatever the window lacks, it is refilled keeping the bytes from the opcode on,
        // and the token is read again from there.
        const auto refill = [&] {
            const std::size_t kept_from = input_.offset();
            const bool more = input_.read_more(pos_);
            pos_ -= input_.offset() - kept_from;
            return more;
        };
        if (pos_ >= size) {
            if (refill()) continue;
            return early_end("before an opcode");
        }
        Token token;
        token.opcode = bytes[pos_];
        token.offset = input_.offset() + pos_;
        if (!takes_argument(token.opcode)) {
            ++pos_;
            ++count_;
            return token;
        }
        const std::size_t from = pos_ + 1;
        std::size_t lf;
        if (token.opcode == 'S') {
            const TextLine line = read_text_line(bytes, size, from);
            if (line.early_end) {
                if (refill()) continue;
                return early_end(early_end_in(token.opcode));
            }
            if (line.problem == QuotedTextProblem::unsafe) {
                return ReadError{ReadErrorKind::unsafe_quoted_text, input_.offset() + line.at,
                                 "(expected a text between matching quotes, with nothing "
                                 "printable after the closing one)"};
            }
            if (line.problem == QuotedTextProblem::bad_escape) {
                return ReadError{ReadErrorKind::bad_escape, input_.offset() + line.at,
                                 "(\\x without two hexadecimal digits)"};
            }
            token.quoted = std::string_view(bytes + line.at, line.size);
            token.escaped = line.escaped;
            lf = line.end;
        } else {
            const void* found = std::memchr(bytes + from, '\n', size - from);
            if (found == nullptr) {
                if (refill()) continue;
                return early_end(early_end_in(token.opcode));
            }
            lf = static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
        }
        token.argument = std::string_view(bytes + from, lf - from);
        pos_ = lf + 1;
        ++count_;
        return token;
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
