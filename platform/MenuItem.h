// A menu item: a label and a message. Choosing the item (click, or its shortcut with the
// window active) posts a copy of the message to the item's window.
#pragma once

#include <string>

#include "platform/Message.h"
#include "platform/SupportDefs.h"

class BMenu;

namespace platform {
struct MenuItemPeer;
}

class BMenuItem {
public:
    // Takes ownership of `message` (which may be null: the item then sends nothing).
    // A shortcut is a character key pressed with B_COMMAND_KEY (Ctrl) and `modifiers`.
    BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    BMenuItem(const BMenuItem&) = delete;
    BMenuItem& operator=(const BMenuItem&) = delete;
    virtual ~BMenuItem();

    const char* Label() const;
    BMessage* Message() const;
    void SetMessage(BMessage* message);
    // `key` with B_COMMAND_KEY added to `modifiers`; 0 removes the shortcut. A letter
    // matches its key whatever its case.
    void SetShortcut(char key, uint32 modifiers);
    char Shortcut(uint32* modifiers = nullptr) const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    BMenu* Menu() const;

protected:
    struct SeparatorTag {};
    explicit BMenuItem(SeparatorTag);

private:
    friend class BMenu;

    platform::MenuItemPeer* fPeer;
    std::string fLabel;
    BMessage* fMessage = nullptr;
    char fShortcut = 0;
    uint32 fModifiers = 0;
    BMenu* fMenu = nullptr;
};

// A line between groups of items; it cannot be chosen.
class BSeparatorItem : public BMenuItem {
public:
    BSeparatorItem();
};
