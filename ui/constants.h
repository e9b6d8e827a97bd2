// The four constants that name the product and place its window.
#pragma once

#include "platform/Rect.h"

inline constexpr const char* AppName = "Sysdeck";
inline constexpr const char* Version = "0.4.1";
inline constexpr const char* Creator = "Vantrel";
// The main window's frame in screen coordinates: 400 wide, 420 high.
inline const BRect WindowSize(50, 80, 450, 500);
