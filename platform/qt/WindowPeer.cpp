#include "platform/qt/WindowPeer.h"

#include <QCloseEvent>

#include "platform/Window.h"

namespace platform {

WindowPeer::WindowPeer(BWindow* window) : QWidget(nullptr, Qt::Window), fWindow(window) {}

void WindowPeer::closeEvent(QCloseEvent* event) {
    if (fCloseAllowed) {
        event->accept();
        return;
    }
    event->ignore();
    // Cannot fail: the window whose close box was clicked is alive.
    (void)fWindow->PostMessage(B_QUIT_REQUESTED);
}

}  // namespace platform
