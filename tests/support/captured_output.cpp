/*
 * Redirects a descriptor into a temporary file by duplicating the original away and putting it
 * back later. The first restore() ends the capture, whether text() or the destructor calls it, and
 * the file stays until destruction.
 */
#include "captured_output.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace sysdeck::test {

CapturedOutput::CapturedOutput(int fd) : fd_(fd) {
    file_ = (std::filesystem::temp_directory_path() / "sysdeck-output-XXXXXX").string();
    const int target = ::mkostemp(file_.data(), O_CLOEXEC);
    if (target < 0) throw std::runtime_error("mkostemp failed");
    // Text buffered before the capture must reach the old target, not the file.
    std::fflush(nullptr);
    saved_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    ::dup2(target, fd_);
    ::close(target);
}

CapturedOutput::~CapturedOutput() {
    restore();
    ::unlink(file_.c_str());
}

std::string CapturedOutput::text() {
    restore();
    return read_file(file_);
}

std::string CapturedOutput::so_far() const { return read_file(file_); }

void CapturedOutput::restore() {
    // -1 marks a finished capture, so the destructor after text() does nothing here.
    if (saved_ < 0) return;
    std::fflush(nullptr);
    ::dup2(saved_, fd_);
    ::close(saved_);
    saved_ = -1;
}

std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    }
    return found;
}

}  // namespace sysdeck::test
