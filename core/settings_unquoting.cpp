// Reading quoted texts of the settings file: finding the closing quote, checking what
// follows it and the escapes, and decoding.
#include <cstdint>
#include <cstring>

#include "core/byte_scan.h"
#include "core/settings_quoting.h"

namespace sysdeck {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

bool is_hex_pair(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && hex_value(text[at]) >= 0 && hex_value(text[at + 1]) >= 0;
}

// The index of the first byte from `i` on that is `quote`, a backslash or `stop`, or the
// text's size.
std::size_t skip_plain_bytes(std::string_view text, std::size_t i, char quote, char stop) {
    using namespace byte_scan;
    const std::size_t n = text.size();
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t word = load_word(text.data() + i);
        const std::uint64_t flags = bytes_equal(word, static_cast<unsigned char>(quote)) |
                                    bytes_equal(word, '\\') |
                                    bytes_equal(word, static_cast<unsigned char>(stop));
        if (flags != 0) return i + first_flagged(flags);
    }
    while (i < n && text[i] != quote && text[i] != '\\' && text[i] != stop) ++i;
    return i;
}

// Checks a quoted text in one pass. With `line` set, `text` is the rest of the data and
// the argument ends at its first LF; otherwise `text` is the whole argument.
//
// Walking forward and letting every backslash take the byte after it finds the same
// closing quote as counting the backslashes before each quote: a quote is taken by a
// backslash exactly when an odd run of them stands before it.
TextLine scan(std::string_view text, bool line) {
    const std::size_t n = text.size();
    TextLine result;
    const auto unsafe_at = [&](std::size_t at) {
        result.problem = QuotedTextProblem::unsafe;
        result.at = static_cast<std::uint32_t>(at);
        return result;
    };
    // The argument's end when a problem was found before it: a missing LF comes first.
    const auto line_end_from = [&](std::size_t from) {
        if (!line) return n;
        const void* lf = std::memchr(text.data() + from, '\n', n - from);
        return lf == nullptr ? std::string_view::npos
                             : static_cast<std::size_t>(static_cast<const char*>(lf) - text.data());
    };
    const auto fail_at = [&](std::size_t at, std::size_t search_from) {
        const std::size_t end = line_end_from(search_from);
        if (end == std::string_view::npos) {
            result.early_end = true;
            return result;
        }
        result.line_size = static_cast<std::uint32_t>(end);
        return unsafe_at(at);
    };
    const char lf = line ? '\n' : '\0';
    const bool lf_ends = line;

    if (n == 0) {
        if (line) {
            result.early_end = true;
            return result;
        }
        return unsafe_at(0);
    }
    const char quote = text[0];
    if (quote != '\'' && quote != '"') return fail_at(0, 0);

    std::size_t i = 1;
    std::size_t bad_escape = std::string_view::npos;
    bool escaped = false;
    while (true) {
        i = skip_plain_bytes(text, i, quote, lf);
        if (i >= n) return fail_at(n, n);
        const char c = text[i];
        if (c == quote) break;
        if (lf_ends && c == lf) return fail_at(i, i);
        if (c == '\\') {
            escaped = true;
            if (i + 1 >= n) return fail_at(n, n);
            const char next = text[i + 1];
            if (lf_ends && next == lf) return fail_at(i + 1, i + 1);
            // Reported only once the argument proves otherwise sound (no LF is a hex digit).
            if (next == 'x' && bad_escape == std::string_view::npos && !is_hex_pair(text, i + 2))
                bad_escape = i;
            i += 2;
            continue;
        }
        ++i;
    }
    const std::size_t close = i;
    std::size_t end = close + 1;
    if (line) {
        if (end >= n) return fail_at(n, n);
        while (text[end] != '\n') {
            if (static_cast<unsigned char>(text[end]) > 0x20) return fail_at(end, end);
            if (++end >= n) return fail_at(n, n);
        }
    } else {
        for (; end < n; ++end) {
            if (static_cast<unsigned char>(text[end]) > 0x20) return unsafe_at(end);
        }
    }
    result.line_size = static_cast<std::uint32_t>(end);
    if (bad_escape != std::string_view::npos) {
        result.problem = QuotedTextProblem::bad_escape;
        result.at = static_cast<std::uint32_t>(bad_escape);
        return result;
    }
    result.at = static_cast<std::uint32_t>(close - 1);
    result.escaped = escaped;
    return result;
}

}  // namespace

QuotedTextCheck check_quoted_text(std::string_view argument) {
    const TextLine line = scan(argument, false);
    if (line.problem != QuotedTextProblem::none) return {line.problem, line.at};
    return {QuotedTextProblem::none, 0, line.at, line.escaped};
}

TextLine scan_text_line(std::string_view rest) { return scan(rest, true); }

void decode_text_body(std::string_view body, bool escaped, std::string& out) {
    if (!escaped) {
        out.assign(body);
        return;
    }
    out.clear();
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        const void* hit = std::memchr(body.data() + i, '\\', body.size() - i);
        const std::size_t slash =
            hit == nullptr ? body.size()
                           : static_cast<std::size_t>(static_cast<const char*>(hit) - body.data());
        out.append(body.data() + i, slash - i);
        if (slash == body.size()) break;
        // The closing-quote rule means a backslash is never the body's last byte (an odd
        // run before the quote would have escaped it); kept as a plain byte all the same.
        if (slash + 1 == body.size()) {
            out.push_back('\\');
            break;
        }
        const char next = body[slash + 1];
        i = slash + 2;
        switch (next) {
            case '\\':
                out.push_back('\\');
                break;
            case '\'':
                out.push_back('\'');
                break;
            case '"':
                out.push_back('"');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 'a':
                out.push_back('\x07');
                break;
            case 'b':
                out.push_back('\x08');
                break;
            case 'f':
                out.push_back('\x0C');
                break;
            case 'v':
                out.push_back('\x0B');
                break;
            case 'x':
                // Checked to have two hexadecimal digits.
                out.push_back(static_cast<char>(hex_value(body[i]) * 16 + hex_value(body[i + 1])));
                i += 2;
                break;
            default:
                if (is_octal(next)) {
                    unsigned value = static_cast<unsigned>(next - '0');
                    for (int more = 0; more < 2 && i < body.size() && is_octal(body[i]);
                         ++more, ++i) {
                        value = value * 8 + static_cast<unsigned>(body[i] - '0');
                    }
                    out.push_back(static_cast<char>(value & 0xFF));
                } else {
                    out.push_back('\\');
                    out.push_back(next);
                }
                break;
        }
    }
}

QuotedTextCheck decode_quoted_text(std::string_view argument, std::string& out) {
    const QuotedTextCheck check = check_quoted_text(argument);
    if (check.problem == QuotedTextProblem::none)
        decode_text_body(argument.substr(1, check.body_size), check.escaped, out);
    return check;
}

}  // namespace sysdeck
