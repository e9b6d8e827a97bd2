// How the desktop toolkit is started and which display it is to use. Of the program's
// command line only "-platform NAME" and "-display NAME" reach the toolkit; every other
// argument is left out, so that no option of the toolkit's (a window title, a geometry, a
// mirrored layout) changes the window. No display is opened here before the toolkit
// starts: the toolkit's own connection is the only one, so that no test connection can
// leave an X server resetting while the toolkit connects. Only when the toolkit has
// failed does missing_display tell why.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Reads an environment variable: null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;
// The process's own environment (getenv), as an EnvironmentReader.
const char* process_environment(const char* name);

// The command line the toolkit is started with, for the program's `arguments` (argv[0]
// first): argv[0], then "-platform NAME" and "-display NAME" when they are given (also
// spelt "--platform", "--display"; the last of each counts). Every other argument is left
// out; "-platform" and "-display" take the argument after them, whatever it is.
// When neither -platform nor QT_QPA_PLATFORM chooses the platform, "-platform LIST" names
// the toolkit's own choice followed by the other of X (xcb) and Wayland, so that a
// Wayland display serves where X cannot be opened, and X where Wayland cannot.
std::vector<std::string> toolkit_arguments(const std::vector<const char*>& arguments,
                                           const EnvironmentReader& env);

// The toolkit's platforms, in the order it tries them, when started with
// toolkit_arguments(arguments, env): "-platform NAME", else QT_QPA_PLATFORM, else the
// session's own (XDG_SESSION_TYPE; Wayland left out on GNOME) followed by the other of
// X and Wayland. A NAME may be a list separated by ";"; each entry is given without its
// ":options".
std::vector<std::string> toolkit_platforms(const std::vector<const char*>& arguments,
                                           const EnvironmentReader& env);

// Why the toolkit found no display for any of its platforms, in a few words naming what
// was tried (for example: DISPLAY is not set, and the Wayland display "wayland-0" cannot
// be opened). Asked after the toolkit failed: it opens each display itself to find out.
[[nodiscard]] std::string missing_display(const std::vector<const char*>& arguments);
