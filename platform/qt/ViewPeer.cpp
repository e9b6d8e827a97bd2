/*
 * Moves widgets in and out of containers without losing their geometry or visibility, and finds
 * the view behind a widget through a pointer stored as a dynamic property on it.
 */
#include "platform/qt/ViewPeer.h"

#include <QVariant>

#include "platform/qt/ReadingOrder.h"

namespace platform {

namespace {

const char kViewProperty[] = "platform_view";

}  // namespace

ViewPeer::ViewPeer(QWidget* widget, QWidget* focus) : widget(widget), focus(focus) {}

// The QPointer is null if Qt has already destroyed the widget along with its parent, and deleting
// null does nothing.
ViewPeer::~ViewPeer() { delete widget.data(); }

void ViewPeer::AttachChild(BView* child) { PlaceInto(Of(child)->widget, widget); }

void ViewPeer::FitHeight() {
    const int least = LeastHeight();
    if (widget != nullptr && widget->height() < least) widget->resize(widget->width(), least);
}

void PlaceInto(QWidget* child, QWidget* container) {
    if (child == nullptr) return;
    // A widget never shown is hidden too; the attribute tells a deliberate hide() apart. Both are
    // read before setParent, which hides the widget itself.
    const bool hiddenOnPurpose =
        child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
    const QRect geometry = child->geometry();
    child->setParent(container);
    child->setGeometry(InReadingOrder(container, geometry));
    if (!hiddenOnPurpose) child->show();
}

void TakeOutOfContainer(QWidget* widget) {
    if (widget == nullptr) return;
    // Converted while the parent is still known, before setParent(nullptr) drops it.
    const QRect geometry = InReadingOrder(widget->parentWidget(), widget->geometry());
    widget->setParent(nullptr);
    widget->setGeometry(geometry);
}

void TagWidget(QWidget* widget, BView* view) {
    widget->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(view)));
}

BView* ViewOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant tag = w->property(kViewProperty);
        if (tag.isValid()) return static_cast<BView*>(tag.value<void*>());
        // The window's own tag has been checked by now; going on would reach the view of another
        // window that owns this one.
        if (w->isWindow()) break;
    }
    return nullptr;
}

}  // namespace platform
