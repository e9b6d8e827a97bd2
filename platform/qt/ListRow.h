// One row of a list's model, in two words. A row added as an item holds that item. A row
// added as a text holds its bytes, kept in the model's text store or borrowed from the
// caller, and no item until someone asks for one (BListView::ItemAt): then the model makes
// a BStringItem of the text, which from then on is the row, as any item would be, and is
// the model's to delete.
#pragma once

#include <cstdint>
#include <string_view>

class BListItem;

namespace platform {

class ListRow {
public:
    static ListRow OfItem(BListItem* item) { return ListRow(item, Kind::item); }
    static ListRow OfText(std::string_view kept) { return ListRow(kept, Kind::text); }
    // A text whose bytes stay the caller's, who keeps them as they are until the row is
    // removed or takes a copy of them (ListModel::KeepBorrowedTexts).
    static ListRow OfBorrowedText(std::string_view bytes) { return ListRow(bytes, Kind::borrowed); }

    // The row's item, or null for a text whose item has not been made.
    BListItem* Item() const { return IsText() ? nullptr : fItem; }
    // The text's bytes, while no item was made for it.
    std::string_view Text() const { return std::string_view(fText, fSize); }
    // The item was made by the model, which deletes it.
    bool Own() const { return fKind == Kind::made; }
    // The text's bytes are the caller's.
    bool Borrowed() const { return fKind == Kind::borrowed; }
    // `item` was made for the text and is the row from now on.
    void Made(BListItem* item) {
        fItem = item;
        fKind = Kind::made;
    }

private:
    enum class Kind : std::uint8_t { text, borrowed, item, made };
    ListRow(BListItem* item, Kind kind) : fItem(item), fKind(kind) {}
    ListRow(std::string_view bytes, Kind kind)
        : fText(bytes.data()), fSize(static_cast<std::uint32_t>(bytes.size())), fKind(kind) {}
    bool IsText() const { return fKind == Kind::text || fKind == Kind::borrowed; }

    union {
        BListItem* fItem;
        const char* fText;
    };
    std::uint32_t fSize = 0;
    Kind fKind;
};

static_assert(sizeof(ListRow) == 16, "a row costs two words");

// The bytes row `row` shows: its text, or its string item's text; nothing when it shows
// no text (an item of another kind).
bool RowBytes(const ListRow& row, std::string_view* bytes);

}  // namespace platform
