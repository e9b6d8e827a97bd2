// A list of rows, single selection. Rows are kept in a model, so lists of 100,000 rows
// append, scroll and empty quickly; every row has the same height and the list's width.
// A row whose text is too long for the list ends in an ellipsis and shows its whole text
// in a tooltip, invalid UTF-8 as replacement characters, as in the row.
//
// The user's actions send messages to the list's window, each with the int32 field
// "index": the selection message whenever the user changes the selection (mouse click,
// arrow keys, Home, End, Page Up/Down, a click below the last row that empties it; the
// selected row, or -1), the invocation message on a double-click of a row and on Enter or
// Return while the list has the focus and a row is selected (that row). The keyboard
// moves the selection itself: with no row selected, Down, Page Down and Home select the
// first row, Up, Page Up and End the last. Typing finds a row: printable characters typed
// less than a second apart select the next row whose text starts with them (ASCII letters
// in either case), scrolled into view, as the user's selection. Getting the focus selects
// nothing. Calls made by the program (AddItem, RemoveItem, MakeEmpty, Select, DeselectAll)
// send nothing.
#pragma once

#include <string_view>
#include <vector>

#include "platform/View.h"

namespace platform {
struct ListPeer;
class ListWidget;
}  // namespace platform

class BListItem;
class BMessage;

// Lists select one row at most; the type is taken for the calls written with it.
enum list_view_type {
    B_SINGLE_SELECTION_LIST,
};

class BListView : public BView {
public:
    BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    // Deletes the two messages, not the items.
    ~BListView() override;

    // Both take ownership of `message` (null: nothing is sent).
    void SetSelectionMessage(BMessage* message);
    void SetInvocationMessage(BMessage* message);

    // Appends `item` (or inserts it before row `index`). The list does not take ownership.
    // False for a null item, an item in a list already, or an index past the end.
    bool AddItem(BListItem* item);
    bool AddItem(BListItem* item, int32 index);
    // Appends a row showing `text` (or one for each of `texts`, in order), as a BStringItem
    // of it would, but the row costs its bytes and a few words: its item is made only when
    // someone asks for it (ItemAt, RemoveItem). Such an item is the list's: MakeEmpty and
    // the list's end delete it, and RemoveItem hands it over as any item.
    void AddText(std::string_view text);
    void AddTexts(const std::vector<std::string_view>& texts);
    // Appends a row showing `text` as AddText does, but without a copy of its bytes: they
    // stay the caller's, who keeps them alive and unchanged until the row is removed or
    // KeepTexts is called. For a long list whose texts the program holds already.
    void AddBorrowedText(std::string_view text);
    // Every row added with AddBorrowedText takes a copy of its bytes, which the caller may
    // then change or free.
    void KeepTexts();
    // Room for `count` more rows, made at once, so that adding them one by one moves none.
    void MakeRoomFor(int32 count);
    // The exact bytes row `index` shows, for a row of text or of a BStringItem; false for
    // any other row or an index that names no row. Makes no item.
    bool TextAt(int32 index, std::string_view* text) const;
    // Takes row `index` out and hands its item back; null when there is no such row.
    BListItem* RemoveItem(int32 index);
    bool RemoveItem(BListItem* item);
    // Takes every row out at once; the items are not deleted, except those the list made
    // for rows of text. The rows added next show from the top.
    void MakeEmpty();
    int32 CountItems() const;
    // The item of row `index`, or null when there is no such row.
    BListItem* ItemAt(int32 index) const;
    int32 IndexOf(const BListItem* item) const;

    // The selected row (for index 0), or -1 when there is none or for any other index.
    int32 CurrentSelection(int32 index = 0) const;
    // False for any index that names no row.
    bool IsItemSelected(int32 index) const;
    // Selects row `index` (-1 or an index that names no row: nothing selected).
    void Select(int32 index);
    void DeselectAll();
    // Redraws row `index`.
    void InvalidateItem(int32 index);

    // A text drawn in the list while it has no rows, such as what the list is waiting for:
    // not a row, so nothing selects, invokes or finds it. Assistive technology hears it as
    // the list's description while the list is empty. Null or "" for none.
    void SetEmptyText(const char* text);
    // Shows the busy pointer over the list (or the usual one again).
    void SetBusy(bool busy);

private:
    friend struct platform::ListPeer;
    friend class platform::ListWidget;
    friend class BListItem;
    void SendSelection();
    void SendInvocation();
    // Every item in the list stops pointing at it.
    void ReleaseItems();
    // A copy of `model` with the selected row as "index", to the window; nothing without
    // a message or a window.
    void Send(const BMessage* model);

    BMessage* fSelectionMessage = nullptr;
    BMessage* fInvocationMessage = nullptr;
};
