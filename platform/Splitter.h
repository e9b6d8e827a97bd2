// Two views side by side (orientation 0) or stacked (orientation 1) with a divider that
// the user drags. The splitter follows its parent on all sides.
#pragma once

#include <vector>

#include "platform/View.h"

namespace platform {
struct SplitterPeer;
class SplitterWidget;
}  // namespace platform

class Splitter : public BView {
public:
    Splitter(BRect frame, const char* name, int32 orientation);

    // Makes `first` and `second` the two panes and takes ownership of them. With `unit` 1,
    // `position` is the first pane's share of the splitter in per cent; with `unit` 0 it is
    // the first pane's size in pixels. The share is set when the window is first shown and
    // kept as the splitter grows or shrinks, until the user drags the divider.
    void AddViews(BView* first, BView* second, int32 unit, int32 position);
    // As above; the panes holding the views of `whole` (each a pane or inside one) are never
    // made smaller than those views' children reach, so nothing placed in them is cut off.
    void AddViews(BView* first, BView* second, int32 unit, int32 position,
                  const std::vector<BView*>& whole);
    // The least sizes in pixels of the first and the second pane, across for orientation 0
    // and down for 1. The user cannot drag a pane smaller. A pane is also never smaller than
    // what it holds needs: an inner splitter its own panes, a list three rows.
    void SetConstraints(int32 first, int32 second);

    int32 Orientation() const;
    BView* FirstView() const;
    BView* SecondView() const;

private:
    friend struct platform::SplitterPeer;
    friend class platform::SplitterWidget;

    int32 fOrientation;
    int32 fUnit = 1;
    int32 fPosition = 50;
    int32 fLeast[2] = {0, 0};
    std::vector<BView*> fWhole;
};
