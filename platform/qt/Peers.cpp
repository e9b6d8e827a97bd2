/*
 * Joins the program's views to Qt widgets: it sets up the application and its look, converts
 * between units and pixels, and places, resizes and orders the widgets. EnsureToolkit comes first,
 * since it ends by measuring the toolkit's font and storing two scales that the conversions read
 * afterwards; a frame converted before the scales change keeps its old pixels. Once PlaceInto has
 * put a widget into its container, an event filter on the container adjusts it at each resize. A
 * property on the widget leads back from it to its view, and a depth-first walk of the views gives
 * the Tab order.
 */
#include "platform/qt/Peers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Font.h"
#include "platform/ListView.h"
#include "platform/Window.h"
#include "platform/qt/Accessibility.h"

namespace platform {

namespace {

// Pixels per unit for frames. It is at least gFontScale, and greater when the font's text widens
// faster than its size grows.
double gLayoutScale = 1.0;
double gFontScale = 1.0;

}  // namespace

double FontScale() { return gFontScale; }

int ToPixels(double units) { return static_cast<int>(std::lround(units * gLayoutScale)); }

double ToUnits(int pixels) { return pixels / gLayoutScale; }

// Rounds the edges and not the width, so that neighbours meet without a gap. At scale 1.5, units 0
// to 2 and 3 to 5 get the edges 0, 5 and 9: widths of 5 and 4 pixels, where rounding each width of
// 4.5 alone would give 5 twice.
QRect ToQRect(BRect rect) {
    const int left = ToPixels(rect.left);
    const int top = ToPixels(rect.top);
    const int right = ToPixels(rect.right + 1.0);
    const int bottom = ToPixels(rect.bottom + 1.0);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

// Takes 1 off the far edges because a BRect includes them; a QRect of width 0 at x = 0 therefore
// gets a right edge of -1.
BRect ToBRect(const QRect& rect) {
    return BRect(static_cast<float>(ToUnits(rect.x())), static_cast<float>(ToUnits(rect.y())),
                 static_cast<float>(ToUnits(rect.x() + rect.width()) - 1.0),
                 static_cast<float>(ToUnits(rect.y() + rect.height()) - 1.0));
}

void SetPlainFontSize(float points);  // Font.cpp

QColor PanelGrey() { return QColor(kPanelGrey.red, kPanelGrey.green, kPanelGrey.blue); }

// Alpha is left out of the comparison.
bool IsPanelGrey(rgb_color color) {
    return color.red == kPanelGrey.red && color.green == kPanelGrey.green &&
           color.blue == kPanelGrey.blue;
}

namespace {

// The application made by EnsureToolkit, held until ClaimApplication hands it out. It stays null
// when the application already existed.
QApplication* gUnclaimed = nullptr;

// The desktop's style, with the menu bar reachable from the keyboard: pressing and
// releasing Alt highlights "File", and the arrows and Enter open and choose its items.
class KeyboardMenuStyle : public QProxyStyle {
public:
    explicit KeyboardMenuStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
        // Menu titles open with Alt and their first letter, but read as they are written,
        // without an underlined letter.
        if (hint == QStyle::SH_UnderlineShortcut) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Fusion is the toolkit's own choice where the desktop names no style (QT_STYLE_OVERRIDE or
// its platform theme), and its standard palette is the toolkit's where the desktop gives
// none.
bool DesktopNamesAStyle(const QString& chosen) {
    return chosen.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0;
}

// Compares the current palette with Fusion's standard one, so it must run before ApplyLook sets a
// palette. When Fusion can't be created, the desktop's palette counts as given.
bool DesktopGivesAPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion == nullptr || QApplication::palette() != fusion->standardPalette();
}

// The look: the desktop's style and palette. Only where the desktop offers neither is it
// Fusion with light-grey panels.
void ApplyLook() {
    const QString chosen = QApplication::style()->name();
    // Decided before setStyle, while the application still has the style and palette it started
    // with.
    const bool ownLook = !DesktopNamesAStyle(chosen) && !DesktopGivesAPalette();
    // The proxy wraps a fresh style made from the old one's name, as setStyle deletes the style it
    // replaces. The application owns the new one.
    QApplication::setStyle(new KeyboardMenuStyle(chosen));
    if (!ownLook) return;
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, PanelGrey());
    palette.setColor(QPalette::Button, PanelGrey());
    QApplication::setPalette(palette);
}

}  // namespace

QApplication* ClaimApplication() {
    QApplication* application = gUnclaimed;
    gUnclaimed = nullptr;
    return application;
}

void EnsureToolkit() {
    // Remembers the application and not just a flag, so that a second call does nothing while a
    // different application object is set up anew.
    static QCoreApplication* styledFor = nullptr;
    if (QApplication::instance() == nullptr) gUnclaimed = StartToolkit();
    if (styledFor == QApplication::instance()) return;
    styledFor = QApplication::instance();
    ApplyLook();
    // Windows close only through the looper's quit path, never because the last one went.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibility();
    FollowToolkitFont();
}

// A 12-point font at 96 dots per inch is 16 pixels high, which gives a font scale of 16 / 12 =
// 1.33. A 7-point font would give 0.78 and is held at 1.
void FollowToolkitFont() {
    // The reference font: 9 points at 96 dots per inch, 12 pixels.
    constexpr double kReferencePoints = 9.0;
    constexpr double kReferencePixels = 12.0;
    const QFont font = QApplication::font();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    // A font whose size was set in pixels reports -1 points, so its points are worked out from the
    // pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    gFontScale = std::max(1.0, points * dpi / 72.0 / kReferencePixels);
    // Text does not always widen in step with its size; frames grow with the wider.
    QFont reference = font;
    // Keeps the reference at 12 pixels whatever the screen: 9 points at 96 dots per inch, 4.5 at
    // 192.
    reference.setPointSizeF(kReferencePoints * 96.0 / dpi);
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");
    const double wide = QFontMetricsF(reference).horizontalAdvance(sample);
    const double widening = wide > 0 ? QFontMetricsF(font).horizontalAdvance(sample) / wide : 1.0;
    gLayoutScale = std::max(gFontScale, widening);
    // Divides by the scale so that multiplying by FontScale() gives the desktop's size again: 12
    // points at scale 1.33 are stored as 9.
    SetPlainFontSize(points > 0 ? static_cast<float>(points / gFontScale) : 10.0f);
}

namespace {

const char kViewProperty[] = "platform_view";

// Moves and resizes the children of a container by their resizing modes whenever the
// container changes size.
class ResizeFollower : public QObject {
public:
    // The container is the parent and so deletes the filter with itself. The vector is borrowed,
    // not copied: children added later are followed too, and it must stay alive as long as the
    // container can be resized.
    ResizeFollower(QWidget* container, const std::vector<BView*>* children)
        : QObject(container), fChildren(children) {
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Resize) return false;
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The first resize event of a widget may carry no valid old size; there is no difference
        // to pass on then.
        if (!resize->oldSize().isValid()) return false;
        const int dw = resize->size().width() - resize->oldSize().width();
        const int dh = resize->size().height() - resize->oldSize().height();
        if (dw == 0 && dh == 0) return false;
        for (BView* child : *fChildren) Follow(child, dw, dh);
        // False lets the container handle the event itself as well.
        return false;
    }

private:
    static void Follow(BView* child, int dw, int dh) {
        QWidget* widget = ViewPeer::Of(child)->widget;
        if (widget == nullptr) return;
        QRect g = widget->geometry();
        const uint32 mode = child->ResizingMode();
        // The low four bits hold the horizontal mode, the next four the vertical one, and each
        // axis is handled alone. When the container widens from 200 to 230, a right-following
        // child moves by 30, a left-right one grows by 30 and a centred one moves by 15. Other
        // modes leave the axis as it is.
        switch (mode & 0x0F) {
            case B_FOLLOW_RIGHT:
                g.moveLeft(g.left() + dw);
                break;
            case B_FOLLOW_LEFT_RIGHT:
                g.setWidth(std::max(0, g.width() + dw));
                break;
            case B_FOLLOW_H_CENTER:
                g.moveLeft(g.left() + dw / 2);
                break;
            default:
                break;
        }
        switch (mode & 0xF0) {
            case B_FOLLOW_BOTTOM:
                g.moveTop(g.top() + dh);
                break;
            case B_FOLLOW_TOP_BOTTOM:
                g.setHeight(std::max(0, g.height() + dh));
                break;
            case B_FOLLOW_V_CENTER:
                g.moveTop(g.top() + dh / 2);
                break;
            default:
                break;
        }
        widget->setGeometry(g);
    }

    const std::vector<BView*>* fChildren;
};

}  // namespace

ViewPeer::ViewPeer(QWidget* widget, QWidget* focus) : widget(widget), focus(focus) {}

// The QPointer is null when a parent widget has already deleted this one, so the widget is not
// deleted twice.
ViewPeer::~ViewPeer() { delete widget.data(); }

void ViewPeer::AttachChild(BView* child) { PlaceInto(Of(child)->widget, widget); }

void ViewPeer::FitHeight() {
    const int least = LeastHeight();
    if (widget != nullptr && widget->height() < least) widget->resize(widget->width(), least);
}

void PlaceInto(QWidget* child, QWidget* container) {
    if (child == nullptr) return;
    // Read before setParent, which hides the widget. A new widget is hidden too, but without the
    // explicit mark, and so gets shown below.
    const bool hiddenOnPurpose =
        child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Saved because setParent may move the widget; its place in the old container is used in the
    // new one.
    const QRect geometry = child->geometry();
    child->setParent(container);
    child->setGeometry(geometry);
    if (!hiddenOnPurpose) child->show();
}

void TakeOutOfContainer(QWidget* widget) {
    if (widget == nullptr) return;
    const QRect geometry = widget->geometry();
    widget->setParent(nullptr);
    widget->setGeometry(geometry);
}

void FollowResizes(QWidget* container, const std::vector<BView*>* children) {
    new ResizeFollower(container, children);
}

void TagWidget(QWidget* widget, BView* view) {
    widget->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(view)));
}

BView* ViewOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant tag = w->property(kViewProperty);
        if (tag.isValid()) return static_cast<BView*>(tag.value<void*>());
        // Stops at the window, after looking at its own tag, so that a dialog is not taken for
        // part of the view whose widget is its parent.
        if (w->isWindow()) break;
    }
    return nullptr;
}

std::vector<BWindow*>& Windows() {
    static std::vector<BWindow*> windows;
    return windows;
}

namespace {

// Puts a view before its children, and the children in their own order.
void CollectTree(BView* view, std::vector<BView*>& out) {
    out.push_back(view);
    for (BView* child : ViewPeer::ChildrenOf(view)) CollectTree(child, out);
}

}  // namespace

std::vector<BView*> TreeOf(const BWindow* window) {
    std::vector<BView*> out;
    for (int32 i = 0; i < window->CountChildren(); ++i) CollectTree(window->ChildAt(i), out);
    return out;
}

// Looks at the window's direct children only; what lies deeper counts through their LeastSize().
// Each axis takes the largest need, and views that don't stretch along an axis add nothing to it.
QSize LeastContentSize(const BWindow* window) {
    QSize least(0, 0);
    for (int32 i = 0; i < window->CountChildren(); ++i) {
        BView* view = window->ChildAt(i);
        const ViewPeer* peer = ViewPeer::Of(view);
        if (peer->widget == nullptr || peer->widget->parentWidget() == nullptr) continue;
        const QSize room = peer->widget->parentWidget()->size();
        const QSize now = peer->widget->size();
        const QSize own = peer->LeastSize();
        // A view that grows with the window keeps its distances to both edges: the window
        // is least when the view is.
        if ((view->ResizingMode() & 0x0F) == B_FOLLOW_LEFT_RIGHT) {
            // The room less the present width is the space beside the view, which stays. In a room
            // of 400, a view 300 wide that may shrink to 120 needs 400 - 300 + 120 = 220.
            least.setWidth(std::max(least.width(), room.width() - now.width() + own.width()));
        }
        if ((view->ResizingMode() & 0xF0) == B_FOLLOW_TOP_BOTTOM) {
            least.setHeight(std::max(least.height(), room.height() - now.height() + own.height()));
        }
    }
    return least;
}

void SetTabOrder(BWindow* window) {
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (BView* view : TreeOf(window)) {
        QWidget* focus = ViewPeer::Of(view)->focus;
        // Skips views that take no focus, or take it without the Tab key; the chain runs past
        // them.
        if (focus == nullptr || !(focus->focusPolicy() & Qt::TabFocus)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, focus);
        if (first == nullptr) first = focus;
        previous = focus;
    }
    // Closes the walk: Tab on the last view goes back to the first.
    if (first != nullptr && previous != first) QWidget::setTabOrder(previous, first);
}

}  // namespace platform
