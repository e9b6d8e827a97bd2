// Views follow their parent's resizes by their resizing modes (B_FOLLOW_*).
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/SupportDefs.h"

namespace platform {

// Calls `follow` with the change of width and height whenever `container` is resized from
// a size it had; lives as long as `container`.
void FollowResizes(QWidget* container, std::function<void(int dw, int dh)> follow);
// Where a child at `geometry` with the resizing mode `mode` goes when its parent grows by
// `dw` and `dh` (shrinks, when negative).
QRect Followed(QRect geometry, uint32 mode, int dw, int dh);

}  // namespace platform
