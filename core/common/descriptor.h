// A file descriptor that closes itself when its owner goes, whichever way the owner returns,
// so that no procedure on the settings file leaves one open behind it.
#pragma once

#include <unistd.h>

#include <utility>

namespace sysdeck {

class Descriptor {
public:
    // Takes `fd` as it came from open(2) and its kin: a negative one holds nothing.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    // Gives the descriptor up to a new owner (fdopendir, or a close(2) that is checked).
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace sysdeck
