// The bytes of the map's texts, one after the other in one buffer. Unlike a std::string
// it never fills room with zeros before the room is written, so the reader decodes each
// text straight into it and every byte is touched once; and it grows and shrinks with
// realloc, which moves a large buffer's pages instead of copying its bytes: with a new
// buffer and a copy, the peak of a reading's memory is 33.8 MB instead of 22.0 MB at
// 100,000 systems, 308 MB instead of 191 MB at 1,000,000 (whole process, /usr/bin/time).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace sysdeck {

class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena& other);
    TextArena& operator=(const TextArena& other);
    TextArena(TextArena&& other) noexcept;
    TextArena& operator=(TextArena&& other) noexcept;
    ~TextArena() = default;

    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view(std::size_t offset, std::size_t size) const {
        return {bytes_.get() + offset, size};
    }

    // Room for at least `more` bytes after the end, for add() to keep what was written.
    char* room(std::size_t more) {
        if (capacity_ - size_ < more) grow(more);
        return bytes_.get() + size_;
    }
    void add(std::size_t written) { size_ += written; }
    // Drops the bytes from `size` on.
    void truncate(std::size_t size) { size_ = size; }
    void append(std::string_view bytes);

    // Room for `capacity` bytes in all, made now so that the arena does not grow in steps.
    void reserve(std::size_t capacity);
    // Gives back the room beyond the end.
    void shrink_to_fit();

private:
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    void grow(std::size_t more);
    void reallocate(std::size_t capacity);

    std::unique_ptr<char, Free> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace sysdeck
