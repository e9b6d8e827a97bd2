// A menu: a titled list of items. It owns its items.
#pragma once

#include <string>
#include <vector>

#include "platform/SupportDefs.h"

class BMenuBar;
class BMenuItem;
class BWindow;

namespace platform {
struct MenuPeer;
}

class BMenu {
public:
    explicit BMenu(const char* title);
    BMenu(const BMenu&) = delete;
    BMenu& operator=(const BMenu&) = delete;
    virtual ~BMenu();

    const char* Name() const;
    // Appends `item` and takes ownership.
    bool AddItem(BMenuItem* item);
    int32 CountItems() const;
    BMenuItem* ItemAt(int32 index) const;
    // The window of the bar that holds the menu, or null.
    BWindow* Window() const;

private:
    friend class BMenuBar;
    friend class BMenuItem;

    platform::MenuPeer* fPeer;
    std::string fTitle;
    std::vector<BMenuItem*> fItems;
    BMenuBar* fBar = nullptr;
};
