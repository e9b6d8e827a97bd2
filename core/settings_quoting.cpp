// Quoting texts for the settings file: the choice of quote and the escapes.
#include "core/settings_quoting.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/byte_scan.h"

namespace sysdeck {

namespace {

// What the writer must know about each byte, as bits that one pass ORs together.
constexpr std::uint8_t kEscaped = 1;      // written as an escape whatever the quote
constexpr std::uint8_t kSingleQuote = 2;  // 0x27
constexpr std::uint8_t kDoubleQuote = 4;  // 0x22

constexpr std::array<std::uint8_t, 256> make_byte_classes() {
    std::array<std::uint8_t, 256> classes{};
    for (int b = 0; b < 256; ++b) {
        if (b < 0x20 || b >= 0x7F || b == '\\') classes[b] = kEscaped;
    }
    classes['\''] = kSingleQuote;
    classes['"'] = kDoubleQuote;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kByteClasses = make_byte_classes();

constexpr char kHexDigits[] = "0123456789abcdef";

char* write_escaped(char* out, std::string_view text, char quote) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            *out++ = '\\';
            *out++ = c;
        } else if (c == '\t') {
            *out++ = '\\';
            *out++ = 't';
        } else if (c == '\n') {
            *out++ = '\\';
            *out++ = 'n';
        } else if (c == '\r') {
            *out++ = '\\';
            *out++ = 'r';
        } else if (b < 0x20 || b >= 0x7F) {
            *out++ = '\\';
            *out++ = 'x';
            *out++ = kHexDigits[b >> 4];
            *out++ = kHexDigits[b & 0xF];
        } else {
            *out++ = c;
        }
    }
    return out;
}

// The byte classes that `text` holds, ORed together; eight bytes at a time.
std::uint8_t classes_in(std::string_view text) {
    using namespace byte_scan;
    std::uint8_t seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const std::uint64_t word = load_word(text.data() + i);
        if (bytes_below(word, 0x20) | (word & kHighs) | bytes_equal(word, 0x7F) |
            bytes_equal(word, '\\')) {
            seen |= kEscaped;
        }
        if (bytes_equal(word, '\'')) seen |= kSingleQuote;
        if (bytes_equal(word, '"')) seen |= kDoubleQuote;
    }
    for (; i < text.size(); ++i) seen |= kByteClasses[static_cast<unsigned char>(text[i])];
    return seen;
}

}  // namespace

char* write_quoted_text(char* out, std::string_view text) {
    const std::uint8_t seen = classes_in(text);
    const bool has_single = seen & kSingleQuote;
    const bool has_double = seen & kDoubleQuote;
    const char quote = has_single && !has_double ? '"' : '\'';
    *out++ = quote;
    // The quote needs escaping only when the text holds both kinds.
    if (!(seen & kEscaped) && !(has_single && has_double)) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    } else {
        out = write_escaped(out, text, quote);
    }
    *out++ = quote;
    return out;
}

void append_quoted_text(std::string& out, std::string_view text) {
    const std::size_t used = out.size();
    out.resize(used + longest_quoted_text(text.size()));
    char* end = write_quoted_text(out.data() + used, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string quoted_text(std::string_view text) {
    std::string out;
    append_quoted_text(out, text);
    return out;
}

std::string quoted_excerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return quoted_text(text);
    std::string out = quoted_text(text.substr(0, kShown));
    out += "...";
    return out;
}

}  // namespace sysdeck
