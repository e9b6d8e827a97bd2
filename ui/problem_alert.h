// A failure the user must see, also when started from the desktop with no terminal: the
// reason goes to the error output as one "sysdeck: " line and into the "Sysdeck Problem"
// alert, which waits for its "Ok".
#pragma once

#include <string>

void tell_problem(const std::string& reason);
