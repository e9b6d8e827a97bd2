#include "ui/mybox.h"

mybox::mybox(BRect frame, const char* name, const char* label)
    : BBox(frame, name, B_FOLLOW_ALL_SIDES,
           B_FULL_UPDATE_ON_RESIZE | B_FRAME_EVENTS | B_WILL_DRAW) {
    SetViewColor(rgb_color{216, 216, 216, 0});
    // Shown, so that the user sees what the form is for.
    SetLabel(label);
}
