/*
 * Clamps the window's size and then its position to the work area of its screen, less the frame's
 * margins, and sets the geometry if that changed anything.
 */
#include "platform/qt/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

void FitOnScreen(QWidget* window) {
    const QRect wanted = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (screen == nullptr) screen = window->screen();
    if (screen == nullptr) return;
    const QMargins frame =
        window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    const QSize size = wanted.size()
                           .boundedTo(room.size())
                           .expandedTo(window->minimumSize())
                           .boundedTo(window->maximumSize());
    // QRect's right() is the last column inside, hence the + 1: in a room from 0 to 1919 a window
    // 800 wide starts at 1120 at most. The outer max wins when the window is wider than the room,
    // so its left edge stays in view.
    const int x = std::max(room.left(), std::min(wanted.left(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(wanted.top(), room.bottom() + 1 - size.height()));
    const QRect placed(QPoint(x, y), size);
    if (placed != wanted) window->setGeometry(placed);
}

}  // namespace platform
