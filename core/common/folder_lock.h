// An exclusive lock of a folder (flock(2) on its open descriptor) for as long as it lives:
// how two Sysdecks take turns at the settings file's check and rewrite, and at setting
// the log aside. A file system without such locks gets no lock, and the work goes on.
#pragma once

#include <sys/file.h>

#include <cerrno>

namespace sysdeck {

class FolderLock {
public:
    explicit FolderLock(int folder) : folder_(folder) {
        while (::flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() { ::flock(folder_, LOCK_UN); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int folder_;
};

}  // namespace sysdeck
