// Advice to the kernel about large buffers that are about to be filled front to back.
#pragma once

#include <cstddef>

namespace sysdeck {

// Asks for huge pages under the buffer [data, data + bytes) where the system offers them,
// so that filling a buffer of tens of megabytes takes tens of page faults instead of
// thousands. Only advice: nothing changes when it is not taken, and buffers too small
// for a huge page are left alone.
void advise_large_buffer(void* data, std::size_t bytes);

}  // namespace sysdeck
