// Making sure the launcher starts with standard input, output and error output open.
#pragma once

namespace sysdeck {

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed. Without this, the
// first file the launcher opens (such as the settings file's temporary file) could take
// descriptor 1, and echo lines would be written into it.
void open_missing_standard_streams();

}  // namespace sysdeck
