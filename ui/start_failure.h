// How start-up ends when Sysdeck cannot start: the reason goes to the error output as the
// one "sysdeck: " line and, since a program started from the desktop menu has no terminal
// to show it, into a "Sysdeck Problem" alert; then the program ends with status 1.
#pragma once

#include <string>

[[noreturn]] void end_start_up(const std::string& reason);
