/*
 * Gives the control a new message with `code`, then places its label divider.
 */
#include "ui/texty.h"

#include "platform/Message.h"

texty::texty(BRect frame, const char* name, const char* label, const char* text, float divider,
             std::uint32_t code)
    : BTextControl(frame, name, label, text, new BMessage(code), B_FOLLOW_TOP) {
    SetDivider(divider);
}
