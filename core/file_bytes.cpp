#include "core/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace sysdeck {

namespace {

// Reads from `fd` to its end into `bytes`, sized from `expected` to begin with; 0 or errno.
int read_to_end(int fd, std::size_t expected, std::string& bytes) {
    constexpr std::size_t kStep = std::size_t{1} << 16;
    // One byte more than expected, so that the read that finds the end needs no room.
    bytes.resize(expected + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + kStep);
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return 0;
}

}  // namespace

Result<FileBytes, int> FileBytes::read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    FileBytes file;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        // Populated at once: one call maps every cached page instead of a fault for each.
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (mapped != MAP_FAILED) {
            ::close(fd);
            file.mapped_ = static_cast<const char*>(mapped);
            file.size_ = size;
            return file;
        }
    }
    const std::size_t expected = regular ? static_cast<std::size_t>(info.st_size) : 0;
    const int error = read_to_end(fd, expected, file.read_);
    ::close(fd);
    if (error != 0) return error;
    return file;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      released_(std::exchange(other.released_, 0)),
      read_(std::move(other.read_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    // What this held goes with `other`, which releases it.
    std::swap(mapped_, other.mapped_);
    std::swap(size_, other.size_);
    std::swap(released_, other.released_);
    read_.swap(other.read_);
    return *this;
}

void FileBytes::release_before(std::size_t offset) {
    if (mapped_ == nullptr) return;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(offset, size_) / page * page;
    if (end <= released_) return;
    // Deliberately ignored: a refusal only means the pages stay until the unmapping.
    (void)::madvise(const_cast<char*>(mapped_) + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

FileBytes::~FileBytes() {
    // Deliberately ignored: unmapping a mapping of our own does not fail.
    if (mapped_ != nullptr) (void)::munmap(const_cast<char*>(mapped_), size_);
}

Result<std::string, int> read_descriptor(int fd) {
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::string bytes;
    const int error = read_to_end(fd, sized ? static_cast<std::size_t>(info.st_size) : 0, bytes);
    if (error != 0) return error;
    return bytes;
}

}  // namespace sysdeck
