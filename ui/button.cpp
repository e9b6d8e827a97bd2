#include "ui/button.h"

#include "platform/Font.h"
#include "platform/Message.h"

button::button(BRect frame, const char* name, const char* label, std::uint32_t code)
    : BButton(frame, name, label, new BMessage(code), B_FOLLOW_TOP, B_WILL_DRAW) {
    // A copy of the plain font: the shared one stays as it is for every other view.
    BFont font(be_plain_font);
    font.SetSize(10.0);
    SetFont(&font);
}
