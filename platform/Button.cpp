#include "platform/Button.h"

#include <QPushButton>

#include "platform/qt/Peers.h"

namespace {

struct ButtonPeer : platform::ViewPeer {
    ButtonPeer() : ViewPeer(MakeButton()) { focus = widget; }

    static QWidget* MakeButton() {
        platform::EnsureToolkit();
        auto* button = new QPushButton();
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        return button;
    }
    int LeastHeight() const override { return widget->sizeHint().height(); }
};

QPushButton* ButtonOf(const BView* view) {
    return static_cast<QPushButton*>(platform::ViewPeer::Of(view)->widget.data());
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new ButtonPeer()) {
    QPushButton* button = ButtonOf(this);
    button->setText(QString::fromUtf8(Label()));
    // `clicked` comes from the user only: a click, or Space while the button has the focus.
    QObject::connect(button, &QPushButton::clicked, button, [this]() { Invoke(); });
    Peer()->FitHeight();
}

void BButton::SetLabel(const char* label) {
    BControl::SetLabel(label);
    ButtonOf(this)->setText(QString::fromUtf8(Label()));
    Peer()->FitHeight();
}
