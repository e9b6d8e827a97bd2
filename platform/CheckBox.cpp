/*
 * Keeps the stored value and a QCheckBox's tick in step from both sides: a user's click goes from
 * widget to value to message, a program's SetValue from value to widget.
 */
#include "platform/CheckBox.h"

#include <QCheckBox>

#include "platform/qt/ButtonPeer.h"

namespace {

using CheckBoxPeer = platform::ButtonPeer<QCheckBox>;

CheckBoxPeer* PeerOf(const BCheckBox* box) {
    return static_cast<CheckBoxPeer*>(platform::ViewPeer::Of(box));
}

}  // namespace

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
                     uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new CheckBoxPeer()) {
    QCheckBox* box = PeerOf(this)->Button();
    // `clicked` comes from the user only (mouse or Space), never from setChecked.
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        // Stored before Invoke, so that whoever handles the message already reads the new value.
        StoreValue(checked ? B_CONTROL_ON : B_CONTROL_OFF);
        (void)Invoke();
    });
    // The base constructor only stores the label, so the widget gets its text here.
    PeerOf(this)->ShowLabel(Label());
}

void BCheckBox::SetValue(int32 value) {
    const bool on = value != B_CONTROL_OFF;
    BControl::SetValue(on ? B_CONTROL_ON : B_CONTROL_OFF);
    PeerOf(this)->Button()->setChecked(on);
}

void BCheckBox::SetLabel(const char* label) {
    BControl::SetLabel(label);
    PeerOf(this)->ShowLabel(Label());
}
