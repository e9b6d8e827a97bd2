#include "platform/ListItem.h"

#include "platform/ListView.h"

BListItem::BListItem(uint32 outlineLevel) : fOutlineLevel(outlineLevel) {}

BListItem::~BListItem() {
    // An item deleted while still in a list leaves it, so that the list never shows it.
    if (fOwner != nullptr) fOwner->RemoveItem(this);
}

uint32 BListItem::OutlineLevel() const { return fOutlineLevel; }

void BListItem::Changed() {
    if (fOwner == nullptr) return;
    fOwner->InvalidateItem(fOwner->IndexOf(this));
}
