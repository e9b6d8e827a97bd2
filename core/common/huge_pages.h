// Large blocks of memory backed by the processor's huge pages (2 MiB on x86-64 instead of
// 4 KiB) where the system allows it. The map of a large settings file is written once,
// page after page, into fresh memory: with small pages each of them costs the kernel a
// fault of its own, some 48,000 faults for 1,000,000 systems. Advised blocks take one
// fault a huge page; their memory is the same, give or take the huge page at each end.
#pragma once

#include <cstddef>
#include <vector>

namespace sysdeck {

// The size of a huge page; blocks smaller than two are left alone, as they may hold none.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Asks for the whole huge pages within the `size` bytes at `bytes` to be huge pages when
// they are first touched. Only advice: where it cannot be taken, nothing changes.
void advise_huge_pages(void* bytes, std::size_t size);

// The same for the room a vector holds.
template <typename T>
void advise_huge_pages(std::vector<T>& room) {
    advise_huge_pages(room.data(), room.capacity() * sizeof(T));
}

}  // namespace sysdeck
