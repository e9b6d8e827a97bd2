// The Qt side of a view: the widget that shows it, the widget that takes its keyboard
// focus, and how its children are placed. Also the conversions between BRect and QRect.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "platform/InterfaceDefs.h"
#include "platform/Rect.h"
#include "platform/View.h"

class BWindow;

namespace platform {

// The program's frames, sizes and font sizes are those of the reference font: the
// toolkit's own default, 9 points at 96 dots per inch. With a larger desktop font they
// grow in proportion: a unit of theirs is the layout scale in pixels (1 at the reference
// font and below it; ToPixels, ToUnits). Screen scaling (QT_SCALE_FACTOR) leaves fonts
// and units as they are.
// The scale of font sizes: the desktop's font size over the reference's (at least 1).
double FontScale();
// Reads the scale again from the toolkit's font (at start, and in tests that change it).
void FollowToolkitFont();
// Units to pixels, rounded: a coordinate, and a length from 0.
int ToPixels(double units);
double ToUnits(int pixels);

// A BRect includes both edges: (0, 0, 9, 4) covers 10 by 5 pixels at the reference font.
// Its edges in pixels are those of its left and top, and of its right and bottom plus 1.
QRect ToQRect(BRect rect);
BRect ToBRect(const QRect& rect);

// Makes sure a QApplication exists, with the desktop's style and palette; where the
// desktop offers neither, with Fusion and light-grey panels.
void EnsureToolkit();
// The light grey of the panels where the desktop gives no palette. As a view colour it
// stands for the desktop's panel colour, whatever that is; it is every view's first.
inline constexpr rgb_color kPanelGrey = {216, 216, 216, 255};
QColor PanelGrey();
bool IsPanelGrey(rgb_color color);
// Makes the QApplication from the command line given to set_toolkit_arguments, with the
// identity given to set_desktop_identity (ToolkitStart.cpp).
QApplication* StartToolkit();
// The QApplication that EnsureToolkit made, handed once to the caller to own; null when
// it made none or has handed it over already.
QApplication* ClaimApplication();

struct ViewPeer {
    explicit ViewPeer(QWidget* widget, QWidget* focus = nullptr);
    virtual ~ViewPeer();
    ViewPeer(const ViewPeer&) = delete;
    ViewPeer& operator=(const ViewPeer&) = delete;

    // Puts `child`'s widget where it belongs inside this view. The default places it at
    // its frame and lets it follow this view's resizes by its mode.
    virtual void AttachChild(BView* child);
    // The least height the view needs for its font (controls); 0 for none.
    virtual int LeastHeight() const { return 0; }
    // The least size the view may be made when its window shrinks; (0, 0) for views that
    // need no room of their own.
    virtual QSize LeastSize() const { return QSize(0, 0); }
    // Grows the widget down to LeastHeight() when it is lower.
    void FitHeight();
    // Called after the view's font changed.
    virtual void FontChanged() { FitHeight(); }

    static ViewPeer* Of(const BView* view) { return view->fPeer; }
    static const std::vector<BView*>& ChildrenOf(const BView* view) { return view->fChildren; }

    QPointer<QWidget> widget;
    QPointer<QWidget> focus;  // null: the view takes no keyboard focus
    BView* view = nullptr;
};

// Places `widget` into `container` at the geometry it has, showing it unless it was
// hidden on purpose.
void PlaceInto(QWidget* widget, QWidget* container);
// Takes `widget` out of its container, keeping its geometry for a later PlaceInto.
void TakeOutOfContainer(QWidget* widget);
// Makes `container`'s resizes move and resize the widgets of `children` by their modes.
void FollowResizes(QWidget* container, const std::vector<BView*>* children);
// Marks `widget` as the one that shows `view`.
void TagWidget(QWidget* widget, BView* view);
// The view shown by `widget` or by its nearest ancestor that shows one, or null.
BView* ViewOfWidget(const QWidget* widget);

// Every window that exists, in the order they were made.
std::vector<BWindow*>& Windows();
// The least size of `window`'s content area at which each view that follows the window's
// size keeps its own least size, given the room the views are placed in now.
QSize LeastContentSize(const BWindow* window);
// Sets the Tab order of `window`'s views to view-tree order.
void SetTabOrder(BWindow* window);
// The views of `window`'s tree, depth first in view-tree order.
std::vector<BView*> TreeOf(const BWindow* window);

}  // namespace platform
