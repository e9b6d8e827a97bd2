/*
 * Turns timed keys into a prefix and searches the rows for it, starting near the selection and
 * going round once. TypeAhead keeps the prefix of one list, while TypingBurst applies the same
 * pause rule without a prefix, to tell whether a key still belongs to the typing before it.
 */
#include "platform/qt/TypeAhead.h"

#include <chrono>
#include <cstddef>

namespace platform {
namespace {

// Works on bytes, whatever the locale: those of a multi-byte UTF-8 character lie outside A to Z
// and stay as they are.
unsigned char Folded(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i] && Folded(text[i]) != Folded(prefix[i])) return false;
    }
    return true;
}

bool Matches(const ListRow& row, std::string_view prefix) {
    std::string_view text;
    return RowBytes(row, &text) && StartsWith(text, prefix);
}

}  // namespace

int FindRowStartingWith(const std::vector<ListRow>& rows, std::string_view prefix, int from) {
    const int count = static_cast<int>(rows.size());
    if (count == 0) return -1;
    // A start past the end wraps to the top: with the last of 5 rows selected, Type passes 5 and
    // the search begins at 0.
    if (from < 0 || from >= count) from = 0;
    for (int row = from; row < count; ++row) {
        if (Matches(rows[static_cast<std::size_t>(row)], prefix)) return row;
    }
    // The second pass covers the rows before `from`: of 5 rows from 3, the order is 3, 4, 0, 1, 2.
    for (int row = 0; row < from; ++row) {
        if (Matches(rows[static_cast<std::size_t>(row)], prefix)) return row;
    }
    return -1;
}

std::uint64_t KeyTimeNow() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void TypingBurst::Took(std::uint64_t when) {
    fGoing = true;
    fLast = when;
}

bool TypingBurst::Continues(std::uint64_t when) {
    // A clock that went back (keys from two sources) counts as a pause, as for the prefix.
    fGoing = fGoing && when >= fLast && when - fLast <= TypeAhead::kPause;
    if (fGoing) fLast = when;
    return fGoing;
}

void TypingBurst::End() { fGoing = false; }

int TypeAhead::Type(std::string_view typed, std::uint64_t when, const std::vector<ListRow>& rows,
                    int selected) {
    // A clock that went back (keys from two sources) counts as a pause.
    const bool goesOn = !fPrefix.empty() && when >= fLast && when - fLast <= kPause;
    fLast = when;
    if (goesOn) {
        fPrefix += typed;
        return FindRowStartingWith(rows, fPrefix, selected < 0 ? 0 : selected);
    }
    fPrefix = typed;
    // With nothing selected, -1 + 1 starts at row 0. With row 2 selected, "a" looks from row 3; if
    // that selects row 4, a "b" 400 ms later looks for "ab" from row 4 itself.
    return FindRowStartingWith(rows, fPrefix, selected + 1);
}

}  // namespace platform
