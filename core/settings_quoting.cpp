// Quoting texts for the settings file: the choice of quote and the escapes.
#include "core/settings_quoting.h"

#include <cstdint>
#include <cstring>

#include "core/word_scan.h"

namespace sysdeck {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool is_printable(unsigned char b) { return b >= 0x20 && b < 0x7F; }

using word_scan::any_below;
using word_scan::any_equal;
using word_scan::kHighs;
using word_scan::load_word;

// Non-zero when any byte of `word` changes how a text is written between single quotes:
// the single quote, the backslash, and every byte that is escaped whatever the quote.
std::uint64_t any_special(std::uint64_t word) {
    return any_below(word, 0x20) | (word & kHighs) | any_equal(word, 0x7F) | any_equal(word, '\'') |
           any_equal(word, '\\');
}
bool is_special(char c) {
    const auto b = static_cast<unsigned char>(c);
    return !is_printable(b) || c == '\'' || c == '\\';
}

// Copies `text` to `out` and tells whether it holds a special byte, eight bytes at a
// time (the last eight overlapping the ones before). A test of each byte and a copy
// after it make the writing take 1.5 times as long at 100,000 systems (bench/settings,
// the two builds in turns).
bool copy_plain(char* out, std::string_view text) {
    const char* from = text.data();
    const std::size_t size = text.size();
    if (size < 8) {
        bool special = false;
        for (std::size_t i = 0; i < size; ++i) {
            out[i] = from[i];
            special |= is_special(from[i]);
        }
        return !special;
    }
    std::uint64_t special = 0;
    std::size_t i = 0;
    for (; i + 8 < size; i += 8) {
        const std::uint64_t word = load_word(from + i);
        std::memcpy(out + i, &word, sizeof word);
        special |= any_special(word);
    }
    const std::uint64_t last = load_word(from + size - 8);
    std::memcpy(out + size - 8, &last, sizeof last);
    return (special | any_special(last)) == 0;
}

// Writes `text` with the quote it needs and its escapes, byte by byte.
char* write_escaped(char* out, std::string_view text) {
    const bool single = text.find('\'') != std::string_view::npos;
    const bool both = single && text.find('"') != std::string_view::npos;
    const char quote = single && !both ? '"' : '\'';
    *out++ = quote;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            *out++ = '\\';
            *out++ = c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
        } else if (!is_printable(b)) {
            *out++ = '\\';
            *out++ = 'x';
            *out++ = kHexDigits[b >> 4];
            *out++ = kHexDigits[b & 0xF];
        } else {
            *out++ = c;
        }
    }
    *out++ = quote;
    return out;
}

}  // namespace

char* write_quoted_text(char* out, std::string_view text) {
    // Most texts hold no special byte: between single quotes they are their own bytes.
    if (!copy_plain(out + 1, text)) return write_escaped(out, text);
    out[0] = '\'';
    out[text.size() + 1] = '\'';
    return out + text.size() + 2;
}

}  // namespace sysdeck
