// A control: a view with a label, a value and a message. When the user acts on the control
// it posts a copy of its message to its window; calls made by the program (SetValue,
// SetText, ...) send nothing. Controls always take part in the Tab walk. A control is at
// least as tall as its font needs: a frame lower than that keeps its top and grows down.
#pragma once

#include <string>

#include "platform/View.h"

class BMessage;

enum : int32 {
    B_CONTROL_OFF = 0,
    B_CONTROL_ON = 1,
};

class BControl : public BView {
public:
    ~BControl() override;

    // Takes ownership of `message` (null: the control sends nothing).
    void SetMessage(BMessage* message);
    BMessage* Message() const;
    uint32 Command() const;
    // Kept as the bytes given; shown with invalid bytes as replacement characters.
    virtual void SetLabel(const char* label);
    const char* Label() const;
    virtual void SetValue(int32 value);
    int32 Value() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // Posts a copy of the message to the window, as the user's action does. B_BAD_VALUE
    // when there is no message or no window: the user's actions then send nothing, on
    // purpose, and drop that answer.
    [[nodiscard]] status_t Invoke();

protected:
    BControl(BRect frame, const char* name, const char* label, BMessage* message,
             uint32 resizingMode, uint32 flags, platform::ViewPeer* peer);
    // The value as the control holds it; the user's action calls this before Invoke().
    void StoreValue(int32 value) { fValue = value; }

private:
    std::string fLabel;
    BMessage* fMessage;
    int32 fValue = 0;
};
