#include "core/byte_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace sysdeck {

ByteBuffer::ByteBuffer(std::string_view bytes) { append(bytes); }

ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.view()) {}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other) {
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
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

ByteBuffer::~ByteBuffer() { std::free(data_); }

void ByteBuffer::reallocate(std::size_t capacity) {
    if (capacity == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    void* moved = std::realloc(data_, capacity);
    if (moved == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(moved);
    capacity_ = capacity;
}

void ByteBuffer::reserve(std::size_t capacity) {
    if (capacity > capacity_) reallocate(capacity);
}

void ByteBuffer::resize(std::size_t size) {
    if (size > capacity_) reallocate(std::max(size, capacity_ + capacity_ / 2));
    size_ = size;
}

void ByteBuffer::append(std::string_view bytes) {
    if (bytes.empty()) return;
    // Growing may move the block, and with it bytes that are a part of it.
    const bool inside = bytes.data() >= data_ && bytes.data() < data_ + size_;
    const std::size_t from = inside ? static_cast<std::size_t>(bytes.data() - data_) : 0;
    const std::size_t at = size_;
    resize(size_ + bytes.size());
    std::memcpy(data_ + at, inside ? data_ + from : bytes.data(), bytes.size());
}

void ByteBuffer::shrink_to_fit() {
    if (size_ < capacity_) reallocate(size_);
}

}  // namespace sysdeck
