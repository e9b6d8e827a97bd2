// Rectangles in view or screen coordinates. A BRect includes both of its
// edges: (0, 0, 400, 420) covers 401 by 421 pixels, and Width() of it is 400.
#pragma once

#include "platform/SupportDefs.h"

class BRect {
public:
    float left = 0;
    float top = 0;
    float right = -1;
    float bottom = -1;

    // An invalid rectangle (right < left), as for a view with no frame.
    BRect() = default;
    BRect(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }

    bool operator==(const BRect&) const = default;
};
