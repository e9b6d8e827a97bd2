// The form's push button, in a 10-point font of its own.
#pragma once

#include <cstdint>

#include "platform/Button.h"
#include "platform/Rect.h"

class button : public BButton {
public:
    button(BRect frame, const char* name, const char* label, std::uint32_t code);
};
