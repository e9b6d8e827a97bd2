#include "platform/qt/AlertDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/Accessibility.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/TypeAhead.h"
#include "platform/qt/WindowPeer.h"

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

// Whether `event`, a key meant for `alert`, is one of the keys typed into a list of the
// alert's window in the burst during which the alert opened: the user typed it for the
// list, not as an answer.
bool IsTypedForTheList(QEvent* event, AlertDialog* alert) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    TypingBurst* burst = alert->Typing();
    if (burst == nullptr) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return burst->Continues(key->timestamp() != 0 ? key->timestamp() : KeyTimeNow());
}

// Installed on the application while an alert waits: input that is not the innermost
// alert's is dropped, and so are the keys of a burst of typing that opened the alert; a
// window that becomes active hands the keyboard back to the alert.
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
        if (!IsUserInput(event->type())) return false;
        if (IsPartOf(receiver, alert)) return IsTypedForTheList(event, alert);
        // Taken here: no shortcut of the window behind the alert may fire.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return true;
    }
};

}  // namespace

// The window manager is asked for a title and a close box, and so, in the decorations it
// is told of, for neither a minimise nor a maximise button. A title alone would tell it
// only the functions, which several managers do not read for their buttons.
AlertDialog::AlertDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName("alert");
    // Heard as an alert: its title and text are read out when it opens.
    SetAccessibleRole(this, QAccessible::AlertMessage);
}

void AlertDialog::PlaceOver(QWidget* over) {
    // As large as its text and buttons need and no larger: the window manager then offers
    // no maximise button, and the transient parent no minimise button.
    if (layout() != nullptr) layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (over == nullptr) return;
    // Kept above the window it answers for by the window manager; where windows cannot
    // place themselves (Wayland), this is also what centres it over that window.
    winId();
    if (over->windowHandle() != nullptr) windowHandle()->setTransientParent(over->windowHandle());
    QRect placed(QPoint(0, 0), frameGeometry().size());
    placed.moveCenter(over->frameGeometry().center());
    move(placed.topLeft());
    // Wholly on the screen, as every window: moved off its centre where the screen ends.
    FitOnScreen(this);
}

int AlertDialog::Run(QWidget* over) {
    static InputGuard* guard = nullptr;
    if (guard == nullptr) guard = new InputGuard();
    if (WaitingAlerts().empty()) qApp->installEventFilter(guard);
    WaitingAlerts().push_back(this);

    fOver = over;
    PlaceOver(over);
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

TypingBurst* AlertDialog::Typing() const { return WindowPeer::TypingOf(fOver); }

AlertDialog* AlertDialog::Waiting() {
    return WaitingAlerts().empty() ? nullptr : WaitingAlerts().back();
}

// Escape answers an alert of one button with that button; an alert that offers a choice
// is answered with one of its buttons only.
void AlertDialog::reject() {
    if (buttons.size() == 1) done(0);
}

void AlertDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            setWindowState(Qt::WindowNoState);
            show();
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
}

// The close box answers as Escape does: an alert of one button with that button; an alert
// that offers a choice stays until one of its buttons is pressed.
void AlertDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible()) reject();
}

}  // namespace platform
