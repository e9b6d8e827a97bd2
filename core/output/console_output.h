// Whole lines on the launcher's standard output and error output. Every line goes out
// with one write under a process-wide lock, the same for every output that leads to the
// file the echo lines go to, so lines written by the window and by concurrent launch
// threads never interleave; a closed reading end is an error, not a signal that ends the
// launcher.
#pragma once

#include <string_view>

#include "core/common/result.h"

namespace sysdeck {

// Writes all of `text` to file descriptor `fd`; fails with the errno of the write.
Result<Done, int> write_whole(int fd, std::string_view text);

// Writes "sysdeck: ", `what` and a newline to the error output: the one writer of the
// program's failure lines, the window's and the launch threads' alike. A failure to write
// it has nowhere left to be reported and is dropped.
void report_failure(std::string_view what);

}  // namespace sysdeck
