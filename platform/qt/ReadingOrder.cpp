/*
 * Mirrors child rectangles and resizing modes across the width of right-to-left containers; a null
 * or left-to-right container leaves both unchanged.
 */
#include "platform/qt/ReadingOrder.h"

#include "platform/View.h"

namespace platform {

QRect InReadingOrder(const QWidget* container, const QRect& rect) {
    if (container == nullptr || !container->isRightToLeft()) return rect;
    // In a container 100 wide, x 10 with width 30 becomes x 60, and 60 becomes 10 again.
    return QRect(container->width() - rect.x() - rect.width(), rect.y(), rect.width(),
                 rect.height());
}

uint32 ModeInReadingOrder(const QWidget* container, uint32 mode) {
    if (container == nullptr || !container->isRightToLeft()) return mode;
    const uint32 across = mode & 0x0F;
    const uint32 rest = mode & ~uint32{0x0F};
    if (across == B_FOLLOW_LEFT) return rest | B_FOLLOW_RIGHT;
    if (across == B_FOLLOW_RIGHT) return rest | B_FOLLOW_LEFT;
    // Neither left nor right alone: mirroring leaves such a mode as it is.
    return mode;
}

}  // namespace platform
