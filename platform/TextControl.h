// A labelled one-line text field. The label takes the Divider() pixels on the left, the
// field the rest. Text() gives back exactly the bytes given to SetText (or the
// constructor), also when they are not valid UTF-8, until the user edits the field; from
// then on it gives the UTF-8 of what the field shows. Enter or Return in the field invokes
// the control (posts its message); typing sends nothing.
#pragma once

#include <string>

#include "platform/Control.h"

namespace platform {
struct TextControlPeer;
}

class BTextControl : public BControl {
public:
    BTextControl(BRect frame, const char* name, const char* label, const char* text,
                 BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void SetText(const char* text);
    // Keeps every byte, NUL bytes included.
    void SetText(const std::string& text);
    const char* Text() const;
    // The same as Text(), whole: a text with NUL bytes comes back with all of them.
    const std::string& Bytes() const;
    void SetDivider(float divider);
    float Divider() const;
    void SetLabel(const char* label) override;

private:
    friend struct platform::TextControlPeer;

    std::string fBytes;
    bool fEdited = false;
    mutable std::string fShown;
    float fDivider;
};
