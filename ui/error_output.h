// The one line that a failure which ends an action leaves on the error output.
#pragma once

#include <string_view>

// Writes "sysdeck: " + reason + "\n" to the error output in one write.
void write_error_line(std::string_view reason);
