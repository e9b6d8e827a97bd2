#include "platform/ScrollView.h"

#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include "platform/qt/Accessibility.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/ViewPeer.h"

namespace {

// The frame around a target. While the target has the keyboard focus, the frame is drawn in
// the highlight colour, so that a focused list shows it as a focused text field does.
class ScrollFrame : public QFrame {
public:
    ScrollFrame() {
        // A plain container to assistive technology, not a window frame of its own.
        platform::SetAccessibleRole(this, QAccessible::Pane);
    }

    void Watch(QWidget* target) {
        fTarget = target;
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == fTarget &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            update();
        }
        return false;
    }

    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (fTarget == nullptr || !fTarget->hasFocus() || frameWidth() <= 0) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
        for (int edge = 0; edge < frameWidth(); ++edge) {
            painter.drawRect(rect().adjusted(edge, edge, -1 - edge, -1 - edge));
        }
    }

private:
    QPointer<QWidget> fTarget;
};

// A frame whose one child, the target, fills it through a layout.
struct ScrollPeer : platform::ViewPeer {
    ScrollPeer() : ViewPeer(MakeFrame()) {}

    static QWidget* MakeFrame() {
        platform::EnsureToolkit();
        auto* frame = new ScrollFrame();
        auto* layout = new QGridLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return frame;
    }

    void AttachChild(BView* child) override {
        QWidget* target = Of(child)->widget;
        static_cast<QGridLayout*>(widget->layout())->addWidget(target, 0, 0);
        static_cast<ScrollFrame*>(widget.data())->Watch(target);
        target->show();
    }
};

}  // namespace

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
                         bool horizontal, bool vertical, border_style border)
    : BView(target != nullptr ? target->Frame() : BRect(), name, resizingMode, flags,
            new ScrollPeer()),
      fTarget(target),
      fBorder(border) {
    auto* frame = static_cast<QFrame*>(Peer()->widget.data());
    switch (border) {
        case B_FANCY_BORDER:
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            break;
        case B_PLAIN_BORDER:
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
            break;
        case B_NO_BORDER:
            frame->setFrameStyle(QFrame::NoFrame);
            break;
    }
    if (target == nullptr) return;
    if (BView* parent = target->Parent()) parent->RemoveChild(target);

    // The scroll view stands where the target stood, grown by its border and scroll bars.
    const int edge = frame->frameWidth();
    const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QRect geometry = platform::ViewPeer::Of(target)->widget->geometry();
    geometry.adjust(-edge, -edge, edge + (vertical ? bar : 0), edge + (horizontal ? bar : 0));
    frame->setGeometry(geometry);

    if (auto* area = qobject_cast<QAbstractScrollArea*>(platform::ViewPeer::Of(target)->widget)) {
        area->setFrameShape(QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    }
    AddChild(target);
}

BView* BScrollView::Target() const { return fTarget; }

border_style BScrollView::Border() const { return fBorder; }
