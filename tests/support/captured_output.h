// What the process writes to one of its output descriptors while a test looks.
#pragma once

#include <string>
#include <vector>

namespace sysdeck::test {

// Points file descriptor `fd` (standard output or error output) at a temporary file while
// it lives. No test assertion may run while standard output is captured, or its message
// would land in the file; text() ends the capture first.
class CapturedOutput {
public:
    explicit CapturedOutput(int fd);
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Gives the descriptor back and gives everything written to it meanwhile.
    std::string text();
    // What was written so far, while the capture goes on (for waiting on other threads).
    std::string so_far() const;

private:
    void restore();

    int fd_;
    int saved_ = -1;
    std::string file_;
};

// The lines of `text` that start with `prefix` (e.g. "sysdeck: "), without it.
std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix);

}  // namespace sysdeck::test
