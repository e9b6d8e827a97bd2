// Points and rectangles in view or screen coordinates. A BRect includes both of its
// edges: (0, 0, 400, 420) covers 401 by 421 pixels, and Width() of it is 400.
#pragma once

#include "platform/SupportDefs.h"

struct BPoint {
    float x = 0;
    float y = 0;

    BPoint() = default;
    BPoint(float x, float y) : x(x), y(y) {}
    bool operator==(const BPoint&) const = default;
};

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
    BRect(BPoint leftTop, BPoint rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) {}

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    // The number of whole pixels across and down, minus one, like Width() and Height().
    int32 IntegerWidth() const;
    int32 IntegerHeight() const;
    bool IsValid() const { return left <= right && top <= bottom; }

    BPoint LeftTop() const { return BPoint(left, top); }
    BPoint RightBottom() const { return BPoint(right, bottom); }
    bool Contains(BPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    BRect& OffsetBy(float dx, float dy);
    BRect& OffsetTo(float x, float y);
    BRect& InsetBy(float dx, float dy);

    bool operator==(const BRect&) const = default;
};
