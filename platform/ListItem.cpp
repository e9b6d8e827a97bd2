#include "platform/ListItem.h"

#include "platform/ListView.h"

BListItem::BListItem(uint32 outlineLevel, bool expanded)
    : fOutlineLevel(outlineLevel), fExpanded(expanded) {}

BListItem::~BListItem() {
    // An item deleted while still in a list leaves it, so that the list never shows it.
    if (fOwner != nullptr) fOwner->RemoveItem(this);
}

uint32 BListItem::OutlineLevel() const { return fOutlineLevel; }

bool BListItem::IsExpanded() const { return fExpanded; }

void BListItem::SetExpanded(bool expanded) { fExpanded = expanded; }

bool BListItem::IsSelected() const {
    if (fOwner == nullptr) return false;
    const int32 selected = fOwner->CurrentSelection();
    return selected >= 0 && fOwner->ItemAt(selected) == this;
}

void BListItem::Changed() {
    if (fOwner == nullptr) return;
    fOwner->InvalidateItem(fOwner->IndexOf(this));
}
