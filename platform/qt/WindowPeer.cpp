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
    fWindow->PostMessage(B_QUIT_REQUESTED);
}

}  // namespace platform
