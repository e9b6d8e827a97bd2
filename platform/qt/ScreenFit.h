// Keeping a top-level window wholly on the screen it appears on.
#pragma once

class QWidget;

namespace platform {

// Places `window` wholly inside the work area of the screen its top-left corner is on:
// where it fits, exactly where it is; otherwise moved as little as needed and, only when
// the work area is smaller than the window, shrunk towards its least size (a window of a
// fixed size is only moved). The window manager's frame is left room for once it is known.
void FitOnScreen(QWidget* window);

}  // namespace platform
