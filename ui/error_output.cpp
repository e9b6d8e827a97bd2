/*
 * Assembles the line in memory, then writes and flushes it before returning.
 */
#include "ui/error_output.h"

#include <cstdio>
#include <string>

void write_error_line(std::string_view reason) {
    std::string line = "sysdeck: ";
    line += reason;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
