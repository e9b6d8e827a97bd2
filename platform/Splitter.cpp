/*
 * Divides a view's area between two panes, with a toolkit splitter doing the layout. AddViews and
 * SetConstraints store the wanted share and least sizes, then call UpdateLeast, which turns them
 * into minimum sizes on the pane widgets, and after it ApplyShare, which divides the room by those
 * minimums. Resize and show events run ApplyShare again until a drag sets userMoved.
 */
#include "platform/Splitter.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

#include "platform/qt/SplitterPeer.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"

namespace platform {
namespace {

// Room kept between the furthest child of a whole view and the pane's edge, for the
// view's own border.
constexpr int kWholeMargin = 2;

}  // namespace

SplitterWidget::SplitterWidget(Qt::Orientation orientation) : QSplitter(orientation) {
    // Otherwise the toolkit lets a drag past a pane's minimum size fold the pane away to nothing.
    setChildrenCollapsible(false);
    // Emitted for the user's drags only; setSizes does not emit it.
    connect(this, &QSplitter::splitterMoved, this, [this](int, int) { userMoved = true; });
}

void SplitterWidget::ApplyShare() {
    if (owner == nullptr || count() < 2) return;
    const bool across = orientation() == Qt::Horizontal;
    const int total = (across ? width() : height()) - handleWidth();
    if (total <= 0) return;
    int first = owner->fUnit == 1 ? total * owner->fPosition / 100 : ToPixels(owner->fPosition);
    auto least = [across](QWidget* pane) {
        return across ? pane->minimumWidth() : pane->minimumHeight();
    };
    // The first pane's minimum is applied last, so it wins when both do not fit: with a total of
    // 600, a share of 30 per cent (180) and minimums of 200 and 450, this line gives 150 and the
    // next 200, leaving 400 for the second.
    first = std::min(first, total - least(widget(1)));
    first = std::max(first, least(widget(0)));
    setSizes({first, total - first});
}

void SplitterWidget::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (!userMoved) ApplyShare();
}

void SplitterWidget::showEvent(QShowEvent* event) {
    QSplitter::showEvent(event);
    if (!userMoved) ApplyShare();
}

SplitterPeer::SplitterPeer(int32 orientation) : ViewPeer(nullptr) {
    // Must come before the widget is made, which is why the base starts with a null one.
    EnsureToolkit();
    splitter = new SplitterWidget(orientation == 1 ? Qt::Vertical : Qt::Horizontal);
    widget = splitter;
}

void SplitterPeer::AttachChild(BView* child) {
    QWidget* pane = Of(child)->widget;
    splitter->addWidget(pane);
    pane->show();
}

void SplitterPeer::UpdateLeast() {
    Splitter* owner = splitter->owner;
    const bool across = splitter->orientation() == Qt::Horizontal;
    const auto& panes = ChildrenOf(owner);
    for (size_t i = 0; i < panes.size() && i < 2; ++i) {
        QWidget* pane = Of(panes[i])->widget;
        // What the pane's content needs: an inner splitter its panes, a scroll view its
        // list's least rows.
        QSize least = pane->minimumSizeHint().expandedTo(QSize(0, 0));
        for (BView* whole : owner->fWhole) {
            // The whole view is this pane or lies inside it.
            const BView* up = whole;
            while (up != nullptr && up != panes[i]) up = up->Parent();
            if (up == nullptr) continue;
            QWidget* wholeWidget = Of(whole)->widget;
            for (BView* child : ChildrenOf(whole)) {
                QRect reach = Of(child)->widget->geometry();
                // A child's geometry is relative to the whole view, so an inner view's children
                // are moved into the pane's coordinates first.
                if (wholeWidget != pane)
                    reach.moveTopLeft(wholeWidget->mapTo(pane, reach.topLeft()));
                // right() is the last column inside the child: one at x 10 and 100 wide gives 109,
                // and 109 + 1 + 2 asks for 112.
                least = least.expandedTo(
                    QSize(reach.right() + 1 + kWholeMargin, reach.bottom() + 1 + kWholeMargin));
            }
        }
        if (across) {
            least.setWidth(std::max(least.width(), ToPixels(owner->fLeast[i])));
        } else {
            least.setHeight(std::max(least.height(), ToPixels(owner->fLeast[i])));
        }
        pane->setMinimumSize(least);
    }
}

QSize SplitterPeer::LeastSize() const { return splitter->minimumSizeHint(); }

}  // namespace platform

namespace {

platform::SplitterPeer* SplitOf(const BView* view) {
    return static_cast<platform::SplitterPeer*>(platform::ViewPeer::Of(view));
}

}  // namespace

Splitter::Splitter(BRect frame, const char* name, int32 orientation)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS,
            new platform::SplitterPeer(orientation)),
      fOrientation(orientation == 1 ? 1 : 0) {
    SplitOf(this)->splitter->owner = this;
}

void Splitter::AddViews(BView* first, BView* second, int32 unit, int32 position) {
    AddViews(first, second, unit, position, {});
}

void Splitter::AddViews(BView* first, BView* second, int32 unit, int32 position,
                        const std::vector<BView*>& whole) {
    if (first == nullptr || second == nullptr || first == second) return;
    // New panes replace the old ones, which go with the splitter's ownership.
    while (BView* old = ChildAt(0)) {
        // A view that is passed in again is only taken out here, and added back below.
        RemoveChild(old);
        if (old != first && old != second) delete old;
    }
    fUnit = unit == 0 ? 0 : 1;
    // A share of 130 per cent becomes 100, while 130 pixels stay as they are; negative positions
    // become 0.
    fPosition = std::max<int32>(0, fUnit == 1 ? std::min<int32>(position, 100) : position);
    // Bare pointers that UpdateLeast follows again on a later SetConstraints, so these views must
    // still be alive then.
    fWhole = whole;
    AddChild(first);
    AddChild(second);
    platform::SplitterPeer* peer = SplitOf(this);
    peer->UpdateLeast();
    peer->splitter->ApplyShare();
}

void Splitter::SetConstraints(int32 first, int32 second) {
    fLeast[0] = std::max<int32>(0, first);
    fLeast[1] = std::max<int32>(0, second);
    platform::SplitterPeer* peer = SplitOf(this);
    peer->UpdateLeast();
    peer->splitter->ApplyShare();
}

int32 Splitter::Orientation() const { return fOrientation; }

BView* Splitter::FirstView() const { return ChildAt(0); }

BView* Splitter::SecondView() const { return ChildAt(1); }
