// A window: a looper with a tree of views. Its frame is its content area in screen
// coordinates, edges included: the frame (50, 80, 450, 500) shows 401 by 421 pixels at
// (50, 80). The close box and a B_QUIT_REQUESTED message both go through QuitRequested;
// when it agrees, the window quits, which deletes it. Windows live on the one GUI thread;
// there is no window lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Looper.h"
#include "platform/Rect.h"

class BMessage;
class BView;

namespace platform {
class WindowPeer;
}

enum window_type {
    B_TITLED_WINDOW = 1,
    B_DOCUMENT_WINDOW = 11,
};

// Window flags.
enum : uint32 {
    B_NOT_RESIZABLE = 0x0002,
    // When the window quits, it asks the application to quit as well.
    B_QUIT_ON_WINDOW_CLOSE = 0x00100000,
};

class BWindow : public BLooper {
public:
    BWindow(BRect frame, const char* title, window_type type, uint32 flags);
    // Deletes the window's views. Prefer Quit(), which may be called from a handler.
    ~BWindow() override;

    // The content area's rectangle in its own coordinates: (0, 0, width, height).
    BRect Bounds() const;
    // The content area in screen coordinates.
    BRect Frame() const;
    const char* Title() const;
    void SetTitle(const char* title);
    uint32 Flags() const;

    // Makes `view` a top-level view of the window, placed at its frame; takes ownership.
    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    // The first view named `name`, searched depth first in view-tree order.
    BView* FindView(const char* name) const;
    // The view that has the keyboard focus, or null.
    BView* CurrentFocus() const;

    // The first Show() sets the Tab order to view-tree order and gives the focus to the
    // window's first list view, and declares the window's least size (the window system's
    // minimum size): the size at which each view that follows the window on both sides
    // keeps the room it needs, a splitter its panes' least sizes. Show and Hide nest as
    // counts; the window is visible while it has been shown more often than hidden.
    void Show();
    void Hide();
    bool IsHidden() const;
    void MoveTo(float x, float y);
    // The content area becomes width + 1 by height + 1 pixels, or the least size when that
    // is more; the views follow by their resizing modes.
    void ResizeTo(float width, float height);

    // Posts a copy of `message` to the window whenever the user types `key` with Command
    // and `modifiers`, whichever of its views has the focus; the window owns the message.
    void AddShortcut(uint32 key, uint32 modifiers, BMessage* message);

    // Hides the window, asks the application to quit when the window has
    // B_QUIT_ON_WINDOW_CLOSE, and deletes the window: at once, or after the message
    // being handled when called from one of its handlers.
    void Quit() override;

protected:
    void DispatchMessage(BMessage* message) override;

private:
    friend class platform::WindowPeer;
    friend class BView;

    // A view joined the tree: once the window has been shown, the Tab order follows.
    void TreeChanged();
    // The views of the tree, depth first in view-tree order, the root left out.
    std::vector<BView*> Views() const;

    platform::WindowPeer* fWindowPeer;  // the root view's widget, owned by its peer
    // Every view of the window is in this one tree; its widget is fWindowPeer.
    BView* fRoot;
    std::vector<std::unique_ptr<BMessage>> fShortcutMessages;
    std::string fTitle;
    uint32 fFlags;
    int32 fShowLevel = 0;
    bool fShownOnce = false;
    bool fQuitting = false;
};
