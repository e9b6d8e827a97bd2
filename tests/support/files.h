// Files as the tests make and read them: whole, in one call.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

namespace sysdeck::test {

// Every byte of the file at `path`; the empty text when it cannot be read.
std::string read_file(const std::string& path);

// Makes or empties the file at `path` and writes `bytes` into it; throws when it cannot.
void write_file(const std::string& path, const std::string& bytes);

// A /bin/sh script at `path` running `body`, that its owner and others may run.
void write_script(const std::string& path, const std::string& body);

// The names `folder` holds, without "." and "..", in the directory's own order.
std::vector<std::string> directory_order(const std::string& folder);

// The same names, sorted.
std::set<std::string> names_in(const std::string& folder);

// The type and mode bits of what is at `path` (stat's st_mode), or 0 when nothing is.
mode_t mode_of(const std::string& path);

}  // namespace sysdeck::test
