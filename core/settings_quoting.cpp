// Quoting texts for the settings file: the choice of quote and the escapes.
#include "core/settings_quoting.h"

#include <algorithm>

#include "core/word_scan.h"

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

// Whether `text` holds no special byte, looking at sixteen bytes at a time (the last
// sixteen overlapping the ones before). Byte by byte, the writing takes 1.55 (whole) and
// 1.75 (in pieces) times as long at 100,000 systems (bench/settings, the two builds in
// turns). Shorter texts go byte by byte: looking at those of eight bytes or more in one
// step as well saved 5 % at most.
bool is_plain(std::string_view text) {
#if defined(__SSE2__)
    if (text.size() >= 16) {
        for (std::size_t i = 0; i + 16 < text.size(); i += 16) {
            if (any_special(word_scan::load_block(text.data() + i))) return false;
        }
        return !any_special(word_scan::load_block(text.data() + text.size() - 16));
    }
#endif
    return std::none_of(text.begin(), text.end(), is_special);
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
    if (!is_plain(text)) return write_escaped(out, text);
    out[0] = '\'';
    std::copy(text.begin(), text.end(), out + 1);
    out[text.size() + 1] = '\'';
    return out + text.size() + 2;
}

}  // namespace sysdeck
