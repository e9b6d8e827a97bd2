// The bytes of the map's texts, one after the other in one buffer. Unlike a std::string
// it never fills room with zeros before the room is written, so the reader decodes each
// text straight into it and every byte is touched once; and it grows and shrinks with
// realloc, which moves a large buffer's pages instead of copying its bytes: with a new
// buffer and a copy, the peak of a reading's memory is 33.8 MB instead of 22.0 MB at
// 100,000 systems, 308 MB instead of 191 MB at 1,000,000 (whole process, /usr/bin/time).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

#include "core/common/huge_pages.h"

namespace sysdeck {

class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena& other) { append(other.view(0, other.size_)); }
    TextArena(TextArena&& other) noexcept
        : bytes_(std::exchange(other.bytes_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    // One assignment for copies and moves: `other` is the copy, or the moved arena.
    TextArena& operator=(TextArena other) noexcept {
        std::swap(bytes_, other.bytes_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~TextArena() { std::free(bytes_); }

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view(std::size_t offset, std::size_t size) const {
        return {bytes_ + offset, size};
    }

    // Room for at least `more` bytes after the end, for add() to keep what was written.
    char* room(std::size_t more) {
        if (capacity_ - size_ < more) grow(more);
        return bytes_ + size_;
    }
    void add(std::size_t written) { size_ += written; }
    // Drops the bytes from `size` on.
    void truncate(std::size_t size) { size_ = size; }
    // Appends bytes from outside the arena.
    void append(std::string_view bytes) {
        if (bytes.empty()) return;
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        add(bytes.size());
    }

    // Room for `capacity` bytes in all, made now so that the arena does not grow in steps.
    void reserve(std::size_t capacity) {
        if (capacity > capacity_) reallocate(capacity);
    }
    // Gives back the room beyond the end.
    void shrink_to_fit() {
        if (size_ < capacity_) reallocate(size_);
    }

private:
    void grow(std::size_t more) {
        // At least doubling, so that appending byte by byte stays linear.
        reallocate(std::max({size_ + more, 2 * capacity_, std::size_t{64}}));
    }
    // Throws std::bad_alloc when there is no memory, leaving the arena as it was.
    void reallocate(std::size_t capacity) {
        // Never asks realloc for 0 bytes, whose meaning differs between C libraries.
        void* moved = std::realloc(bytes_, std::max<std::size_t>(capacity, 1));
        if (moved == nullptr) throw std::bad_alloc();
        bytes_ = static_cast<char*>(moved);
        capacity_ = capacity;
        // A large arena is written page after page as the settings are read.
        advise_huge_pages(bytes_, capacity_);
    }

    char* bytes_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace sysdeck
