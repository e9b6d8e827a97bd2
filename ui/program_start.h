// Sysdeck from its command line to its window: the answers that need no display (--help,
// --version), the start folder entered and the settings read on a thread of their own,
// the toolkit started with its own two options, and the application run until it quits.
#pragma once

#include <memory>

#include "core/settings/file/settings_prefetch.h"
#include "ui/MainApp.h"

// Gives the program's exit status: 0 after the window closed or an answer was printed,
// 1 when no display could be opened or the folder or its settings could not be used, 2 for
// a mistake in the program's own options. Nothing is created before the toolkit has
// started on a display.
int start_program(int argc, char** argv);

// Makes the application once the toolkit has its arguments, handing it the settings
// being read (null when they are not read ahead).
using AppMaker = std::unique_ptr<MainApp> (*)(sysdeck::SettingsPrefetch* settings);

// The same start with the application that `make_app` makes: the program's MainApp, or in
// the start-up benchmark and tests one that also reports on itself.
int start_program(int argc, char** argv, AppMaker make_app);
