// The system's text for an errno: always in English for the "sysdeck: " lines, which are for
// logs, bug reports and scripts whatever language the desktop speaks (the C library would
// otherwise give its text in the language of LC_MESSAGES), and in the desktop's language
// for the window. Safe on any thread.
#pragma once

#include <string>

namespace sysdeck {

std::string system_reason(int error);
// The text in the language of the desktop's locale (LC_ALL, LC_MESSAGES, LANG, and the
// C library's reading of LANGUAGE); in English where that locale is not installed.
std::string desktop_system_reason(int error);

}  // namespace sysdeck
