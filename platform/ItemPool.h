// Memory for list rows. A list of 100,000 rows makes 100,000 small items at once; taking
// them from a few large blocks (with huge pages where the system offers them) costs a
// handful of page faults instead of one per few dozen rows. Freed rows are kept for the
// next ones of their size. Safe to use from any thread.
#pragma once

#include <cstddef>

namespace platform {

void* AllocateItem(std::size_t size);
// `size` is the one given to AllocateItem.
void FreeItem(void* item, std::size_t size) noexcept;

}  // namespace platform
