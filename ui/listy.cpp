#include "ui/listy.h"

#include <vector>

#include "platform/StringItem.h"

listy::listy(BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_TOP_BOTTOM | B_FOLLOW_LEFT_RIGHT,
                B_WILL_DRAW | B_NAVIGABLE) {}

listy::~listy() { removeall(); }

void listy::additem(std::string_view text) { AddItem(new BStringItem(text, 0)); }

void listy::additems(const std::vector<std::string_view>& texts) {
    for (std::string_view text : texts) additem(text);
}

void listy::removeall() {
    std::vector<BListItem*> rows;
    rows.reserve(static_cast<std::size_t>(CountItems()));
    for (int32 i = 0; i < CountItems(); ++i) rows.push_back(ItemAt(i));
    BListView::MakeEmpty();
    for (BListItem* row : rows) delete row;
}

std::optional<std::string> listy::TextAt(int32 index) const {
    const auto* row = dynamic_cast<const BStringItem*>(ItemAt(index));
    if (row == nullptr) return std::nullopt;
    return std::string(row->Bytes());
}
