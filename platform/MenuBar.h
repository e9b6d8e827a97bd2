// The window's menu bar. Whatever height its frame has, the bar takes the frame's left,
// top and width and its own preferred height, and follows the window across
// (B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP). It owns its menus.
#pragma once

#include <vector>

#include "platform/View.h"

class BMenu;

class BMenuBar : public BView {
public:
    BMenuBar(BRect frame, const char* name);
    ~BMenuBar() override;

    // Appends `menu` as a title of the bar and takes ownership.
    bool AddItem(BMenu* menu);
    int32 CountItems() const;
    BMenu* SubmenuAt(int32 index) const;
    // The bar's width and height in pixels: a view whose top is the bar's top plus *height
    // starts just below the bar.
    void GetPreferredSize(float* width, float* height) const override;

private:
    std::vector<BMenu*> fMenus;
};
