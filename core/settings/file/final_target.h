// Where a path really leads: the symbolic links at it followed one by one to the entry
// they end at, so that the settings file can be replaced where it is and a link to it
// (as dotfile managers make them) stays a link.
#pragma once

#include <string>

#include "core/common/result.h"

namespace sysdeck {

struct FinalTarget {
    std::string path;  // the path itself, or where its last link leads
    bool exists;       // false when nothing is there (or a part of the path is no folder)
    bool linked;       // whether `path` was reached through at least one link
};

// Follows the links at `path` as the system does: a link's text replaces the path when it
// is absolute and is read from the folder holding the link when it is relative. Links
// inside the folder part need no following; the system resolves them on every use.
// Nothing at the end, or a part of the path that is no folder, gives exists = false and
// leaves it to the caller's folder check to say why. Fails with ELOOP after 40 links, or
// with the errno of a link that cannot be read.
Result<FinalTarget, int> final_target(const std::string& path);

}  // namespace sysdeck
