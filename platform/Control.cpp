/*
 * Holds the state controls share: a label, a value and an owned message. SetLabel and SetValue
 * only store, so a subclass overrides them to update its widget as well. The enabled state is kept
 * in the widget alone.
 */
#include "platform/Control.h"

#include <QWidget>

#include "platform/Message.h"
#include "platform/Window.h"
#include "platform/qt/ViewPeer.h"

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
                   uint32 resizingMode, uint32 flags, platform::ViewPeer* peer)
    : BView(frame, name, resizingMode, flags, peer),
      fLabel(label != nullptr ? label : ""),
      fMessage(message) {}

BControl::~BControl() { delete fMessage; }

void BControl::SetMessage(BMessage* message) {
    // Setting the message already held must not delete it, or fMessage would dangle.
    if (message == fMessage) return;
    delete fMessage;
    fMessage = message;
}

BMessage* BControl::Message() const { return fMessage; }

// A result of 0 can mean no message or a message whose what is 0.
uint32 BControl::Command() const { return fMessage != nullptr ? fMessage->what : 0; }

void BControl::SetLabel(const char* label) { fLabel = label != nullptr ? label : ""; }

const char* BControl::Label() const { return fLabel.c_str(); }

void BControl::SetValue(int32 value) { fValue = value; }

int32 BControl::Value() const { return fValue; }

void BControl::SetEnabled(bool enabled) { Peer()->widget->setEnabled(enabled); }

bool BControl::IsEnabled() const { return Peer()->widget->isEnabled(); }

status_t BControl::Invoke() {
    BWindow* window = Window();
    if (fMessage == nullptr || window == nullptr) return B_BAD_VALUE;
    return window->PostMessage(fMessage);
}
