/*
 * Keeps one shared vector, constructed on first use, for callers to change in place.
 */
#include "platform/qt/WindowList.h"

namespace platform {

std::vector<BWindow*>& Windows() {
    static std::vector<BWindow*> windows;
    return windows;
}

}  // namespace platform
