#include "platform/MenuBar.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

#include "platform/Menu.h"
#include "platform/qt/MenuPeers.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"

namespace {

struct MenuBarPeer : platform::ViewPeer {
    MenuBarPeer() : ViewPeer(MakeBar()) {}

    static QWidget* MakeBar() {
        platform::EnsureToolkit();
        auto* bar = new QMenuBar();
        bar->setNativeMenuBar(false);  // a bar inside the window, where the views expect it
        // F10 opens the first menu, as on the desktops; Alt and a menu's letter open that
        // menu (Menu.cpp).
        auto* open = new QShortcut(QKeySequence(Qt::Key_F10), bar);
        open->setContext(Qt::WindowShortcut);
        QObject::connect(open, &QShortcut::activated, bar, [bar] {
            if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
        });
        return bar;
    }
    int LeastHeight() const override { return widget->sizeHint().height(); }
    // The bar is as high as it needs, whatever the frame said.
    void FitToContent() { widget->resize(widget->width(), LeastHeight()); }
};

}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS,
            new MenuBarPeer()) {
    static_cast<MenuBarPeer*>(Peer())->FitToContent();
}

BMenuBar::~BMenuBar() {
    for (BMenu* menu : fMenus) delete menu;
}

bool BMenuBar::AddItem(BMenu* menu) {
    if (menu == nullptr || menu->fBar != nullptr) return false;
    fMenus.push_back(menu);
    menu->fBar = this;
    auto* bar = static_cast<QMenuBar*>(Peer()->widget.data());
    bar->addMenu(menu->fPeer->menu);
    static_cast<MenuBarPeer*>(Peer())->FitToContent();
    return true;
}

int32 BMenuBar::CountItems() const { return static_cast<int32>(fMenus.size()); }

BMenu* BMenuBar::SubmenuAt(int32 index) const {
    if (index < 0 || static_cast<size_t>(index) >= fMenus.size()) return nullptr;
    return fMenus[static_cast<size_t>(index)];
}

void BMenuBar::GetPreferredSize(float* width, float* height) const {
    QWidget* bar = Peer()->widget;
    if (width != nullptr) *width = static_cast<float>(platform::ToUnits(bar->width()));
    if (height != nullptr)
        *height = static_cast<float>(platform::ToUnits(bar->sizeHint().height()));
}
