#include "platform/Menu.h"

#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/qt/MenuPeers.h"
#include "platform/qt/ToolkitStart.h"

BMenu::BMenu(const char* title)
    : fPeer(new platform::MenuPeer), fTitle(title != nullptr ? title : "") {
    platform::EnsureToolkit();
    // The title's first letter is its mnemonic: Alt and that letter open the menu. A title
    // in a script that keyboards do not type directly (Japanese, Chinese) names its key in
    // parentheses at its end, as "ファイル(F)" does: that letter is the mnemonic. Any "&" of
    // the title itself is shown as it is.
    QString shown = QString::fromUtf8(fTitle).replace(u'&', QStringLiteral("&&"));
    const qsizetype named = shown.size() - 2;
    const bool namesItsKey = shown.size() > 3 && shown.front().unicode() > 0x7F &&
                             shown.endsWith(u')') && shown[named - 1] == u'(' &&
                             shown[named].unicode() < 0x80 && shown[named].isLetter();
    if (namesItsKey) {
        shown.insert(named, u'&');
    } else if (!shown.isEmpty() && shown.front().isLetterOrNumber()) {
        shown.prepend(u'&');
    }
    fPeer->menu = new QMenu(shown);
    fPeer->menu->setObjectName(QString::fromUtf8(fTitle));
}

BMenu::~BMenu() {
    // Each item deletes its action, which Qt then removes from the still living QMenu.
    for (BMenuItem* item : fItems) delete item;
    delete fPeer->menu.data();
    delete fPeer;
}

const char* BMenu::Name() const { return fTitle.c_str(); }

bool BMenu::AddItem(BMenuItem* item) {
    if (item == nullptr || item->fMenu != nullptr) return false;
    fItems.push_back(item);
    item->fMenu = this;
    fPeer->menu->addAction(item->fPeer->action);
    return true;
}

int32 BMenu::CountItems() const { return static_cast<int32>(fItems.size()); }

BMenuItem* BMenu::ItemAt(int32 index) const {
    if (index < 0 || static_cast<size_t>(index) >= fItems.size()) return nullptr;
    return fItems[static_cast<size_t>(index)];
}

BWindow* BMenu::Window() const { return fBar != nullptr ? fBar->Window() : nullptr; }
