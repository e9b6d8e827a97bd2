// A failure the user must see, also when started from the desktop with no terminal: the
// reason goes to the error output as its one "sysdeck: " line and into the "Sysdeck
// Problem" alert, which waits for its "Ok".
#pragma once

#include <string>

void tell_problem(const std::string& reason);

// How start-up ends when Sysdeck cannot start: the problem told as above, then the
// program ends with status 1.
[[noreturn]] void end_start_up(const std::string& reason);

// The "Sysdeck Problem" alert alone, with the warning icon, for a failure whose line has
// already gone to the error output (a launch's, written where the launch failed).
void show_problem(const std::string& text);
