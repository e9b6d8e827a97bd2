// The bytes of a settings file as the reader walks them, through a window: either all of
// them, given in memory, or a descriptor's bytes read with read(2) in chunks into a small
// buffer of its own, so that a large file is never held whole. The window grows only for
// a line longer than itself, and never beyond the file's size and a chunk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace sysdeck {

class ByteWindow {
public:
    // All of `bytes`: there is nothing more to read.
    explicit ByteWindow(std::string_view bytes);
    // The bytes that `fd` gives from where it stands, up to `most` of them, read `chunk`
    // bytes at a time (more once a line is longer). A descriptor that cannot go back to
    // where it stands (a pipe) is not read: error() gives why.
    ByteWindow(int fd, std::size_t most, std::size_t chunk = kChunk);

    // The bytes each read asks for: few enough to stay in the processor's caches between
    // the read and the reader, many enough that the calls cost little. Reads of 4 KiB
    // make the reading of 100,000 systems take some 1.15 times as long; reads of 256 KiB
    // or 1 MiB make it no shorter (best of ten readings of a file in the system's cache).
    // (read_settings_from's default in settings_format.h is the same.)
    static constexpr std::size_t kChunk = std::size_t{64} << 10;

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    // The offset in the whole data of data()[0].
    std::size_t offset() const { return offset_; }
    // The file's size when it was opened, as far as it is known; for bytes in memory,
    // their size.
    std::size_t expected_size() const { return expected_size_; }

    // Drops the bytes before data()[keep], moves the rest to the front and fills the
    // window after them, twice as large when they fill it. False when no more came: at the
    // end of the data, after `most` bytes, or when a read failed.
    bool read_more(std::size_t keep);
    // Back to the first byte, to be read again from there; false when that cannot be.
    bool rewind();
    // The errno of the read that failed, or 0.
    int error() const { return error_; }
    // Whether the reading stopped after `most` bytes with more to come.
    bool cut_short() const { return cut_short_; }

private:
    const char* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
    std::size_t expected_size_ = 0;
    int fd_ = -1;
    off_t start_ = 0;  // where the descriptor stood
    std::size_t most_ = 0;
    std::size_t chunk_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    int error_ = 0;
    bool cut_short_ = false;
};

}  // namespace sysdeck
