// A check box. A click, or Space while it has the focus, flips its value and posts its
// message; SetValue sends nothing.
#pragma once

#include "platform/Control.h"

class BCheckBox : public BControl {
public:
    BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    // B_CONTROL_ON (or any value but B_CONTROL_OFF) ticks the box; Value() is then 1.
    void SetValue(int32 value) override;
    void SetLabel(const char* label) override;
};
