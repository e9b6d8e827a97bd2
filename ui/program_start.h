// Sysdeck from its command line to its window: the answers that need no display (--help,
// --version), the check that a display can be opened, the toolkit started with its own
// options, the start folder entered, and the application run until it quits.
#pragma once

// Gives the program's exit status: 0 after the window closed or an answer was printed,
// 1 when no display could be opened or the folder or its settings could not be used, 2 for
// a mistake in the program's own options. Nothing is created before the display check.
int start_program(int argc, char** argv);
