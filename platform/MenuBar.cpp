#include "platform/MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include "platform/Menu.h"
#include "platform/qt/MenuPeers.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"

namespace {

// Escape in a menu of the bar closes it and hands the keyboard back to the view that had
// it, as on the desktops. Left to itself the toolkit keeps the bar in its keyboard mode
// after the popup closes, and what the user types next goes to the bar and is lost.
class EscapeLeavesTheBar : public QObject {
public:
    explicit EscapeLeavesTheBar(QMenuBar* bar) : QObject(bar), fBar(bar) {
        // The view the keyboard goes back to: the one that had it before the bar or one of
        // its menus took it.
        QObject::connect(
            qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
                if (now == fBar && old != nullptr && old != fBar && old->window() == fBar->window())
                    fReturnTo = old;
            });
    }

    void Watch(QMenu* menu) {
        menu->installEventFilter(this);
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
            QWidget* focus = fBar->window()->focusWidget();
            if (focus != nullptr && focus != fBar) fReturnTo = focus;
        });
    }

    bool eventFilter(QObject* menu, QEvent* event) override {
        if (fForwarding || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        fForwarding = true;
        QApplication::sendEvent(menu, event);  // the menu closes
        fForwarding = false;
        // The bar, which the menu left in its keyboard mode, leaves it on its own Escape.
        QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(fBar, &leave);
        // Also where the window system has not yet handed the window back its keyboard:
        // the view gets it once it does.
        if (fReturnTo != nullptr && fReturnTo->isVisible())
            fReturnTo->setFocus(Qt::MenuBarFocusReason);
        fReturnTo = nullptr;
        return true;
    }

private:
    QMenuBar* fBar;
    QPointer<QWidget> fReturnTo;
    bool fForwarding = false;
};

struct MenuBarPeer : platform::ViewPeer {
    MenuBarPeer() : ViewPeer(MakeBar()), escape(new EscapeLeavesTheBar(Bar())) {}

    QMenuBar* Bar() const { return static_cast<QMenuBar*>(widget.data()); }

    static QWidget* MakeBar() {
        platform::EnsureToolkit();
        auto* bar = new QMenuBar();
        bar->setNativeMenuBar(false);  // a bar inside the window, where the views expect it
        // F10 opens the first menu, as on the desktops; Alt and a menu's letter open that
        // menu (Menu.cpp).
        auto* open = new QShortcut(QKeySequence(Qt::Key_F10), bar);
        open->setContext(Qt::WindowShortcut);
        QObject::connect(open, &QShortcut::activated, bar, [bar] {
            // An empty bar has no first action to open, so F10 then does nothing.
            if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
        });
        return bar;
    }
    int LeastHeight() const override { return widget->sizeHint().height(); }
    // The bar is as high as it needs, whatever the frame said.
    void FitToContent() { widget->resize(widget->width(), LeastHeight()); }

    EscapeLeavesTheBar* escape;
};

}  // namespace

BMenuBar::BMenuBar(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS,
            new MenuBarPeer()) {
    // The base constructor has applied the caller's frame by now, so only the height is replaced.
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
    static_cast<MenuBarPeer*>(Peer())->escape->Watch(menu->fPeer->menu);
    static_cast<MenuBarPeer*>(Peer())->FitToContent();
    return true;
}

int32 BMenuBar::CountItems() const { return static_cast<int32>(fMenus.size()); }

BMenu* BMenuBar::SubmenuAt(int32 index) const {
    if (index < 0 || static_cast<size_t>(index) >= fMenus.size()) return nullptr;
    return fMenus[static_cast<size_t>(index)];
}

// Either pointer may be null. The width is the bar's present one, but the height is the size hint.
void BMenuBar::GetPreferredSize(float* width, float* height) const {
    QWidget* bar = Peer()->widget;
    if (width != nullptr) *width = static_cast<float>(platform::ToUnits(bar->width()));
    if (height != nullptr)
        *height = static_cast<float>(platform::ToUnits(bar->sizeHint().height()));
}
