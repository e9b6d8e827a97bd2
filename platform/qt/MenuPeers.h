// The Qt side of menus: a QMenu per BMenu and a QAction per BMenuItem.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace platform {

struct MenuItemPeer {
    QPointer<QAction> action;
};

struct MenuPeer {
    QPointer<QMenu> menu;
};

}  // namespace platform
