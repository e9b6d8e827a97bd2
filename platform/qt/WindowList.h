// Every window that exists, in the order they were made: the application counts, finds
// and closes them through it.
#pragma once

#include <vector>

class BWindow;

namespace platform {

std::vector<BWindow*>& Windows();

}  // namespace platform
