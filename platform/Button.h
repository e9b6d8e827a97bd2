// A push button. A click, or Space, Enter or Return while it has the focus, posts its
// message.
#pragma once

#include "platform/Control.h"

class BButton : public BControl {
public:
    BButton(BRect frame, const char* name, const char* label, BMessage* message,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void SetLabel(const char* label) override;
};
