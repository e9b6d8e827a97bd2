// A view: a rectangle of a window with a name, placed at its frame in its parent's
// coordinates, and following its parent's size by its resizing mode (B_FOLLOW_*). A
// parent owns its children and deletes them with itself. A window holds its views under
// a root view of its own, which is none of the program's: a view added to the window has
// no parent view, and no search finds the root.
#pragma once

#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/InterfaceDefs.h"
#include "platform/Rect.h"
#include "platform/SupportDefs.h"

class BWindow;

namespace platform {
struct ViewPeer;
}

class BView {
public:
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    BView(const BView&) = delete;
    BView& operator=(const BView&) = delete;
    virtual ~BView();

    const char* Name() const;
    // The frame in the parent's coordinates, as the view is now placed.
    BRect Frame() const;
    // (0, 0, Frame().Width(), Frame().Height()).
    BRect Bounds() const;
    uint32 ResizingMode() const;
    // How the view follows its parent's resizes from now on (B_FOLLOW_*).
    void SetResizingMode(uint32 mode);
    uint32 Flags() const;

    // Makes `child` this view's last child, placed at its frame, and takes ownership.
    virtual void AddChild(BView* child);
    // Takes `child` out of the tree; the caller owns it again. False when it is no child.
    bool RemoveChild(BView* child);
    int32 CountChildren() const;
    BView* ChildAt(int32 index) const;
    // The first view of this subtree (this one included) named `name`, depth first.
    BView* FindView(const char* name) const;
    // The view this one is a child of; null for a view added to the window itself.
    BView* Parent() const;
    // The window the view's tree is attached to, or null.
    BWindow* Window() const;

    void MoveTo(float x, float y);
    void ResizeTo(float width, float height);
    // The size the view needs for its content (a control's text, say), as ResizeTo takes
    // it.
    virtual void GetPreferredSize(float* width, float* height) const;
    // How wide `text` is in the view's font.
    float StringWidth(const char* text) const;

    void SetViewColor(rgb_color color);
    rgb_color ViewColor() const;
    void SetFont(const BFont* font);
    void GetFont(BFont* font) const;

    // A hint (UTF-8) that the desktop shows while the pointer rests on the view, and gives
    // screen readers as the view's description. Null or "" removes it.
    void SetToolTip(const char* text);

    // Gives this view the keyboard focus (or takes it away).
    void MakeFocus(bool focus = true);
    bool IsFocus() const;
    bool IsHidden() const;
    void Hide();
    void Show();

protected:
    // For the kinds of view built on a widget of their own; takes ownership of `peer`.
    BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags,
          platform::ViewPeer* peer);
    platform::ViewPeer* Peer() const { return fPeer; }

private:
    friend struct platform::ViewPeer;
    friend class BWindow;

    // The root of `window`'s views, shown by `peer`, whose widget is the window's own.
    BView(BWindow* window, platform::ViewPeer* peer);
    bool IsRoot() const { return fWindow != nullptr; }

    platform::ViewPeer* fPeer;
    std::string fName;
    uint32 fResizingMode;
    uint32 fFlags;
    rgb_color fViewColor;
    BFont fFont;
    BView* fParent = nullptr;
    BWindow* fWindow = nullptr;  // set on a window's root view only
    std::vector<BView*> fChildren;
};
