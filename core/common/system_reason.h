// The system's text for an errno, always in English: the "sysdeck: " lines are for logs,
// bug reports and scripts, whatever language the desktop speaks, and the C library would
// otherwise give its text in the language of LC_MESSAGES. Safe on any thread.
#pragma once

#include <string>

namespace sysdeck {

std::string system_reason(int error);

}  // namespace sysdeck
