#include "core/common/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace sysdeck {

void advise_huge_pages(void* bytes, std::size_t size) {
#if defined(MADV_HUGEPAGE)
    if (bytes == nullptr || size < 2 * kHugePageBytes) return;
    // madvise takes whole pages: the pages that lie wholly in the block, so that no byte
    // outside it is advised.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + size) / page * page;
    // Deliberately ignored: a system without huge pages keeps the block as it was.
    (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)bytes;
    (void)size;
#endif
}

}  // namespace sysdeck
