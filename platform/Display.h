// Whether the desktop toolkit will find a display to show windows on, asked before it is
// started: without one the toolkit ends the process with an abort. The answer follows the
// toolkit's own choice of platform (the -platform NAME option, QT_QPA_PLATFORM, the
// session type) and tries to open each X or Wayland display it would use.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The toolkit's platforms, in the order it tries them, for these arguments (argv[0]
// first) and environment: "-platform NAME" (also "--platform"), else QT_QPA_PLATFORM,
// else the session's own (XDG_SESSION_TYPE, Wayland left out on GNOME) followed by "xcb".
// A NAME may be a list separated by ";"; each entry is given without its ":options".
std::vector<std::string> toolkit_platforms(const std::vector<const char*>& arguments,
                                           const std::function<const char*(const char*)>& env);

// Why no display can be opened for any of the toolkit's platforms, in a few words naming
// what was tried (for example: DISPLAY is not set); nothing when one can. A platform that
// needs no X or Wayland display (offscreen, vnc, linuxfb, ...) always counts as one.
[[nodiscard]] std::optional<std::string> missing_display(const std::vector<const char*>& arguments);
