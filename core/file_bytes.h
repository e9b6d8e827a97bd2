// The whole content of a file, for reading it once. A regular file is mapped into memory
// rather than copied: its pages are the ones already cached, so a big file costs no fresh
// memory and no copy. Anything else (a pipe, a file that cannot be mapped) is read into a
// buffer. The bytes stay valid while the FileBytes lives.
//
// A mapped file that another program shortens while it is being read ends the process
// with SIGBUS; Sysdeck replaces its settings file by renaming, which never does that.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace sysdeck {

class FileBytes {
public:
    // The content of the file at `path`, or the errno that stopped the reading.
    static Result<FileBytes, int> read(const std::string& path);

    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();

    std::string_view view() const {
        return mapped_ != nullptr ? std::string_view(mapped_, size_) : read_;
    }

    // Says that the bytes before `offset` will not be read again: the whole pages of a
    // mapped file below it leave the process's memory. Were they read all the same,
    // they would come back from the file unchanged.
    void release_before(std::size_t offset);

private:
    FileBytes() = default;

    const char* mapped_ = nullptr;  // the mapping, when the file is mapped
    std::size_t size_ = 0;          // its size
    std::size_t released_ = 0;      // the bytes at its start that have been let go
    std::string read_;              // the bytes read, when it is not
};

// Every byte of the open file `fd` from where it stands to its end, in one buffer, or the
// errno that stopped the reading. The descriptor stays open.
Result<std::string, int> read_descriptor(int fd);

}  // namespace sysdeck
