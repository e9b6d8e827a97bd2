// Quoting texts for the settings file: the choice of quote and the escapes.
#include "core/settings_quoting.h"

namespace sysdeck {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool is_printable(unsigned char b) { return b >= 0x20 && b < 0x7F; }

}  // namespace

void append_quoted_text(std::string& out, std::string_view text) {
    bool has_single = false;
    bool has_double = false;
    bool plain = true;  // nothing to escape whatever the quote
    for (const char c : text) {
        has_single |= c == '\'';
        has_double |= c == '"';
        plain &= is_printable(static_cast<unsigned char>(c)) && c != '\\';
    }
    const char quote = has_single && !has_double ? '"' : '\'';
    out += quote;
    // The quote needs escaping only when the text holds both kinds.
    if (plain && !(has_single && has_double)) {
        out += text;
        out += quote;
        return;
    }
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (!is_printable(b)) {
            out += "\\x";
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 0xF];
        } else {
            out += c;
        }
    }
    out += quote;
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
