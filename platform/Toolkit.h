// Starting the desktop toolkit with the program's command line, and how the program shows
// on the desktop. Both are called before the application object is made; without them the
// toolkit starts with no arguments and the windows carry no icon.
#pragma once

#include <string>
#include <string_view>

// The toolkit is made from the command line `argc`, `argv` (argv[0] first), of which only
// "-platform NAME" and "-display NAME" reach it (toolkit_arguments, Display.h); `argc`
// and `argv` must live as long as the program. When it cannot start at all (no platform
// it tries can be opened), it calls `failed` with the reason (missing_display) instead of
// aborting; `failed` must end the process.
void set_toolkit_arguments(int& argc, char** argv, void (*failed)(const std::string& reason));

// `window_class` becomes the class of every window (X11's WM_CLASS, which a desktop
// entry's StartupWMClass names), `desktop_entry` the name of the desktop entry without
// ".desktop" (Wayland's app id), and the SVG image `icon_svg` every window's icon.
void set_desktop_identity(const char* window_class, const char* desktop_entry,
                          std::string_view icon_svg);
