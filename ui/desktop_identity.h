// How Sysdeck shows on the desktop: the window class that its desktop entry's
// StartupWMClass names, the desktop entry's name (also the AppStream id and the icon's
// name in data/), and the icon every window carries.
#pragma once

#include <string_view>

inline constexpr const char* WindowClass = "Sysdeck";
inline constexpr const char* DesktopEntry = "com.vantrel.Sysdeck";
// The name of the program's translation catalogs: sysdeck_de, sysdeck_pt_BR, ...
inline constexpr const char* kCatalog = "sysdeck";
// The bytes of data/com.vantrel.Sysdeck.svg, built into the program.
extern const std::string_view AppIconSvg;
