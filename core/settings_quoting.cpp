#include "core/settings_quoting.h"

#include <array>
#include <cstdint>
#include <cstring>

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

void append_escaped(std::string& out, std::string_view text, char quote) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\t') {
            out.append("\\t", 2);
        } else if (c == '\n') {
            out.append("\\n", 2);
        } else if (c == '\r') {
            out.append("\\r", 2);
        } else if (b < 0x20 || b >= 0x7F) {
            const char escape[4] = {'\\', 'x', kHexDigits[b >> 4], kHexDigits[b & 0xF]};
            out.append(escape, 4);
        } else {
            out.push_back(c);
        }
    }
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

// The index of the closing quote in `argument` (whose byte 0 is the opening quote), or
// npos. A quote closes when the run of backslashes right before it has even length.
std::size_t find_closing_quote(std::string_view argument) {
    const char quote = argument[0];
    std::size_t from = 1;
    while (from < argument.size()) {
        const void* hit = std::memchr(argument.data() + from, quote, argument.size() - from);
        if (hit == nullptr) return std::string_view::npos;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - argument.data());
        std::size_t backslashes = 0;
        while (at - backslashes > 1 && argument[at - backslashes - 1] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return at;
        from = at + 1;
    }
    return std::string_view::npos;
}

// Decodes the bytes between the quotes; `base` is their offset in the argument, used
// to report where a bad escape starts.
QuotedTextCheck decode_escapes(std::string_view body, std::size_t base, std::string& out) {
    out.clear();
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        const void* hit = std::memchr(body.data() + i, '\\', body.size() - i);
        const std::size_t slash =
            hit == nullptr ? body.size() : static_cast<std::size_t>(static_cast<const char*>(hit) - body.data());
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
            case '\\': out.push_back('\\'); break;
            case '\'': out.push_back('\''); break;
            case '"': out.push_back('"'); break;
            case 't': out.push_back('\t'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 'a': out.push_back('\x07'); break;
            case 'b': out.push_back('\x08'); break;
            case 'f': out.push_back('\x0C'); break;
            case 'v': out.push_back('\x0B'); break;
            case 'x': {
                const int high = i < body.size() ? hex_value(body[i]) : -1;
                const int low = i + 1 < body.size() ? hex_value(body[i + 1]) : -1;
                if (high < 0 || low < 0) return {QuotedTextProblem::bad_escape, base + slash};
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                break;
            }
            default:
                if (is_octal(next)) {
                    unsigned value = static_cast<unsigned>(next - '0');
                    for (int more = 0; more < 2 && i < body.size() && is_octal(body[i]); ++more, ++i) {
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
    return {};
}

}  // namespace

void append_quoted_text(std::string& out, std::string_view text) {
    std::uint8_t seen = 0;
    for (const char c : text) seen |= kByteClasses[static_cast<unsigned char>(c)];
    const bool use_double = (seen & kSingleQuote) && !(seen & kDoubleQuote);
    const char quote = use_double ? '"' : '\'';
    out.push_back(quote);
    // The quote needs escaping only when the text holds both kinds.
    const bool plain = !(seen & kEscaped) && !((seen & kSingleQuote) && (seen & kDoubleQuote));
    if (plain) {
        out.append(text);
    } else {
        append_escaped(out, text, quote);
    }
    out.push_back(quote);
}

std::string quoted_text(std::string_view text) {
    std::string out;
    append_quoted_text(out, text);
    return out;
}

QuotedTextCheck decode_quoted_text(std::string_view argument, std::string& out) {
    if (argument.empty() || (argument[0] != '\'' && argument[0] != '"')) {
        return {QuotedTextProblem::unsafe, 0};
    }
    const std::size_t close = find_closing_quote(argument);
    if (close == std::string_view::npos) return {QuotedTextProblem::unsafe, argument.size()};
    for (std::size_t i = close + 1; i < argument.size(); ++i) {
        if (static_cast<unsigned char>(argument[i]) > 0x20) return {QuotedTextProblem::unsafe, i};
    }
    return decode_escapes(argument.substr(1, close - 1), 1, out);
}

}  // namespace sysdeck
