#include "platform/Alert.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/AlertDialog.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/WindowPeer.h"

namespace {

QStyle::StandardPixmap IconOf(alert_type type) {
    switch (type) {
        case B_IDEA_ALERT:
            return QStyle::SP_MessageBoxQuestion;
        case B_WARNING_ALERT:
            return QStyle::SP_MessageBoxWarning;
        case B_STOP_ALERT:
            return QStyle::SP_MessageBoxCritical;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// The window the alert belongs to: the active one, or else the program's first shown window.
// A menu's popup is never it, nor a window no longer shown: keys that reach the window
// before a popup opened by the first of them has taken the keyboard (a busy program opens
// it late) can choose an item and close the popup before the toolkit hears that the popup
// took the focus, and it then makes the closed popup the active window. An alert over it
// would belong to no shown window, and the window manager would not keep it over the one
// the user chose from.
QWidget* WindowToAnswerFor() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() && active->windowType() != Qt::Popup)
        return active;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && dynamic_cast<platform::WindowPeer*>(top) != nullptr) return top;
    }
    return nullptr;
}

}  // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width width, alert_type type)
    : fTitle(title != nullptr ? title : ""),
      fText(text != nullptr ? text : ""),
      fWidth(width),
      fType(type) {
    for (const char* label : {button0, button1, button2}) {
        if (label == nullptr) break;
        fButtons.emplace_back(label);
    }
}

BAlert::~BAlert() = default;

namespace {

// An alert speaks the program's language: in a right-to-left one each of its lines reads
// from the right, also one that begins with a path or a name, which would otherwise set
// the line's direction. A right-to-left mark leads each line.
QString ShownText(const std::string& text) {
    QString shown = QString::fromUtf8(text);
    if (!QGuiApplication::isRightToLeft()) return shown;
    constexpr QChar kRightToLeftMark(0x200F);
    shown.replace(u'\n', QString(u'\n') + kRightToLeftMark);
    return kRightToLeftMark + shown;
}

}  // namespace

int32 BAlert::Go() {
    platform::EnsureToolkit();
    platform::AlertDialog dialog;
    dialog.setWindowTitle(QString::fromUtf8(fTitle));

    auto* column = new QVBoxLayout(&dialog);
    auto* top = new QHBoxLayout();
    if (fType != B_EMPTY_ALERT) {
        auto* icon = new QLabel();
        icon->setObjectName("icon");
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(dialog.style()->standardIcon(IconOf(fType)).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
    }
    dialog.text = new QLabel(ShownText(fText));
    dialog.text->setObjectName("text");
    dialog.text->setTextFormat(Qt::PlainText);
    dialog.text->setWordWrap(true);
    dialog.text->setMinimumWidth(240);
    // Read out with the alert's title when it opens, once: as the alert's one label, not
    // also as its description.
    top->addWidget(dialog.text, 1);
    column->addLayout(top);

    auto* row = new QHBoxLayout();
    row->addStretch(1);
    int widest = 0;
    for (size_t i = 0; i < fButtons.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(fButtons[i]));
        button->setObjectName(QString("button%1").arg(i));
        button->setAutoDefault(false);
        const int index = static_cast<int>(i);
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, index]() { dialog.done(index); });
        widest = std::max(widest, button->sizeHint().width());
        dialog.buttons.push_back(button);
        row->addWidget(button);
    }
    for (QPushButton* button : dialog.buttons) {
        if (fWidth == B_WIDTH_FROM_WIDEST) button->setMinimumWidth(widest);
        if (fWidth == B_WIDTH_AS_USUAL)
            button->setMinimumWidth(std::max(75, button->sizeHint().width()));
    }
    column->addLayout(row);
    if (!dialog.buttons.empty()) {
        // The last button is the default one: Enter presses it.
        dialog.buttons.back()->setDefault(true);
        dialog.buttons.back()->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QWidget> before = WindowToAnswerFor();
    const int answer = dialog.buttons.empty() ? -1 : dialog.Run(before);
    // The window that was active before takes the keyboard again, as after any dialog, so
    // that its shortcuts and focus work at once (the offscreen desktop does not do it).
    if (before != nullptr && before->isVisible()) before->activateWindow();
    delete this;
    return answer;
}

const char* BAlert::Title() const { return fTitle.c_str(); }

const char* BAlert::Text() const { return fText.c_str(); }
