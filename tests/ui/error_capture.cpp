/*
 * Points the process's standard error descriptor at a temporary file while the object lives, which
 * also catches child processes that inherit it, and reads the file back on request.
 */
#include "error_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "workspace.h"

ErrorCapture::ErrorCapture() {
    path_ = std::filesystem::temp_directory_path().string() + "/sysdeck-stderr-XXXXXX";
    const int fd = ::mkstemp(path_.data());
    if (fd < 0) std::abort();
    // Text still buffered belongs to the old output, so it goes out before the switch.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

ErrorCapture::~ErrorCapture() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    ::unlink(path_.c_str());
}

std::vector<std::string> ErrorCapture::sysdeck_lines() {
    std::fflush(stderr);
    std::vector<std::string> lines;
    std::istringstream in(read_whole_file(path_));
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the line's start.
        if (line.rfind("sysdeck: ", 0) == 0) lines.push_back(line);
    }
    return lines;
}
