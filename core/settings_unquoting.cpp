// Reading quoted texts of the settings file: finding the closing quote, checking what
// follows it and the escapes, and decoding them.
#include <cstdint>
#include <cstring>

#include "core/settings_quoting.h"
#include "core/word_scan.h"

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

// Where the first `byte` in data[from, to) is, or `to`.
std::size_t find(const char* data, std::size_t from, std::size_t to, char byte) {
    const void* hit = std::memchr(data + from, byte, to - from);
    return hit == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(hit) - data);
}

}  // namespace

TextLine read_text_line(const char* data, std::size_t size, std::size_t at) {
    TextLine line;
    const auto early_end = [&line] {
        line.early_end = true;
        return line;
    };
    // Once something is wrong the argument still ends at its LF, and without one the data
    // ended early, which is what is reported then.
    const auto unsafe_at = [&](std::size_t where) {
        const std::size_t lf = find(data, where, size, '\n');
        if (lf == size) return early_end();
        line.end = lf;
        line.problem = QuotedTextProblem::unsafe;
        line.at = where;
        return line;
    };

    if (at >= size) return early_end();
    const char quote = data[at];
    if (quote != '\'' && quote != '"') return unsafe_at(at);

    // Walking forward and letting every backslash take the byte after it finds the same
    // closing quote as counting the backslashes before each quote: a quote is taken by a
    // backslash exactly when an odd run of them stands before it. The walk looks at sixteen
    // or eight bytes at a time (word_scan.h): byte by byte, reading takes 1.15 times as
    // long at 100,000 systems (bench/settings, the two builds in turns).
    std::size_t i = at + 1;
    std::size_t bad_escape = 0;  // 0: none seen (no argument begins at byte 0)
    while (true) {
        i = word_scan::find_first_of(data, i, size, quote, '\\', '\n');
        if (i == size) return early_end();
        if (data[i] == quote) break;
        if (data[i] == '\n') return unsafe_at(i);
        line.escaped = true;
        if (i + 1 == size) return early_end();
        if (data[i + 1] == '\n') return unsafe_at(i + 1);
        // Reported only once the argument proves otherwise sound (no LF is a hex digit).
        const bool hex_pair =
            i + 3 < size && hex_value(data[i + 2]) >= 0 && hex_value(data[i + 3]) >= 0;
        if (data[i + 1] == 'x' && bad_escape == 0 && !hex_pair) bad_escape = i;
        i += 2;
    }
    const std::size_t close = i;
    std::size_t end = close + 1;
    while (true) {
        if (end == size) return early_end();
        if (data[end] == '\n') break;
        if (static_cast<unsigned char>(data[end]) > 0x20) return unsafe_at(end);
        ++end;
    }
    line.end = end;
    if (bad_escape != 0) {
        line.problem = QuotedTextProblem::bad_escape;
        line.at = bad_escape;
        return line;
    }
    line.at = at + 1;
    line.size = close - (at + 1);
    return line;
}

std::size_t decode_text(const char* in, std::size_t size, char* out) {
    std::size_t from = 0;
    std::size_t to = 0;
    while (from < size) {
        const void* hit = std::memchr(in + from, '\\', size - from);
        const std::size_t slash =
            hit == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(hit) - in);
        std::memcpy(out + to, in + from, slash - from);
        to += slash - from;
        if (slash == size) break;
        // The closing-quote rule means a backslash is never the text's last byte (an odd
        // run before the quote would have escaped it); kept as a plain byte all the same.
        if (slash + 1 == size) {
            out[to++] = '\\';
            break;
        }
        const char next = in[slash + 1];
        from = slash + 2;
        if (const int byte = one_letter_escape(next); byte >= 0) {
            out[to++] = static_cast<char>(byte);
        } else if (next == 'x') {
            // Checked to have two hexadecimal digits.
            out[to++] = static_cast<char>(hex_value(in[from]) * 16 + hex_value(in[from + 1]));
            from += 2;
        } else if (is_octal(next)) {
            unsigned value = static_cast<unsigned>(next - '0');
            for (int more = 0; more < 2 && from < size && is_octal(in[from]); ++more, ++from)
                value = value * 8 + static_cast<unsigned>(in[from] - '0');
            out[to++] = static_cast<char>(value & 0xFF);
        } else {
            out[to++] = '\\';
            out[to++] = next;
        }
    }
    return to;
}

}  // namespace sysdeck
