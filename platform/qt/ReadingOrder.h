// The program's frames are read from the left; a right-to-left window shows them mirrored,
// as the toolkit mirrors its own layouts (lists, splitters, menus).
#pragma once

#include <QRect>
#include <QWidget>

#include "platform/SupportDefs.h"

namespace platform {

// `rect` of a child of `container` turned between the frame, read from the left, and the
// place on screen: mirrored in a right-to-left container, as it is otherwise. The same
// call turns either way.
QRect InReadingOrder(const QWidget* container, const QRect& rect);
// A child's resizing mode `mode` as it acts on screen in `container`: a view that follows
// the left edge follows the right one in a mirrored container, and the other way round.
uint32 ModeInReadingOrder(const QWidget* container, uint32 mode);

}  // namespace platform
