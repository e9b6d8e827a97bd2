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

// The same for a line that tells no failure (the start line of the log).
void write_own_line(std::string_view what);

// Called once, by the log's start, when the outputs have just been pointed at the log
// `log_path`: from then on Sysdeck's own lines carry the local time in front (see
// stamped), and the first write to either output that fails for any reason other than an
// interruption is told, once, in one "sysdeck: " line on `first_error_output` (a
// close-on-exec copy of the error output the program started with).
void note_outputs_logged(int first_error_output, std::string log_path);

// `line` as Sysdeck writes its own lines: with the local time and a blank in front while
// the outputs go to the log ("2027-01-03T19:40:05+01:00 sysdeck: ..."), else as it is.
std::string stamped(std::string_view line);

}  // namespace sysdeck
