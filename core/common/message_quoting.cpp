/*
 * Escapes the text byte by byte into a new string after cutting it, so that `most` counts bytes of
 * the original and not of the longer escaped form.
 */
#include "core/common/message_quoting.h"

#include <cstdio>

namespace sysdeck {

std::string quoted_for_message(std::string_view text, std::size_t most) {
    const bool cut = text.size() > most;
    if (cut) text = text.substr(0, most);
    std::string quoted = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up cannot turn negative and pass for control bytes.
    for (unsigned char byte : text) {
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
        } else if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    quoted += '"';
    if (cut) quoted += "...";
    return quoted;
}

}  // namespace sysdeck
