// A file descriptor that closes itself when its owner goes, whichever way the owner returns,
// so that no procedure on the settings file leaves one open behind it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace sysdeck {

class Descriptor {
public:
    // Takes `fd` as it came from open(2) and its kin: a negative one holds nothing.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() { (void)close(); }

    int get() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    // Gives the descriptor up to a new owner (fdopendir, say).
    int release() { return std::exchange(fd_, -1); }
    // Closes it now: 0, or the errno of close(2), which a written file must be asked for.
    int close() { return open() && ::close(release()) != 0 ? errno : 0; }

private:
    int fd_;
};

}  // namespace sysdeck
