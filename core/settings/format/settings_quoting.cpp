// Quoting texts for the settings file: the choice of quote and the escapes.
#include "core/settings/format/settings_quoting.h"

#include <algorithm>

#include "core/settings/format/word_scan.h"

namespace sysdeck {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool is_printable(unsigned char b) { return b >= 0x20 && b < 0x7F; }

// Whether `c` changes how a text is written between single quotes: the single quote, the
// backslash, and every byte that is escaped whatever the quote.
bool is_special(char c) {
    return !is_printable(static_cast<unsigned char>(c)) || c == '\'' || c == '\\';
}

#if defined(__SSE2__)
// Whether `block` holds a special byte. (Bytes of 0x80 and above are below 0x20 as signed
// bytes.)
bool any_special(__m128i block) {
    using word_scan::equal;
    const __m128i low = _mm_cmplt_epi8(block, _mm_set1_epi8(0x20));
    const __m128i hits = _mm_or_si128(_mm_or_si128(low, equal(block, 0x7F)),
                                      _mm_or_si128(equal(block, '\''), equal(block, '\\')));
    return _mm_movemask_epi8(hits) != 0;
}
#endif

// Copies `text` to `out` and tells whether it holds no special byte, looking at sixteen
// bytes at a time (the last sixteen overlapping the ones before). Byte by byte, the
// writing takes 1.55 (whole) and 1.75 (in pieces) times as long at 100,000 systems
// (bench/settings, the two builds in turns); the check first and a copy after it, 1.04 to
// 1.10 times as long (a call to memmove for every text). Shorter texts go byte by byte:
// looking at those of eight bytes or more in one step as well saved 5 % at most.
bool copy_plain(char* out, std::string_view text) {
    bool special = false;
#if defined(__SSE2__)
    for (std::size_t i = 0; text.size() >= 16; i += 16) {
        const std::size_t at = std::min(i, text.size() - 16);
        const __m128i block = word_scan::load_block(text.data() + at);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), block);
        special |= any_special(block);
        if (at == text.size() - 16) return !special;
    }
#endif
    for (const char c : text) special |= is_special(*out++ = c);
    return !special;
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
