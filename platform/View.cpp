/*
 * Builds a tree of views over toolkit widgets: a view owns its child views and a peer, and the
 * peer holds the widget that is drawn. Position and size are not stored in the view but read from
 * and written to the widget, converted between units and pixels and mirrored in right-to-left
 * containers. Name, flags, resizing mode, colour and font are kept in the view itself. AddChild
 * links the child into the tree before attaching its widget, and from then on a resize of the
 * parent's widget moves the child by its resizing mode.
 */
#include "platform/View.h"

#include <QFontMetricsF>
#include <QPalette>
#include <algorithm>
#include <cstring>

#include "platform/Window.h"
#include "platform/qt/Look.h"
#include "platform/qt/ReadingOrder.h"
#include "platform/qt/ResizeFollower.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"

namespace {

// A plain view: a panel in the view colour whose children sit at their frames.
platform::ViewPeer* NewPlainPeer() {
    // A QWidget cannot be made before the application object exists, so the toolkit is started
    // first.
    platform::EnsureToolkit();
    return new platform::ViewPeer(new QWidget());
}

}  // namespace

namespace platform {

ViewPeer* ViewPeer::Of(const BView* view) { return view->fPeer; }

const std::vector<BView*>& ViewPeer::ChildrenOf(const BView* view) { return view->fChildren; }

void ViewPeer::LetChildrenFollow(BView* view) {
    // The child list and each resizing mode are read at the time of the resize, so children added
    // later and modes changed by SetResizingMode count without registering again.
    FollowResizes(Of(view)->widget, [view](int dw, int dh) {
        const QWidget* container = Of(view)->widget;
        for (BView* child : view->fChildren) {
            QWidget* widget = Of(child)->widget;
            if (widget != nullptr) {
                const uint32 mode = ModeInReadingOrder(container, child->fResizingMode);
                widget->setGeometry(Followed(widget->geometry(), mode, dw, dh));
            }
        }
    });
}

}  // namespace platform

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, NewPlainPeer()) {
    QWidget* widget = fPeer->widget;
    widget->setAutoFillBackground(true);
    // A view without this flag is given no focus widget here; MakeFocus and IsFocus then fall back
    // to the view's own widget.
    if (flags & B_NAVIGABLE) {
        widget->setFocusPolicy(Qt::StrongFocus);
        fPeer->focus = widget;
    }
    platform::ViewPeer::LetChildrenFollow(this);
}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags,
             platform::ViewPeer* peer)
    : fPeer(peer),
      fName(name != nullptr ? name : ""),
      fResizingMode(resizingMode),
      fFlags(flags),
      fViewColor(platform::kPanelGrey) {
    fPeer->view = this;
    QWidget* widget = fPeer->widget;
    widget->setObjectName(QString::fromUtf8(fName));
    widget->setGeometry(platform::ToQRect(frame));
    platform::TagWidget(widget, this);
}

// The root takes no name, frame or tag, since its widget is the window's own and BWindow sets that
// up. A non-null fWindow is what makes IsRoot() true.
BView::BView(BWindow* window, platform::ViewPeer* peer)
    : fPeer(peer),
      fResizingMode(B_FOLLOW_ALL_SIDES),
      fFlags(0),
      fViewColor(platform::kPanelGrey),
      fWindow(window) {
    fPeer->view = this;
    platform::ViewPeer::LetChildrenFollow(this);
}

// The loop ends because each child's destructor erases the child from this view's fChildren, so
// back() is a different view each time. The children must therefore go while this list is still
// alive, and before the peer.
BView::~BView() {
    while (!fChildren.empty()) delete fChildren.back();
    if (fParent != nullptr) {
        auto& siblings = fParent->fChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    delete fPeer;
}

const char* BView::Name() const { return fName.c_str(); }

BRect BView::Frame() const {
    const QWidget* widget = fPeer->widget;
    // InReadingOrder serves both ways, from logical to placed and back. In a mirrored container
    // 200 pixels wide, a view 50 wide at logical 10 sits at 200 - 10 - 50 = 140, and 140 turns
    // back into 10.
    return platform::ToBRect(platform::InReadingOrder(widget->parentWidget(), widget->geometry()));
}

BRect BView::Bounds() const {
    const QRect g = fPeer->widget->geometry();
    return platform::ToBRect(QRect(0, 0, g.width(), g.height()));
}

uint32 BView::ResizingMode() const { return fResizingMode; }

void BView::SetResizingMode(uint32 mode) { fResizingMode = mode; }

uint32 BView::Flags() const { return fFlags; }

void BView::AddChild(BView* child) {
    // A refused child is left untouched and stays the caller's: null, this view itself, one that
    // already has a parent, or a window's root.
    if (child == nullptr || child == this || child->fParent != nullptr ||
        child->fWindow != nullptr) {
        return;
    }
    fChildren.push_back(child);
    child->fParent = this;
    fPeer->AttachChild(child);
    // Comes last because the window walks the tree to set the Tab order, and the new child must
    // already be in it.
    if (BWindow* window = Window(); window != nullptr) window->TreeChanged();
}

bool BView::RemoveChild(BView* child) {
    // Only the pointer is compared until it is found, so null or a view deeper in the tree just
    // gives false.
    auto found = std::find(fChildren.begin(), fChildren.end(), child);
    if (found == fChildren.end()) return false;
    fChildren.erase(found);
    child->fParent = nullptr;
    platform::TakeOutOfContainer(child->fPeer->widget);
    return true;
}

int32 BView::CountChildren() const { return static_cast<int32>(fChildren.size()); }

BView* BView::ChildAt(int32 index) const {
    if (index < 0 || static_cast<size_t>(index) >= fChildren.size()) return nullptr;
    return fChildren[static_cast<size_t>(index)];
}

BView* BView::FindView(const char* name) const {
    if (name == nullptr) return nullptr;
    if (!IsRoot() && fName == name) return const_cast<BView*>(this);
    for (BView* child : fChildren) {
        if (BView* found = child->FindView(name)) return found;
    }
    return nullptr;
}

BView* BView::Parent() const { return fParent != nullptr && fParent->IsRoot() ? nullptr : fParent; }

BWindow* BView::Window() const {
    // Only a root carries fWindow, so the climb ends either at a window's root or at the top of a
    // detached tree, which gives null.
    const BView* view = this;
    while (view->fParent != nullptr) view = view->fParent;
    return view->fWindow;
}

void BView::MoveTo(float x, float y) {
    QWidget* widget = fPeer->widget;
    // The size is needed even for a move, because the mirrored left edge depends on the view's
    // width.
    const QRect logical(platform::ToPixels(x), platform::ToPixels(y), widget->width(),
                        widget->height());
    widget->move(platform::InReadingOrder(widget->parentWidget(), logical).topLeft());
}

void BView::ResizeTo(float width, float height) {
    QWidget* widget = fPeer->widget;
    // The frame's left edge stays where it is, on the right in a mirrored container.
    QRect logical = platform::InReadingOrder(widget->parentWidget(), widget->geometry());
    // A width counts one less than the units covered: 99 means 100 units, hence the added 1.0.
    // GetPreferredSize takes the 1 off again, so its results can be passed straight to this
    // method.
    logical.setSize(QSize(platform::ToPixels(width + 1.0), platform::ToPixels(height + 1.0)));
    widget->setGeometry(platform::InReadingOrder(widget->parentWidget(), logical));
}

void BView::SetViewColor(rgb_color color) {
    fViewColor = color;
    QWidget* widget = fPeer->widget;
    widget->setAutoFillBackground(true);
    // The panel grey is the desktop's panel colour: the view keeps the palette's, and
    // follows it when the desktop's scheme changes.
    if (platform::IsPanelGrey(color)) {
        widget->setPalette(QPalette());
        return;
    }
    QPalette palette = widget->palette();
    // The colour's alpha is not used: views are opaque panels.
    palette.setColor(QPalette::Window, QColor(color.red, color.green, color.blue));
    widget->setPalette(palette);
}

rgb_color BView::ViewColor() const { return fViewColor; }

void BView::SetFont(const BFont* font) {
    if (font == nullptr) return;
    // The unscaled font is kept for GetFont; only the widget's font is scaled. With a scale of
    // 1.5, size 12 is shown at 18 points and still reported as 12.
    fFont = *font;
    QWidget* widget = fPeer->widget;
    QFont qfont = widget->font();
    // Sizes are those of the reference font, as frames are.
    qfont.setPointSizeF(font->Size() * platform::FontScale());
    widget->setFont(qfont);
    // Must follow setFont, since a peer may measure its content here, as the text control does to
    // fit its height.
    fPeer->FontChanged();
}

void BView::SetToolTip(const char* text) {
    const QString tip = text != nullptr ? QString::fromUtf8(text) : QString();
    fPeer->widget->setToolTip(tip);
    // Also on the part that takes the focus (a text control's field), which a screen reader
    // describes with it when the focus arrives.
    if (fPeer->focus != nullptr) fPeer->focus->setToolTip(tip);
}

void BView::GetFont(BFont* font) const {
    if (font != nullptr) *font = fFont;
}

void BView::MakeFocus(bool focus) {
    QWidget* target = fPeer->focus != nullptr ? fPeer->focus.data() : fPeer->widget.data();
    if (focus) {
        target->setFocus(Qt::OtherFocusReason);
    } else if (target->hasFocus()) {
        target->clearFocus();
    }
}

bool BView::IsFocus() const {
    QWidget* target = fPeer->focus != nullptr ? fPeer->focus.data() : fPeer->widget.data();
    return target->hasFocus();
}

// Tells the widget's own state only: a view that is not hidden itself can still be out of sight
// because its window is.
bool BView::IsHidden() const { return fPeer->widget->isHidden(); }

void BView::Hide() { fPeer->widget->hide(); }

void BView::Show() {
    QWidget* widget = fPeer->widget;
    if (widget->parentWidget() != nullptr) {
        widget->show();
    } else {
        // Not placed yet: showing it now would open it as a window of its own.
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}

void BView::GetPreferredSize(float* width, float* height) const {
    // A widget with no layout or content hints an invalid size of -1 by -1; raising it to 1 by 1
    // keeps the results from going below what one pixel gives.
    const QSize hint = fPeer->widget->sizeHint().expandedTo(QSize(1, 1));
    if (width != nullptr) *width = static_cast<float>(platform::ToUnits(hint.width()) - 1.0);
    if (height != nullptr) *height = static_cast<float>(platform::ToUnits(hint.height()) - 1.0);
}

float BView::StringWidth(const char* text) const {
    const QFontMetricsF metrics(fPeer->widget->font());
    // In units: pixels over the layout scale, as frames are.
    const double unitsPerPixel = platform::ToUnits(1000) / 1000.0;
    return static_cast<float>(
        metrics.horizontalAdvance(QString::fromUtf8(text != nullptr ? text : "")) * unitsPerPixel);
}
