/*
 * Builds the expected settings bytes as a text pickle: a dictionary from each system's name to a
 * list of its fields. One running number labels every stored text and list, so the order of the
 * text() calls decides the output.
 */
#include "settings_bytes.h"

namespace sysdeck::test {

std::string quoted_byte_by_byte(const std::string& text) {
    const bool single = text.find('\'') != std::string::npos;
    const bool dual = text.find('"') != std::string::npos;
    const char quote = single && !dual ? '"' : '\'';
    static const char hex[] = "0123456789abcdef";
    std::string out(1, quote);
    for (const char c : text) {
        // Unsigned, so 0xe9 indexes hex at 14 and 9; a negative char would fall outside it.
        const auto byte = static_cast<unsigned char>(c);
        if (c == quote || c == '\\')
            out += {'\\', c};
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (byte < 0x20 || byte >= 0x7f)
            out += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        else
            out += c;
    }
    return out + quote;
}

std::string settings_file_of(const std::vector<SystemRecord>& systems) {
    int number = 0;
    auto text = [&number](const std::string& value) {
        return "S" + quoted_byte_by_byte(value) + "\np" + std::to_string(++number) + "\n";
    };
    std::string out = "(dp0\n";
    for (const SystemRecord& r : systems) {
        out += text(r.name);
        // The first system uses 1 for its key, 2 for this list and 3 to 7 for the texts in it; the
        // next starts at 8.
        out += "(lp" + std::to_string(++number) + "\n";
        out += text(r.name) + "a";
        out += text(r.command) + "a";
        out += text(r.options) + "a";
        out += "I" + std::to_string(r.options_after_file) + "\na";
        out += text(r.folder) + "a";
        out += text(r.extensions) + "a";
        out += "s";
    }
    return out + ".";
}

}  // namespace sysdeck::test
