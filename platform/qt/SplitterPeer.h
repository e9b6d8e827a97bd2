// The Qt side of a Splitter: a QSplitter that gives its first pane the asked share of its
// size until the user drags the divider, and keeps the panes at their least sizes.
#pragma once

#include <QSplitter>

#include "platform/qt/ViewPeer.h"

class Splitter;

namespace platform {

class SplitterWidget : public QSplitter {
public:
    explicit SplitterWidget(Qt::Orientation orientation);

    Splitter* owner = nullptr;
    bool userMoved = false;

    // Gives the first pane its share of the space the panes have.
    void ApplyShare();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

struct SplitterPeer : ViewPeer {
    explicit SplitterPeer(int32 orientation);

    SplitterWidget* splitter;

    void AttachChild(BView* child) override;
    // The panes' least sizes and the divider between them.
    QSize LeastSize() const override;
    // Sets the panes' least sizes from the constraints, from the views that must stay
    // whole and from what the panes hold (a splitter's own panes, a list's rows). A
    // splitter inside a pane must have its own least sizes set first.
    void UpdateLeast();
};

}  // namespace platform
