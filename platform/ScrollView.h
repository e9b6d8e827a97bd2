// A frame around a target view with scroll bars. The scroll view takes its frame from the
// target: the target's frame grown by the border on every side and by the scroll bar on
// the right (vertical) and at the bottom (horizontal). The target becomes its only child
// and fills it. Scroll bars are shown for list views; other targets are framed only. While
// the target has the keyboard focus, the border is drawn in the highlight colour.
#pragma once

#include "platform/View.h"

class BScrollView : public BView {
public:
    BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                uint32 flags = 0, bool horizontal = false, bool vertical = false,
                border_style border = B_FANCY_BORDER);

    BView* Target() const;
    border_style Border() const;

private:
    BView* fTarget;
    border_style fBorder;
};
