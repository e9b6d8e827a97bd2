// Quoting a file path as one POSIX shell word. Inside single quotes the shell takes
// every byte literally except the closing quote itself, so a quote in the path ends the
// span, is written escaped, and a new span opens: ' becomes '\''.
#include <string>
#include <string_view>

#include "core/launch/launching.h"

namespace sysdeck {

std::string quote_shell_word(std::string_view path) {
    std::string word;
    word.reserve(path.size() + 2);
    word += '\'';
    for (char byte : path) {
        if (byte == '\'')
            word += "'\\''";
        else
            word += byte;
    }
    word += '\'';
    return word;
}

}  // namespace sysdeck
