/*
 * Grows, shrinks and copies a malloc block of bytes, with every change of its capacity made in
 * reallocate. Appending goes through resize, which grows by at least half, while reserve and
 * shrink_to_fit ask for an exact capacity. Copies are built by appending to an empty buffer.
 */
#include "core/byte_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace sysdeck {

ByteBuffer::ByteBuffer(std::string_view bytes) { append(bytes); }

ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.view()) {}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
        // Copied first, so a failed allocation leaves this buffer as it was.
        ByteBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    // The old block passes to `other`, whose destructor frees it.
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

ByteBuffer::~ByteBuffer() { std::free(data_); }

void ByteBuffer::reallocate(std::size_t capacity) {
    // realloc with size 0 may return null, which would read as a failure below.
    if (capacity == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    void* moved = std::realloc(data_, capacity);
    // The old block is still owned and its contents are unchanged.
    if (moved == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(moved);
    capacity_ = capacity;
}

void ByteBuffer::reserve(std::size_t capacity) {
    if (capacity > capacity_) reallocate(capacity);
}

void ByteBuffer::resize(std::size_t size) {
    // From capacity 100, size 101 gives 150 and size 400 gives 400.
    if (size > capacity_) reallocate(std::max(size, capacity_ + capacity_ / 2));
    size_ = size;
}

void ByteBuffer::append(std::string_view bytes) {
    if (bytes.empty()) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data_);
    const auto source = reinterpret_cast<std::uintptr_t>(bytes.data());
    if (size_ + bytes.size() > capacity_ && source >= begin && source < begin + size_) {
        // Growing moves the block, and with it these bytes.
        const std::string copy(bytes);
        // The copy lies outside the block, so this recurses only once.
        append(copy);
        return;
    }
    const std::size_t at = size_;
    resize(size_ + bytes.size());
    std::memcpy(data_ + at, bytes.data(), bytes.size());
}

void ByteBuffer::shrink_to_fit() {
    if (size_ < capacity_) reallocate(size_);
}

}  // namespace sysdeck
