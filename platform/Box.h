// A box: a border with an optional label on its top edge, around child views placed at
// their frames in the box's coordinates (the box's top-left corner is (0, 0)). The fancy
// border is the framed look; plain and none draw at most a line under the label.
#pragma once

#include <string>

#include "platform/View.h"

class BBox : public BView {
public:
    BBox(BRect frame, const char* name = nullptr,
         uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
         uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP,
         border_style border = B_FANCY_BORDER);

    // Shown on the box's top edge; null or "" shows none. Kept as the bytes given.
    void SetLabel(const char* label);
    const char* Label() const;
    void SetBorder(border_style border);
    border_style Border() const;

private:
    std::string fLabel;
    border_style fBorder;
};
