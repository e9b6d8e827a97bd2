// Finding a row of a list by typing the start of its text, as file managers do. Keys typed
// less than a second apart make one prefix; after a pause the next key starts a new one.
// Rows match when their text starts with the prefix, ASCII letters in either case; other
// bytes, also those that are not UTF-8, must be equal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/ListRow.h"

namespace platform {

class TypeAhead {
public:
    // A key this long (in milliseconds) or less after the one before it goes on the prefix.
    static constexpr std::uint64_t kPause = 1000;

    // Takes `typed` (UTF-8) at time `when` (milliseconds on a clock that only goes forward)
    // and gives the row to select among `rows`, or -1 when no row starts with the prefix.
    // A new prefix looks from the row after `selected` on, so that typing the same letter
    // after a pause goes to the next row starting with it; a longer prefix looks from
    // `selected` itself, which stays when it still matches. The search goes round past
    // the last row to the first.
    int Type(std::string_view typed, std::uint64_t when, const std::vector<ListRow>& rows,
             int selected);

    const std::string& Prefix() const { return fPrefix; }

private:
    std::string fPrefix;
    std::uint64_t fLast = 0;
};

// Milliseconds on the steady clock, the time of typed text that carries no time of its own
// (the window system's keys carry theirs).
std::uint64_t KeyTimeNow();

// The keys of one burst of typing into a window's lists, as the lists took them. An alert
// that opens over the window while the user types (a row found by the first letters may
// open one) does not take the rest of the burst: those keys were meant for the list, and
// the user has not yet seen the alert. The burst ends at the first key that comes more
// than TypeAhead::kPause after the one before it, as the prefix of a list does, and at
// anything else the user does to a list (another key, a click) or when the list goes.
// Each window holds its own (WindowPeer::Typing): typing into one window's list says
// nothing about the keys meant for an alert over another.
class TypingBurst {
public:
    // A list took a key as typing at `when` (milliseconds, the clock of TypeAhead::Type).
    void Took(std::uint64_t when);
    // Whether a key at `when` still belongs to the burst; if so it is its latest key,
    // and if not the burst is over.
    bool Continues(std::uint64_t when);
    // The user did something other than typing: no key continues the burst.
    void End();

private:
    bool fGoing = false;
    std::uint64_t fLast = 0;
};

// The first row from `from` on, going round past the end, whose text starts with `prefix`
// (ASCII letters in either case), or -1. Rows that show no text never match.
int FindRowStartingWith(const std::vector<ListRow>& rows, std::string_view prefix, int from);

}  // namespace platform
