// The look of the program's windows: the desktop's style and palette, and only where the
// desktop offers neither, Fusion with light-grey panels.
#pragma once

#include <QColor>

#include "platform/InterfaceDefs.h"

namespace platform {

// The light grey of the panels where the desktop gives no palette. As a view colour it
// stands for the desktop's panel colour, whatever that is; it is every view's first.
inline constexpr rgb_color kPanelGrey = {216, 216, 216, 255};
QColor PanelGrey();
bool IsPanelGrey(rgb_color color);

// Sets the application's style and palette (once the application exists).
void ApplyLook();

}  // namespace platform
