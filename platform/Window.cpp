#include "platform/Window.h"

#include <QApplication>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/ListView.h"
#include "platform/Message.h"
#include "platform/View.h"
#include "platform/qt/LooperPeer.h"
#include "platform/qt/ShortcutKey.h"
#include "platform/qt/SplitterPeer.h"
#include "platform/qt/Units.h"
#include "platform/qt/ViewPeer.h"
#include "platform/qt/WindowList.h"
#include "platform/qt/WindowPeer.h"

namespace {

void CollectTree(const BView* view, std::vector<BView*>& out) {
    for (BView* child : platform::ViewPeer::ChildrenOf(view)) {
        out.push_back(child);
        CollectTree(child, out);
    }
}

// The least size of the content area at which each view that follows the window's size
// keeps its own least size, given the room the views are placed in now.
QSize LeastContentSize(const BWindow* window) {
    QSize least(0, 0);
    for (int32 i = 0; i < window->CountChildren(); ++i) {
        BView* view = window->ChildAt(i);
        const platform::ViewPeer* peer = platform::ViewPeer::Of(view);
        if (peer->widget == nullptr || peer->widget->parentWidget() == nullptr) continue;
        const QSize room = peer->widget->parentWidget()->size();
        const QSize now = peer->widget->size();
        const QSize own = peer->LeastSize();
        // A view that grows with the window keeps its distances to both edges: the window
        // is least when the view is.
        if ((view->ResizingMode() & 0x0F) == B_FOLLOW_LEFT_RIGHT) {
            least.setWidth(std::max(least.width(), room.width() - now.width() + own.width()));
        }
        if ((view->ResizingMode() & 0xF0) == B_FOLLOW_TOP_BOTTOM) {
            least.setHeight(std::max(least.height(), room.height() - now.height() + own.height()));
        }
    }
    return least;
}

// Sets the Tab order of `views` to their order.
void SetTabOrder(const std::vector<BView*>& views) {
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (BView* view : views) {
        QWidget* focus = platform::ViewPeer::Of(view)->focus;
        if (focus == nullptr || !(focus->focusPolicy() & Qt::TabFocus)) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, focus);
        if (first == nullptr) first = focus;
        previous = focus;
    }
    // Closes the walk: Tab on the last view goes back to the first.
    if (first != nullptr && previous != first) QWidget::setTabOrder(previous, first);
}

}  // namespace

BWindow::BWindow(BRect frame, const char* title, window_type, uint32 flags)
    : fWindowPeer(new platform::WindowPeer(this)), fFlags(flags) {
    SetTitle(title);
    fWindowPeer->setObjectName(QString::fromUtf8(fTitle));
    // The window keeps its place on the screen; its size is in the views' units.
    const QRect size = platform::ToQRect(BRect(0, 0, frame.Width(), frame.Height()));
    fWindowPeer->setGeometry(QRect(
        QPoint(static_cast<int>(std::lround(frame.left)), static_cast<int>(std::lround(frame.top))),
        size.size()));
    if (flags & B_NOT_RESIZABLE) fWindowPeer->setFixedSize(fWindowPeer->size());
    fRoot = new BView(this, new platform::ViewPeer(fWindowPeer));
    platform::Windows().push_back(this);
}

BWindow::~BWindow() {
    auto& windows = platform::Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    fWindowPeer->AllowClose();
    delete fRoot;  // the views, then the window's widget
}

BRect BWindow::Bounds() const {
    return platform::ToBRect(QRect(0, 0, fWindowPeer->width(), fWindowPeer->height()));
}

BRect BWindow::Frame() const {
    const QRect g = fWindowPeer->geometry();
    const BRect size = platform::ToBRect(QRect(0, 0, g.width(), g.height()));
    return BRect(g.x(), g.y(), g.x() + size.right, g.y() + size.bottom);
}

const char* BWindow::Title() const { return fTitle.c_str(); }

void BWindow::SetTitle(const char* title) {
    fTitle = title != nullptr ? title : "";
    fWindowPeer->setWindowTitle(QString::fromUtf8(fTitle));
}

uint32 BWindow::Flags() const { return fFlags; }

void BWindow::AddChild(BView* view) { fRoot->AddChild(view); }

bool BWindow::RemoveChild(BView* view) { return fRoot->RemoveChild(view); }

int32 BWindow::CountChildren() const { return fRoot->CountChildren(); }

BView* BWindow::ChildAt(int32 index) const { return fRoot->ChildAt(index); }

BView* BWindow::FindView(const char* name) const { return fRoot->FindView(name); }

BView* BWindow::CurrentFocus() const {
    QWidget* focus = fWindowPeer->focusWidget();
    // Qt remembers a focus widget even while the window is inactive, so only one that really has
    // the keyboard counts.
    if (focus == nullptr || !focus->hasFocus()) return nullptr;
    return platform::ViewOfWidget(focus);
}

void BWindow::Show() {
    if (fQuitting) return;
    ++fShowLevel;
    if (fShowLevel != 1) return;
    const bool first = !fShownOnce;
    if (first) {
        fShownOnce = true;
        std::vector<platform::SplitterPeer*> splitters;
        for (BView* view : Views()) {
            auto* splitter = dynamic_cast<platform::SplitterPeer*>(platform::ViewPeer::Of(view));
            if (splitter != nullptr) splitters.push_back(splitter);
        }
        // Inner splitters first, since an outer one's panes hold them; then the shares,
        // from the outside in.
        for (auto inner = splitters.rbegin(); inner != splitters.rend(); ++inner) {
            (*inner)->UpdateLeast();
        }
        for (platform::SplitterPeer* splitter : splitters) splitter->splitter->ApplyShare();
        // The window cannot be made smaller than its views need. The window system hears
        // of it as the window's minimum size.
        if (!(fFlags & B_NOT_RESIZABLE)) {
            fWindowPeer->setMinimumSize(LeastContentSize(this));
        }
        SetTabOrder(Views());
    }
    fWindowPeer->show();
    // Once shown, so that the views follow a window that must be made smaller.
    if (first) fWindowPeer->FitOnScreenAsFramed();
    fWindowPeer->activateWindow();
    if (first) {
        for (BView* view : Views()) {
            if (dynamic_cast<BListView*>(view) != nullptr) {
                view->MakeFocus(true);
                break;
            }
        }
    }
}

void BWindow::TreeChanged() {
    if (fShownOnce) SetTabOrder(Views());
}

std::vector<BView*> BWindow::Views() const {
    std::vector<BView*> views;
    CollectTree(fRoot, views);
    return views;
}

void BWindow::Hide() {
    --fShowLevel;
    if (fShowLevel == 0) fWindowPeer->hide();
}

bool BWindow::IsHidden() const { return fShowLevel <= 0; }

void BWindow::MoveTo(float x, float y) {
    fWindowPeer->move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void BWindow::ResizeTo(float width, float height) {
    const QSize size(platform::ToPixels(width + 1.0), platform::ToPixels(height + 1.0));
    // Qt clamps a resize to the widget's limits, so the fixed size has to change first or the old
    // one would win.
    if (fFlags & B_NOT_RESIZABLE) fWindowPeer->setFixedSize(size);
    fWindowPeer->resize(size);
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message) {
    if (message == nullptr) return;
    fShortcutMessages.emplace_back(message);
    auto* shortcut = new QShortcut(
        QKeySequence(platform::ShortcutKey(static_cast<char>(key), modifiers)), fWindowPeer);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, fWindowPeer, [this, message] {
        // Deliberately ignored: a window that is going away no longer takes its messages.
        (void)PostMessage(message);
    });
}

void BWindow::Quit() {
    // A repeated call must not delete the window or ask the application twice.
    if (fQuitting) return;
    fQuitting = true;
    BLooper::Quit();  // no more messages
    fWindowPeer->AllowClose();
    fWindowPeer->hide();
    if ((fFlags & B_QUIT_ON_WINDOW_CLOSE) && be_app != nullptr) {
        // Deliberately ignored: an application that is already quitting needs no request.
        (void)be_app->PostMessage(B_QUIT_REQUESTED);
    }
    // Deleting now would destroy the object whose handler is still running. In the other branch
    // nothing may touch a member after the delete.
    if (IsDispatching()) {
        Peer()->DeleteLooperLater();
    } else {
        delete this;
    }
}

void BWindow::DispatchMessage(BMessage* message) {
    // A quit request never reaches MessageReceived, and when QuitRequested refuses, the window
    // simply carries on.
    if (message->what == B_QUIT_REQUESTED) {
        if (QuitRequested()) Quit();
        return;
    }
    MessageReceived(message);
}
