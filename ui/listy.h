// The two lists of the window: single selection, following every side of their pane. A
// listy's rows are rows of text (BListView::AddText): each costs its bytes until someone
// asks for its item, and emptying the list, or its end, frees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ListView.h"
#include "platform/Rect.h"

class listy : public BListView {
public:
    listy(BRect frame, const char* name);

    // Appends a row with a copy of `text` at the end of the list; it is not selected.
    void additem(std::string_view text);
    // Appends a row for each of `texts`, in order, as additem would one by one, in one go.
    void additems(const std::vector<std::string_view>& texts);
    // Takes every row out and frees it.
    void removeall();
    // The text of row `index`, exactly as it was added, or nothing when there is no row.
    std::optional<std::string> TextAt(int32 index) const;
};
