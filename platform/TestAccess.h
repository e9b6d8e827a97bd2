// For tests only: the Qt widgets behind views, windows and alerts, so that tests can send
// real input events with QTest. The program's own code never includes this header.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/SupportDefs.h"

class QWindow;
class BListView;
class BLooper;
class BView;
class BWindow;

namespace platform::test {

// The widget that shows `view` (for a text control, the whole control with its label).
QWidget* WidgetOf(const BView* view);
// The widget that takes the keyboard focus for `view`: the entry field of a text control,
// the list itself for a list view, the view's widget otherwise.
QWidget* FocusWidgetOf(const BView* view);
// The window's top-level widget; its client area is the window's content area.
QWidget* WidgetOf(const BWindow* window);
// The widget that receives a list's mouse events, and row `row`'s rectangle in it.
QWidget* ViewportOf(const BListView* list);
QRect RowRect(const BListView* list, int row);
// The view whose widget is `widget` or holds it, or null.
BView* ViewOf(const QWidget* widget);

// How many messages with the code `what` wait in the looper's queue, posted and not yet
// handled: a test's way to know that other threads' messages have arrived.
std::size_t QueuedMessages(const BLooper* looper, uint32 what);

// Types `key` (giving `text`) into the widget window `window` as the window system does:
// a press and a release, each carrying the time the key was typed (`when`, milliseconds),
// handled before this returns. A test decides so which keys come after a pause.
void TypeFromWindowSystem(QWindow* window, Qt::Key key, const QString& text, ulong when);

// Tells the toolkit, as the window system does, that the top-level widget `window` now has
// the focus, shown or not: the window system's word can come late, for a window that has
// closed meanwhile.
void FocusFromWindowSystem(QWidget* window);

// Asks `window` to close as the window manager does when the user clicks its close box:
// a close request from the window system, which meets whatever the toolkit does with such
// requests (its modal dialogs, for one, make it drop them).
void ClickCloseBox(const BWindow* window);
// The same for any top-level widget, such as an alert.
void ClickCloseBox(QWidget* top);

// Makes the toolkit's font `points` large, as a desktop's font setting does before the
// program starts: the views made from then on are laid out for it. Gives the size it had.
double UseToolkitFont(double points);
// Makes the toolkit behave as when a screen reader listens (or stop): only then does it make
// the accessibility events of item views, among others.
void SetAssistiveTechnologyListening(bool listening);

// The alert now shown by BAlert::Go, or null.
QWidget* ActiveAlert();
// Button `index` of an alert (0 for the first given), or null.
QAbstractButton* AlertButton(QWidget* alert, int index);
// The alert's text as shown.
QString AlertText(QWidget* alert);
// The icon an alert shows, told from the style's icons by its picture.
enum class AlertIcon { none, information, question, warning, critical, other };
AlertIcon AlertIconOf(QWidget* alert);

// Once an alert is shown (polled from the event loop, so this may be called before Go),
// calls `act` with it; `act` answers it, with QTest events for example.
inline void WhenAlertShown(std::function<void(QWidget*)> act) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll]() {
        QWidget* alert = ActiveAlert();
        if (alert == nullptr) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act(alert);
        *poll = nullptr;  // breaks the cycle through the captured pointer
    };
    QTimer::singleShot(0, *poll);
}

// Once an alert is shown, calls `seen` with it and then clicks its button `index`.
inline void PressAlertButtonWhenShown(int index, std::function<void(QWidget*)> seen = {}) {
    WhenAlertShown([index, seen](QWidget* alert) {
        if (seen) seen(alert);
        if (QAbstractButton* button = AlertButton(alert, index)) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
}

}  // namespace platform::test
