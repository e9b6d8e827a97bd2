#include "platform/Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/ButtonPeer.h"

namespace {

// Enter and Return press a focused button as Space does; the toolkit leaves them to a
// dialog's default button, which a window has none of.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget() { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter || !plain) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // Holding the key down presses the button once.
        if (!event->isAutoRepeat()) click();
        event->accept();
    }
};

using ButtonPeer = platform::ButtonPeer<ButtonWidget>;

ButtonPeer* PeerOf(const BButton* button) {
    return static_cast<ButtonPeer*>(platform::ViewPeer::Of(button));
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new ButtonPeer()) {
    QPushButton* button = PeerOf(this)->Button();
    // `clicked` comes from the user only: a click, or Space, Enter or Return while the
    // button has the focus.
    QObject::connect(button, &QPushButton::clicked, button, [this]() { (void)Invoke(); });
    PeerOf(this)->ShowLabel(Label());
}

void BButton::SetLabel(const char* label) {
    BControl::SetLabel(label);
    PeerOf(this)->ShowLabel(Label());
}
