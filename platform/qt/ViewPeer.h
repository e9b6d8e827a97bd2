// The Qt side of a view: the widget that shows it, the widget that takes its keyboard
// focus, and how its children are placed.
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

class BView;

namespace platform {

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

    // The peer's reach into its view, defined with the view (View.cpp).
    static ViewPeer* Of(const BView* view);
    static const std::vector<BView*>& ChildrenOf(const BView* view);
    // Makes the resizes of `view`'s widget move and resize its children by their modes.
    static void LetChildrenFollow(BView* view);

    QPointer<QWidget> widget;
    QPointer<QWidget> focus;  // null: the view takes no keyboard focus
    BView* view = nullptr;
};

// Places `widget` into `container` at the geometry it has, mirrored in a right-to-left
// container (ReadingOrder.h), showing it unless it was hidden on purpose.
void PlaceInto(QWidget* widget, QWidget* container);
// Takes `widget` out of its container, keeping its geometry for a later PlaceInto.
void TakeOutOfContainer(QWidget* widget);
// Marks `widget` as the one that shows `view`.
void TagWidget(QWidget* widget, BView* view);
// The view shown by `widget` or by its nearest ancestor that shows one, or null.
BView* ViewOfWidget(const QWidget* widget);

}  // namespace platform
