#include "core/text_arena.h"

#include <algorithm>
#include <new>

namespace sysdeck {

void TextArena::grow(std::size_t more) {
    // At least doubling, so that appending byte by byte stays linear.
    reallocate(std::max({size_ + more, 2 * capacity_, std::size_t{64}}));
}

void TextArena::reallocate(std::size_t capacity) {
    // Never asks realloc for 0 bytes, whose meaning differs between C libraries.
    void* moved = std::realloc(bytes_, std::max<std::size_t>(capacity, 1));
    if (moved == nullptr) throw std::bad_alloc();
    bytes_ = static_cast<char*>(moved);
    capacity_ = capacity;
}

}  // namespace sysdeck
