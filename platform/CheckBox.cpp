#include "platform/CheckBox.h"

#include <QCheckBox>

#include "platform/qt/ToolkitStart.h"
#include "platform/qt/ViewPeer.h"

namespace {

struct CheckBoxPeer : platform::ViewPeer {
    CheckBoxPeer() : ViewPeer(MakeBox()) { focus = widget; }

    static QWidget* MakeBox() {
        platform::EnsureToolkit();
        auto* box = new QCheckBox();
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    int LeastHeight() const override { return widget->sizeHint().height(); }
};

QCheckBox* BoxOf(const BView* view) {
    return static_cast<QCheckBox*>(platform::ViewPeer::Of(view)->widget.data());
}

}  // namespace

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
                     uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new CheckBoxPeer()) {
    QCheckBox* box = BoxOf(this);
    box->setText(QString::fromUtf8(Label()));
    // `clicked` comes from the user only (mouse or Space), never from setChecked.
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        StoreValue(checked ? B_CONTROL_ON : B_CONTROL_OFF);
        (void)Invoke();
    });
    Peer()->FitHeight();
}

void BCheckBox::SetValue(int32 value) {
    const bool on = value != B_CONTROL_OFF;
    BControl::SetValue(on ? B_CONTROL_ON : B_CONTROL_OFF);
    BoxOf(this)->setChecked(on);
}

void BCheckBox::SetLabel(const char* label) {
    BControl::SetLabel(label);
    BoxOf(this)->setText(QString::fromUtf8(Label()));
    Peer()->FitHeight();
}
