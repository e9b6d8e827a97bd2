#include "core/settings/format/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sysdeck {

ByteWindow::ByteWindow(std::string_view bytes)
    : data_(bytes.data()), size_(bytes.size()), expected_size_(bytes.size()) {}

ByteWindow::ByteWindow(int fd, std::size_t most, std::size_t chunk)
    : data_(nullptr), size_(0), fd_(fd), most_(most), chunk_(std::max<std::size_t>(chunk, 1)) {
    start_ = ::lseek(fd, 0, SEEK_CUR);
    if (start_ < 0) error_ = errno;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        expected_size_ = static_cast<std::size_t>(info.st_size);
    // new char[] leaves the bytes as they are: the reads fill them.
    capacity_ = chunk_;
    buffer_.reset(new char[capacity_]);
    data_ = buffer_.get();
}

bool ByteWindow::read_more(std::size_t keep) {
    if (fd_ < 0 || error_ != 0) return false;
    char* buffer = buffer_.get();
    std::memmove(buffer, buffer + keep, size_ - keep);
    offset_ += keep;
    size_ -= keep;
    if (size_ == capacity_) {
        // A line longer than the window: twice the room, keeping what it holds, but no
        // more than the file and a chunk while the file is as large as it was (so that
        // the window never holds more than the data would in memory).
        const std::size_t larger = capacity_ < expected_size_ + chunk_
                                       ? std::min(2 * capacity_, expected_size_ + chunk_)
                                       : 2 * capacity_;
        std::unique_ptr<char[]> moved(new char[larger]);
        std::memcpy(moved.get(), buffer, size_);
        buffer_ = std::move(moved);
        capacity_ = larger;
        data_ = buffer = buffer_.get();
    }
    // Filled whole, so that a long line is read again from its start only as often as
    // the window doubles, however few bytes each read gives; up to one byte past `most`,
    // which tells that there is more.
    const std::size_t wanted = std::min(capacity_ - size_, most_ + 1 - (offset_ + size_));
    std::size_t got_all = 0;
    while (got_all < wanted) {
        const ssize_t got = ::read(fd_, buffer + size_ + got_all, wanted - got_all);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error_ = errno;
            break;
        }
        if (got == 0) break;
        got_all += static_cast<std::size_t>(got);
    }
    size_ += got_all;
    cut_short_ = offset_ + size_ > most_;
    return got_all > 0 && !cut_short_;
}

bool ByteWindow::rewind() {
    if (fd_ >= 0) {
        if (error_ != 0 || cut_short_) return false;
        if (::lseek(fd_, start_, SEEK_SET) != start_) {
            error_ = errno;
            return false;
        }
        size_ = 0;
    }
    offset_ = 0;
    return true;
}

}  // namespace sysdeck
