#include "platform/MenuItem.h"

#include <QKeySequence>

#include "platform/InterfaceDefs.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/qt/MenuPeers.h"
#include "platform/qt/ShortcutKey.h"
#include "platform/qt/ToolkitStart.h"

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
    SetShortcut(shortcut, modifiers);
}

// Label and message stay empty and no trigger is connected, so a separator posts nothing.
BMenuItem::BMenuItem(SeparatorTag) : fPeer(new platform::MenuItemPeer) {
    platform::EnsureToolkit();
    fPeer->action = new QAction();
    fPeer->action->setSeparator(true);
}

BMenuItem::~BMenuItem() {
    // The action is reached through the peer, so it has to go before the peer does.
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
    SetShortcut(fShortcut, fModifiers);
}

void BMenuItem::SetShortcut(char key, uint32 modifiers) {
    fShortcut = key;
    fModifiers = key != 0 ? (modifiers | B_COMMAND_KEY) : 0;
    if (key != 0) {
        fPeer->action->setShortcut(QKeySequence(platform::ShortcutKey(key, modifiers)));
        fPeer->action->setShortcutContext(Qt::WindowShortcut);
    } else if (fMessage != nullptr && fMessage->what == B_QUIT_REQUESTED) {
        // An item that quits shows the desktop's key for it, Ctrl+Q, which the window
        // itself answers (WindowPeer). The item takes it only while its own menu is open,
        // so that the window's key never meets a second one and the toolkit drops both.
        fPeer->action->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Q));
        fPeer->action->setShortcutContext(Qt::WidgetShortcut);
    } else {
        fPeer->action->setShortcut(QKeySequence());
    }
}

char BMenuItem::Shortcut(uint32* modifiers) const {
    if (modifiers != nullptr) *modifiers = fModifiers;
    return fShortcut;
}

void BMenuItem::SetEnabled(bool enabled) { fPeer->action->setEnabled(enabled); }

bool BMenuItem::IsEnabled() const { return fPeer->action->isEnabled(); }

BMenu* BMenuItem::Menu() const { return fMenu; }

BSeparatorItem::BSeparatorItem() : BMenuItem(SeparatorTag{}) {}
