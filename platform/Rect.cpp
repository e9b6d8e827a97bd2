/*
 * Rounds a rectangle's extents up to whole numbers, and moves or insets it in place, handing back
 * the same object so that calls can be chained.
 */
#include "platform/Rect.h"

#include <cmath>

int32 BRect::IntegerWidth() const { return static_cast<int32>(std::ceil(right - left)); }

int32 BRect::IntegerHeight() const { return static_cast<int32>(std::ceil(bottom - top)); }

BRect& BRect::OffsetBy(float dx, float dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
}

BRect& BRect::OffsetTo(float x, float y) { return OffsetBy(x - left, y - top); }

BRect& BRect::InsetBy(float dx, float dy) {
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
    return *this;
}
