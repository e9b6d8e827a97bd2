// Reading quoted texts of the settings file: finding the closing quote, checking what
// follows it and the escapes, and decoding them.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/settings/format/settings_quoting.h"
#include "core/settings/format/word_scan.h"

namespace sysdeck {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The byte that the escape of a backslash and `c` stands for, or -1 when it is no
// one-letter escape.
int one_letter_escape(char c) {
    static constexpr std::string_view kLetters = "\\'\"tnrabfv";
    static constexpr std::string_view kBytes = "\\'\"\t\n\r\a\b\f\v";
    const std::size_t at = kLetters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<unsigned char>(kBytes[at]);
}

}  // namespace

TextLine read_text_line(const char* data, std::size_t size, std::size_t at) {
    TextLine line;
    // Once something is wrong the argument still ends at its LF, and without one the data
    // ended early, which is what is reported then.
    const auto problem_at = [&](std::size_t where, QuotedTextProblem problem) {
        const char* lf = std::find(data + std::min(where, size), data + size, '\n');
        line.early_end = lf == data + size;
        if (line.early_end) return line;
        line.end = static_cast<std::size_t>(lf - data);
        line.problem = problem;
        line.at = where;
        return line;
    };
    constexpr QuotedTextProblem kUnsafe = QuotedTextProblem::unsafe;
    if (at >= size || (data[at] != '\'' && data[at] != '"')) return problem_at(at, kUnsafe);
    const char quote = data[at];

    // Walking forward and letting every backslash take the byte after it finds the same
    // closing quote as counting the backslashes before each quote: a quote is taken by a
    // backslash exactly when an odd run of them stands before it. The walk looks at sixteen
    // bytes at a time (word_scan.h).
    std::size_t i = at + 1;
    std::size_t bad_escape = 0;  // 0: none seen (no argument begins at byte 0)
    while (true) {
        i = word_scan::find_first_of(data, i, size, quote, '\\', '\n');
        if (i == size || data[i] == '\n') return problem_at(i, kUnsafe);
        if (data[i] == quote) break;
        line.escaped = true;
        if (i + 1 == size || data[i + 1] == '\n') return problem_at(i + 1, kUnsafe);
        // Reported only once the argument proves otherwise sound (no LF is a hex digit).
        const bool hex_pair =
            i + 3 < size && hex_value(data[i + 2]) >= 0 && hex_value(data[i + 3]) >= 0;
        if (data[i + 1] == 'x' && bad_escape == 0 && !hex_pair) bad_escape = i;
        i += 2;
    }
    std::size_t end = i + 1;
    while (end < size && static_cast<unsigned char>(data[end]) <= 0x20 && data[end] != '\n') ++end;
    if (end == size || data[end] != '\n') return problem_at(end, kUnsafe);
    // No LF stands between a bad escape and `end`, the LF that a problem there finds.
    if (bad_escape != 0) return problem_at(bad_escape, QuotedTextProblem::bad_escape);
    line.end = end;
    line.at = at + 1;
    line.size = i - (at + 1);
    return line;
}

std::size_t decode_text(const char* in, std::size_t size, char* out) {
    char* const start = out;
    for (std::size_t i = 0; i < size; ++i) {
        // The closing-quote rule means a backslash is never the text's last byte (an odd
        // run before the quote would have escaped it); kept as a plain byte all the same.
        if (in[i] != '\\' || i + 1 == size) {
            *out++ = in[i];
            continue;
        }
        const char next = in[++i];
        if (const int byte = one_letter_escape(next); byte >= 0) {
            *out++ = static_cast<char>(byte);
        } else if (next == 'x') {
            // Checked to have two hexadecimal digits.
            *out++ = static_cast<char>(hex_value(in[i + 1]) * 16 + hex_value(in[i + 2]));
            i += 2;
        } else if (is_octal(next)) {
            unsigned value = static_cast<unsigned>(next - '0');
            for (int more = 0; more < 2 && i + 1 < size && is_octal(in[i + 1]); ++more)
                value = value * 8 + static_cast<unsigned>(in[++i] - '0');
            *out++ = static_cast<char>(value & 0xFF);
        } else {
            *out++ = '\\';
            *out++ = next;
        }
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace sysdeck
