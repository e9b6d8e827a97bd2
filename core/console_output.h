// Whole lines on the launcher's standard output and error output. Every line goes out
// with one write under a process-wide lock for its descriptor, so lines written by
// concurrent launch threads never interleave, and a closed reading end is an error, not a signal
// that ends the launcher.
#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace sysdeck {

// Writes all of `text` to file descriptor `fd`; fails with the operating system's reason.
Result<Done, std::string> write_whole(int fd, std::string_view text);

// Writes "sysdeck: ", `what` and a newline to the error output. A failure to write it
// has nowhere left to be reported and is dropped.
void report_failure(std::string_view what);

// `text` in double quotes for a one-line message: quotes, backslashes and control bytes
// are escaped so that a name holding a newline still gives one line.
std::string quoted_for_message(std::string_view text);

}  // namespace sysdeck
