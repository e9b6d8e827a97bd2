// How a launch thread tells the window that its launch could not run: it posts a message
// through here and never holds the window itself. The open main window listens; once it
// has closed, nobody does, and a post can never meet a window being deleted.
#pragma once

#include <string>

class BLooper;

// `window` hears of failed launches from now on, instead of any window before it.
void listen_for_launch_failures(BLooper* window);
// `window` hears no more; called as it goes. A window that is not the listener changes
// nothing.
void stop_listening_for_launch_failures(BLooper* window);

// The whole of a launch thread's work: runs the launch (sysdeck::run_launch) and, when its
// program could not run, posts kLaunchFailed with the alert's line, naming the log when
// there is one, to the listening window, if any. When it returns, whatever it posted is in
// the window's queue.
void launch_and_tell(const std::string& command_line, const std::string& command_path);
