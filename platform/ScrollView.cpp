#include "platform/ScrollView.h"

#include <QFrame>
#include <QGridLayout>
#include <QListView>
#include <QStyle>

#include "platform/qt/Peers.h"

namespace {

// A frame whose one child, the target, fills it through a layout.
struct ScrollPeer : platform::ViewPeer {
    ScrollPeer() : ViewPeer(MakeFrame()) {}

    static QWidget* MakeFrame() {
        platform::EnsureToolkit();
        auto* frame = new QFrame();
        auto* layout = new QGridLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return frame;
    }

    void AttachChild(BView* child) override {
        QWidget* target = Of(child)->widget;
        static_cast<QGridLayout*>(widget->layout())->addWidget(target, 0, 0);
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
