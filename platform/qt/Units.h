// The program's frames, sizes and font sizes are those of the reference font: the
// toolkit's own default, 9 points at 96 dots per inch. With a larger desktop font they
// grow in proportion: a unit of theirs is the layout scale in pixels (1 at the reference
// font and below it; ToPixels, ToUnits). Screen scaling (QT_SCALE_FACTOR) leaves fonts
// and units as they are.
#pragma once

#include <QRect>

#include "platform/Rect.h"

namespace platform {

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

}  // namespace platform
