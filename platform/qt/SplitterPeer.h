// The Qt side of a Splitter: a QSplitter that gives its first pane the asked share of its
// size until the user drags the divider, and keeps the panes at their least sizes.
#pragma once

#include <QSplitter>

#include "platform/qt/Peers.h"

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
    // Sets the panes' least sizes from the constraints and from the views that must stay
    // whole.
    void UpdateLeast();
    // The panes' least sizes and the first pane's share, once every view is in place.
    void BeforeFirstShow();
};

}  // namespace platform
