// Names in the program's one-line messages (a path, a system's name, a command): every
// message quotes them the same way, so that a name holding a newline still gives one line
// and a name holding a quote cannot be read as two.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sysdeck {

// `text` in double quotes: quotes and backslashes get a backslash, newline and tab read
// \n and \t, and every other control byte \xNN. All other bytes stay as they are. At
// most the first `most` bytes are shown, and "..." after the closing quote says that the
// text goes on (for texts taken from hostile data, which may be any length).
std::string quoted_for_message(std::string_view text, std::size_t most = std::string_view::npos);

}  // namespace sysdeck
