// How a launch that could not run is told, from whichever thread it failed on: its line
// on the error output and its alert, posted to the window. The window never waits for a
// launch thread and a launch thread never holds the window: the open main window listens;
// once it has closed, nobody does, and a post can never meet a window being deleted.
#pragma once

#include <string>

#include "core/launch/launching.h"

class BLooper;

// `window` hears of failed launches from now on, instead of any window before it.
void listen_for_launch_failures(BLooper* window);
// `window` hears no more; called as it goes. A window that is not the listener changes
// nothing.
void stop_listening_for_launch_failures(BLooper* window);

// The one place a launch's failure is told, from any thread: writes its "sysdeck: " line
// to the error output and, when the program could not run, posts kLaunchFailed with the
// alert's line (naming the log when there is one) to the listening window, if any. When
// it returns, whatever it posted is in the window's queue.
void tell_launch_failure(const sysdeck::LaunchFailure& failure);

// Starts a launch of `command_line` on a thread of its own (sysdeck::start_launch_thread),
// whose failures are told as above; so is a thread that cannot be started.
void start_launch(std::string command_line, std::string command_path);
