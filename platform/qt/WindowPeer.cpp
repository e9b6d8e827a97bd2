#include "platform/qt/WindowPeer.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QMetaObject>
#include <QShortcut>
#include <QWindow>

#include "platform/Window.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/ScreenFit.h"

namespace platform {

WindowPeer::WindowPeer(BWindow* window) : QWidget(nullptr, Qt::Window), fWindow(window) {
    // Heard as a window named by its title, not as a pane of the application.
    SetAccessibleRole(this, QAccessible::Window);
    // The desktop's key for quitting a program; the same request as the close box.
    auto* quit = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Q), this);
    quit->setContext(Qt::WindowShortcut);
    QObject::connect(quit, &QShortcut::activated, this, [this] { RequestQuit(); });
}

TypingBurst* WindowPeer::TypingOf(const QWidget* widget) {
    auto* peer = widget != nullptr ? dynamic_cast<WindowPeer*>(widget->window()) : nullptr;
    return peer != nullptr ? &peer->fTyping : nullptr;
}

void WindowPeer::closeEvent(QCloseEvent* event) {
    if (fCloseAllowed) {
        event->accept();
        return;
    }
    event->ignore();
    RequestQuit();
}

void WindowPeer::FitOnScreenAsFramed() {
    if (fFramed) return;
    FitOnScreen(this);
    fFramed = windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
}

// The window manager's frame is known once it has framed and shown the window, by its
// first paint or activation at the latest; the window may not have moved for it. Where no
// manager frames it, the fit after the first activation is the last, so that the window
// goes where it is moved afterwards.
bool WindowPeer::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (!fFramed && !fFitQueued && isVisible() &&
        (type == QEvent::Paint || type == QEvent::WindowActivate || type == QEvent::Move)) {
        fFitQueued = true;
        const bool last = type == QEvent::WindowActivate;
        QMetaObject::invokeMethod(
            this,
            [this, last] {
                fFitQueued = false;
                FitOnScreenAsFramed();
                if (last) fFramed = true;
            },
            Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void WindowPeer::RequestQuit() {
    // Cannot fail: the window whose close box or key was used is alive.
    (void)fWindow->PostMessage(B_QUIT_REQUESTED);
}

}  // namespace platform
