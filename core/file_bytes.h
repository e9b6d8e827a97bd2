// Reading a whole file into memory with read(2), in one buffer sized from the file.
#pragma once

#include <string>

#include "core/result.h"

namespace sysdeck {

// Every byte that the open descriptor `fd` gives from where it stands to its end, or the
// errno that stopped the reading.
Result<std::string, int> read_all(int fd);

}  // namespace sysdeck
