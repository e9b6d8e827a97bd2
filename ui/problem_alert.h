// A failure the user must see, also when started from the desktop with no terminal: the
// reason goes to the error output as its one "sysdeck: " line, in English, and into the
// "Sysdeck Problem" alert, in the user's language, which waits for its "Ok".
#pragma once

#include <string>

#include "core/common/wording.h"

void tell_problem(const sysdeck::Sentence& reason);

// How start-up ends when Sysdeck cannot start: the problem told as above, then the
// program ends with status 1.
[[noreturn]] void end_start_up(const sysdeck::Sentence& reason);

// The "Sysdeck Problem" alert alone, with the warning icon, for a failure whose line has
// already gone to the error output (a launch's, written where the launch failed). `text`
// is in the user's language already.
void show_problem(const std::string& text);
