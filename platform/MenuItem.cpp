#include "platform/MenuItem.h"

#include <QKeySequence>
#include <cctype>

#include "platform/InterfaceDefs.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/qt/MenuPeers.h"
#include "platform/qt/ToolkitStart.h"

namespace {

QKeyCombination KeyOf(char key, uint32 modifiers) {
    Qt::KeyboardModifiers qt = Qt::ControlModifier;  // the Command key
    if (modifiers & B_SHIFT_KEY) qt |= Qt::ShiftModifier;
    if (modifiers & B_CONTROL_KEY) qt |= Qt::MetaModifier;
    if (modifiers & B_OPTION_KEY) qt |= Qt::AltModifier;
    // Qt's codes for printable keys are their upper-case Latin-1 characters.
    const int code = std::toupper(static_cast<unsigned char>(key));
    return QKeyCombination(qt, static_cast<Qt::Key>(code));
}

}  // namespace

BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : fPeer(new platform::MenuItemPeer), fLabel(label != nullptr ? label : ""), fMessage(message) {
    platform::EnsureToolkit();
    fPeer->action = new QAction(QString::fromUtf8(fLabel));
    fPeer->action->setObjectName(QString::fromUtf8(fLabel));
    // Choosing the item, by mouse or shortcut, posts its message to the window of the bar.
    QObject::connect(fPeer->action, &QAction::triggered, fPeer->action, [this]() {
        if (fMessage == nullptr || fMenu == nullptr) return;
        // Deliberately ignored: a window that is going away no longer takes its messages.
        if (BWindow* window = fMenu->Window()) (void)window->PostMessage(fMessage);
    });
    if (shortcut != 0) SetShortcut(shortcut, modifiers);
}

BMenuItem::BMenuItem(SeparatorTag) : fPeer(new platform::MenuItemPeer) {
    platform::EnsureToolkit();
    fPeer->action = new QAction();
    fPeer->action->setSeparator(true);
}

BMenuItem::~BMenuItem() {
    delete fPeer->action.data();
    delete fPeer;
    delete fMessage;
}

const char* BMenuItem::Label() const { return fLabel.c_str(); }

BMessage* BMenuItem::Message() const { return fMessage; }

void BMenuItem::SetMessage(BMessage* message) {
    if (message == fMessage) return;
    delete fMessage;
    fMessage = message;
}

void BMenuItem::SetShortcut(char key, uint32 modifiers) {
    fShortcut = key;
    fModifiers = key != 0 ? (modifiers | B_COMMAND_KEY) : 0;
    fPeer->action->setShortcut(key != 0 ? QKeySequence(KeyOf(key, modifiers)) : QKeySequence());
}

char BMenuItem::Shortcut(uint32* modifiers) const {
    if (modifiers != nullptr) *modifiers = fModifiers;
    return fShortcut;
}

void BMenuItem::SetEnabled(bool enabled) { fPeer->action->setEnabled(enabled); }

bool BMenuItem::IsEnabled() const { return fPeer->action->isEnabled(); }

BMenu* BMenuItem::Menu() const { return fMenu; }

BSeparatorItem::BSeparatorItem() : BMenuItem(SeparatorTag{}) {}
