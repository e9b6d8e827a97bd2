// Advice to the kernel about large buffers that are about to be filled front to back.
#pragma once

#include <cstddef>

namespace sysdeck {

// Asks for huge pages under the buffer [data, data + bytes) where the system offers them,
// so that filling a buffer of hundreds of megabytes takes hundreds of page faults instead
// of tens of thousands. Only advice: nothing changes when it is not taken, and buffers
// below a few megabytes are left alone.
void advise_large_buffer(void* data, std::size_t bytes);

}  // namespace sysdeck
