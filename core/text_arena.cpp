#include "core/text_arena.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace sysdeck {

TextArena::TextArena(const TextArena& other) {
    reserve(other.size_);
    append(other.view(0, other.size_));
}

TextArena& TextArena::operator=(const TextArena& other) {
    if (this != &other) *this = TextArena(other);
    return *this;
}

TextArena::TextArena(TextArena&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(other.size_), capacity_(other.capacity_) {
    other.size_ = other.capacity_ = 0;
}

TextArena& TextArena::operator=(TextArena&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.size_ = other.capacity_ = 0;
    return *this;
}

void TextArena::append(std::string_view bytes) {
    if (bytes.empty()) return;
    // Bytes of the arena itself are found again by their offset once it has grown.
    const std::less_equal<const char*> at_or_before;
    const bool own =
        at_or_before(data(), bytes.data()) && at_or_before(bytes.data(), data() + size_);
    const std::size_t offset = own ? static_cast<std::size_t>(bytes.data() - data()) : 0;
    char* to = room(bytes.size());
    std::memcpy(to, own ? data() + offset : bytes.data(), bytes.size());
    add(bytes.size());
}

void TextArena::reserve(std::size_t capacity) {
    if (capacity > capacity_) reallocate(capacity);
}

void TextArena::shrink_to_fit() {
    if (size_ < capacity_) reallocate(size_);
}

void TextArena::grow(std::size_t more) {
    // At least doubling, so that appending byte by byte stays linear.
    reallocate(std::max({size_ + more, 2 * capacity_, std::size_t{64}}));
}

void TextArena::reallocate(std::size_t capacity) {
    if (capacity == 0) {
        bytes_.reset();
        capacity_ = 0;
        return;
    }
    void* moved = std::realloc(bytes_.get(), capacity);
    if (moved == nullptr) throw std::bad_alloc();
    static_cast<void>(bytes_.release());  // realloc has taken the old block over
    bytes_.reset(static_cast<char*>(moved));
    capacity_ = capacity;
}

}  // namespace sysdeck
