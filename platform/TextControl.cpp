#include "platform/TextControl.h"

#include <QResizeEvent>
#include <algorithm>

#include "platform/qt/Accessibility.h"
#include "platform/qt/ReadingOrder.h"
#include "platform/qt/TextControlPeer.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"

namespace platform {

TextControlWidget::TextControlWidget() : label(new QLabel(this)), edit(new QLineEdit(this)) {
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label names the entry field to assistive technology (and labels it).
    label->setBuddy(edit);
    // The field takes the focus; the holder of the two hands it on, and a screen reader
    // hears the holder as no stop of its own.
    setFocusProxy(edit);
    setFocusPolicy(Qt::StrongFocus);
    SetAccessibleRole(this, QAccessible::Client);
}

void TextControlWidget::ShowLabel(const QString& text) {
    // A label with a buddy would take "&" for a mnemonic; the label shows it as it is.
    label->setText(QString(text).replace(u'&', QStringLiteral("&&")));
}

void TextControlWidget::Arrange() {
    const int split = std::clamp(divider, 0, width());
    // The label leads: on the left, or on the right in a right-to-left window.
    label->setGeometry(InReadingOrder(this, QRect(0, 0, split, height())));
    label->setVisible(split > 0);
    edit->setGeometry(InReadingOrder(this, QRect(split, 0, width() - split, height())));
}

void TextControlWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

TextControlPeer::TextControlPeer() : ViewPeer(nullptr) {
    EnsureToolkit();
    control = new TextControlWidget();
    widget = control;
    focus = control->edit;
}

int TextControlPeer::LeastHeight() const {
    // The taller of the two decides, so that neither the field nor the label is cut off.
    return std::max(control->edit->sizeHint().height(), control->label->sizeHint().height());
}

void TextControlPeer::FontChanged() {
    FitHeight();
    control->Arrange();
}

}  // namespace platform

namespace {

platform::TextControlPeer* TextOf(const BView* view) {
    return static_cast<platform::TextControlPeer*>(platform::ViewPeer::Of(view));
}

}  // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
                           BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new platform::TextControlPeer()),
      fDivider(0) {
    platform::TextControlPeer* peer = TextOf(this);
    peer->control->ShowLabel(QString::fromUtf8(Label()));
    SetText(text);
    // Only the user's typing counts as an edit; SetText does not emit textEdited. The field
    // itself receives: a receiver elsewhere is told to assistive technology as a widget
    // the field controls.
    QObject::connect(peer->control->edit, &QLineEdit::textEdited, peer->control->edit,
                     [this](const QString&) { fEdited = true; });
    QObject::connect(peer->control->edit, &QLineEdit::returnPressed, peer->control->edit,
                     [this]() { (void)Invoke(); });
    peer->FitHeight();
    // Qt holds back the resize event of a widget that is not shown yet, so the parts are placed
    // here directly.
    peer->control->Arrange();
}

void BTextControl::SetText(const char* text) { SetText(std::string(text != nullptr ? text : "")); }

void BTextControl::SetText(const std::string& text) {
    fBytes = text;
    fEdited = false;
    QLineEdit* edit = TextOf(this)->control->edit;
    edit->setText(QString::fromUtf8(fBytes));
    // QLineEdit::setText leaves the cursor at the end; moving it to the start makes a long text
    // show its beginning.
    edit->setCursorPosition(0);
}

const char* BTextControl::Text() const { return Bytes().c_str(); }

const std::string& BTextControl::Bytes() const {
    if (!fEdited) return fBytes;
    // Callers get a reference, or through Text() a pointer, so the converted text needs a member
    // to live in. After an edit, each call overwrites it, and earlier pointers from Text() should
    // not be kept.
    fShown = TextOf(this)->control->edit->text().toUtf8().toStdString();
    return fShown;
}

void BTextControl::SetDivider(float divider) {
    fDivider = divider;
    platform::TextControlWidget* control = TextOf(this)->control;
    control->divider = platform::ToPixels(divider);
    control->Arrange();
}

float BTextControl::Divider() const { return fDivider; }

void BTextControl::SetLabel(const char* label) {
    BControl::SetLabel(label);
    TextOf(this)->control->ShowLabel(QString::fromUtf8(Label()));
    TextOf(this)->FitHeight();
}
