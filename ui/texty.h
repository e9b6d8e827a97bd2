// A labelled one-line text field of the settings form.
#pragma once

#include <cstdint>

#include "platform/Rect.h"
#include "platform/TextControl.h"

class texty : public BTextControl {
public:
    texty(BRect frame, const char* name, const char* label, const char* text, float divider,
          std::uint32_t code);
};
