// One row of a list's model. A row added as an item holds that item. A row added as a text
// holds its bytes, kept in the model's text store, and no item until someone asks for one
// (BListView::ItemAt): then the model makes a BStringItem of the text, which from then on
// is the row, as any item would be, and is the model's to delete.
#pragma once

#include <cstdint>
#include <string_view>

class BListItem;

namespace platform {

struct ListRow {
    BListItem* item = nullptr;
    const char* text = nullptr;  // the text's bytes while no item was made for it
    std::uint32_t size = 0;
    bool own = false;  // the item was made by the model, which deletes it

    std::string_view Text() const { return std::string_view(text, size); }
};

// The bytes row `row` shows: its text, or its string item's text; nothing when it shows
// no text (an item of another kind).
bool RowBytes(const ListRow& row, std::string_view* bytes);

}  // namespace platform
