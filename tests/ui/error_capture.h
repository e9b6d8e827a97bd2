// Catches what the process writes to its error output while the object lives.
#pragma once

#include <string>
#include <vector>

class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // The lines written so far that start with "sysdeck: " (the platform's own warnings
    // may share the error output).
    std::vector<std::string> sysdeck_lines();

private:
    int saved_ = -1;
    std::string path_;
};
