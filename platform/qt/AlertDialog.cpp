#include "platform/qt/AlertDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

// The alerts waiting in Run, innermost last.
std::vector<AlertDialog*>& WaitingAlerts() {
    static std::vector<AlertDialog*> alerts;
    return alerts;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::ToolTip:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

// Whether `receiver` belongs to `alert`: the alert's own window or one of its widgets.
bool IsPartOf(const QObject* receiver, const AlertDialog* alert) {
    if (receiver->isWidgetType()) return static_cast<const QWidget*>(receiver)->window() == alert;
    if (receiver->isWindowType()) return receiver == alert->windowHandle();
    return false;
}

// Installed on the application while an alert waits: input that is not the innermost
// alert's is dropped, and a window that becomes active hands the keyboard back to it.
class InputGuard : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (WaitingAlerts().empty()) return false;
        AlertDialog* alert = WaitingAlerts().back();
        if (event->type() == QEvent::WindowActivate && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow() && !IsPartOf(receiver, alert)) {
            QMetaObject::invokeMethod(
                alert,
                [alert] {
                    alert->raise();
                    alert->activateWindow();
                },
                Qt::QueuedConnection);
            return false;
        }
        if (!IsUserInput(event->type()) || IsPartOf(receiver, alert)) return false;
        // Taken here: no shortcut of the window behind the alert may fire.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return true;
    }
};

}  // namespace

AlertDialog::AlertDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("alert");
}

int AlertDialog::Run(QWidget* over) {
    static InputGuard* guard = nullptr;
    if (guard == nullptr) guard = new InputGuard();
    if (WaitingAlerts().empty()) qApp->installEventFilter(guard);
    WaitingAlerts().push_back(this);

    // Kept above the window it answers for by the window manager.
    winId();
    if (over != nullptr && over->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(over->windowHandle());
    }
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    // The nested loop keeps every window repainting; looper messages that arrive meanwhile
    // wait in their queues, since the handler that called Go has not returned.
    loop.exec(QEventLoop::DialogExec);

    auto& waiting = WaitingAlerts();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
    if (waiting.empty()) qApp->removeEventFilter(guard);
    return result();
}

AlertDialog* AlertDialog::Waiting() {
    return WaitingAlerts().empty() ? nullptr : WaitingAlerts().back();
}

// Escape is no answer: an alert is answered with one of its buttons.
void AlertDialog::reject() {}

void AlertDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace platform
