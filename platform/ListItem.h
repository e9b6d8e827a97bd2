// A row of a BListView. The list never owns its items: whoever adds one deletes it once
// it is out of the list (RemoveItem and MakeEmpty hand them back).
#pragma once

#include "platform/SupportDefs.h"

class BListView;

class BListItem {
public:
    explicit BListItem(uint32 outlineLevel = 0);
    BListItem(const BListItem&) = delete;
    BListItem& operator=(const BListItem&) = delete;
    virtual ~BListItem();

    // Rows are indented by their outline level.
    uint32 OutlineLevel() const;

protected:
    // Redraws the item's row when it is in a list.
    void Changed();

private:
    friend class BListView;

    uint32 fOutlineLevel;
    BListView* fOwner = nullptr;
};
