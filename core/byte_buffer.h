// Bytes in one block of memory from malloc, so that the block grows and shrinks with
// realloc: the C library moves a large block's pages instead of copying its bytes, and a
// smaller size gives the tail back. The settings file is read into one, and the map of
// systems then keeps its texts in that same block.
#pragma once

#include <cstddef>
#include <string_view>

namespace sysdeck {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string_view bytes);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ~ByteBuffer();

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {data_, size_}; }

    // Makes the size `size`; bytes beyond the old size are undefined until written.
    void resize(std::size_t size);
    // Room for `capacity` bytes without moving the block again.
    void reserve(std::size_t capacity);
    // Appends `bytes`, which may lie inside this buffer.
    void append(std::string_view bytes);
    // Gives back the room beyond the size.
    void shrink_to_fit();

private:
    void reallocate(std::size_t capacity);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace sysdeck
