#include "platform/Button.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/ToolkitStart.h"
#include "platform/qt/ViewPeer.h"

namespace {

// Enter and Return press a focused button as Space does; the toolkit leaves them to a
// dialog's default button, which a window has none of.
class ButtonWidget : public QPushButton {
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

struct ButtonPeer : platform::ViewPeer {
    ButtonPeer() : ViewPeer(MakeButton()) { focus = widget; }

    static QWidget* MakeButton() {
        platform::EnsureToolkit();
        auto* button = new ButtonWidget();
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
    // `clicked` comes from the user only: a click, or Space, Enter or Return while the
    // button has the focus.
    QObject::connect(button, &QPushButton::clicked, button, [this]() { (void)Invoke(); });
    Peer()->FitHeight();
}

void BButton::SetLabel(const char* label) {
    BControl::SetLabel(label);
    ButtonOf(this)->setText(QString::fromUtf8(Label()));
    Peer()->FitHeight();
}
