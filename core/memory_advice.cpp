#include "core/memory_advice.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace sysdeck {

void advise_large_buffer(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    // A huge page is 2 MB: a smaller buffer cannot hold one.
    constexpr std::size_t kWorthIt = std::size_t{2} << 20;
    if (data == nullptr || bytes < kWorthIt) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end <= begin) return;
    // Deliberately ignored: a refusal only means ordinary pages.
    (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace sysdeck
