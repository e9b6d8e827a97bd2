/*
 * Passes the list's operations on to BListView and turns its true-or-false lookup into an
 * optional.
 */
#include "ui/listy.h"

listy::listy(BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_TOP_BOTTOM | B_FOLLOW_LEFT_RIGHT,
                B_WILL_DRAW | B_NAVIGABLE) {}

void listy::additem(std::string_view text) { AddText(text); }

void listy::additems(const std::vector<std::string_view>& texts) { AddTexts(texts); }

void listy::removeall() { MakeEmpty(); }

std::optional<std::string> listy::TextAt(int32 index) const {
    std::string_view text;
    if (!BListView::TextAt(index, &text)) return std::nullopt;
    // An owned copy, so the name remove_system takes outlives the row it then deletes.
    return std::string(text);
}
