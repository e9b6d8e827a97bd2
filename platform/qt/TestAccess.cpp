/*
 * Lets tests reach the toolkit's widgets behind views, windows and alerts, and drive them as the
 * window system would. Lookups go from a view or window to its peer and hand out the widget behind
 * it. Simulated keys, activation and closing enter through QWindowSystemInterface with synchronous
 * delivery, so Qt has dispatched the event by the time the call returns. The alert queries take
 * the widget that ActiveAlert gives.
 */
#include "platform/TestAccess.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <QLabel>
#include <QStyle>
#include <QWindow>

#include "platform/ListView.h"
#include "platform/Window.h"
#include "platform/qt/AlertDialog.h"
#include "platform/qt/ListPeer.h"
#include "platform/qt/LooperPeer.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"
#include "platform/qt/WindowPeer.h"

namespace platform::test {

QWidget* WidgetOf(const BView* view) { return ViewPeer::Of(view)->widget; }

// Sends a press and then a release, both without modifiers and with the same time `when`. The text
// goes with the press alone, so the pair types it once.
void TypeFromWindowSystem(QWindow* window, Qt::Key key, const QString& text, ulong when) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, when, type, key, Qt::NoModifier, type == QEvent::KeyPress ? text : QString());
    }
}

void FocusFromWindowSystem(QWidget* window) {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), Qt::ActiveWindowFocusReason);
}

std::size_t QueuedMessages(const BLooper* looper, uint32 what) {
    return LooperPeer::Of(looper)->CountQueued(what);
}

// Returns the size in use before, so that a test can put it back with a second call.
// FollowToolkitFont has to come after setFont, since it takes up the font just set.
double UseToolkitFont(double points) {
    QFont font = QApplication::font();
    const double before = font.pointSizeF();
    font.setPointSizeF(points);
    QApplication::setFont(font);
    FollowToolkitFont();
    return before;
}

// A view may name another widget as the one that takes the focus; without one, the view's own
// widget stands in.
QWidget* FocusWidgetOf(const BView* view) {
    ViewPeer* peer = ViewPeer::Of(view);
    return peer->focus != nullptr ? peer->focus.data() : peer->widget.data();
}

QWidget* WidgetOf(const BWindow* window) {
    // The window's first view, or a view of it, leads to the top-level widget; a window
    // without views is found among the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Other top-level widgets, such as alerts, fail the cast and are passed over; the result
        // is null when no peer belongs to `window`.
        if (auto* peer = dynamic_cast<WindowPeer*>(top);
            peer != nullptr && peer->Window() == window) {
            return peer;
        }
    }
    return nullptr;
}

// The cast is unchecked: the list's peer must be a ListPeer.
QWidget* ViewportOf(const BListView* list) {
    return static_cast<ListPeer*>(ViewPeer::Of(list))->list->viewport();
}

// The rectangle is in the coordinates of the viewport that ViewportOf gives, so mouse events aimed
// at it go to that widget.
QRect RowRect(const BListView* list, int row) {
    ListPeer* peer = static_cast<ListPeer*>(ViewPeer::Of(list));
    return peer->list->visualRect(peer->model->index(row, 0));
}

BView* ViewOf(const QWidget* widget) { return ViewOfWidget(widget); }

void ClickCloseBox(const BWindow* window) { ClickCloseBox(WidgetOf(window)); }

// A window that has no native handle yet cannot get a close event, so the call does nothing; the
// same holds for the null that WidgetOf gives for an unknown window.
void ClickCloseBox(QWidget* top) {
    if (top == nullptr || top->windowHandle() == nullptr) return;
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        top->windowHandle());
}

void SetAssistiveTechnologyListening(bool listening) {
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = integration->accessibility()) {
            accessibility->setActive(listening);
        }
    }
}

QWidget* ActiveAlert() { return AlertDialog::Waiting(); }

QAbstractButton* AlertButton(QWidget* alert, int index) {
    auto* dialog = qobject_cast<AlertDialog*>(alert);
    if (dialog == nullptr || index < 0 || static_cast<size_t>(index) >= dialog->buttons.size()) {
        return nullptr;
    }
    return dialog->buttons[static_cast<size_t>(index)];
}

QString AlertText(QWidget* alert) {
    auto* dialog = qobject_cast<AlertDialog*>(alert);
    // Without the marks that lead its lines in a right-to-left language (Alert.cpp).
    return dialog != nullptr ? dialog->text->text().remove(QChar(0x200F)) : QString();
}

// Tells the icon by its pixels: the style's standard icons are drawn at the message box size and
// compared with the shown image. A match therefore needs the alert to have drawn its icon at that
// same size and style. No label or an empty pixmap gives none, an unmatched picture gives other.
AlertIcon AlertIconOf(QWidget* alert) {
    auto* icon = alert != nullptr ? alert->findChild<QLabel*>("icon") : nullptr;
    if (icon == nullptr || icon->pixmap().isNull()) return AlertIcon::none;
    const QImage shown = icon->pixmap().toImage();
    const int size = alert->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const struct {
        QStyle::StandardPixmap pixmap;
        AlertIcon icon;
    } known[] = {{QStyle::SP_MessageBoxInformation, AlertIcon::information},
                 {QStyle::SP_MessageBoxQuestion, AlertIcon::question},
                 {QStyle::SP_MessageBoxWarning, AlertIcon::warning},
                 {QStyle::SP_MessageBoxCritical, AlertIcon::critical}};
    for (const auto& k : known) {
        if (alert->style()->standardIcon(k.pixmap).pixmap(size, size).toImage() == shown) {
            return k.icon;
        }
    }
    return AlertIcon::other;
}

}  // namespace platform::test
