// A failure that ends one of the window's actions, kept as what failed and on what until
// the window writes its one "sysdeck: " line.
#pragma once

#include <string>

#include "core/files/file_list.h"

struct WindowFailure {
    enum class Kind {
        system_not_stored,     // no system is stored under `system` to be shown
        files_not_listed,      // the default folder of `system` cannot be listed (listing)
        launched_system_gone,  // `entry` was listed for `system`, which is no longer stored
    };
    Kind kind;
    std::string system;
    std::string entry;
    sysdeck::ListingFailure listing = {};
};

// The line, e.g. `cannot show system "Demo": it is not stored`.
std::string describe(const WindowFailure& failure);
