#include "platform/ItemPool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <mutex>
#include <new>

namespace platform {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 256;  // larger items come from the general heap
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kBlock = std::size_t{2} << 20;  // one huge page

// Under AddressSanitizer every item comes from the general heap, so that a row used
// after it was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeItemNode {
    FreeItemNode* next;
};

struct Pool {
    std::mutex lock;
    FreeItemNode* freed[kClasses] = {};
    char* next = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
};

// Never destroyed: rows may still be freed while the program's statics go.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateItem(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t bytes = (index + 1) * kGrain;
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> hold(pool.lock);
    if (FreeItemNode* item = pool.freed[index]) {
        pool.freed[index] = item->next;
        return item;
    }
    if (static_cast<std::size_t>(pool.end - pool.next) < bytes) {
        // The rest of the old block (less than one item) stays unused.
        void* block = std::aligned_alloc(kBlock, kBlock);
        if (block == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        // Deliberately ignored: a refusal only means ordinary pages.
        (void)::madvise(block, kBlock, MADV_HUGEPAGE);
#endif
        pool.next = static_cast<char*>(block);
        pool.end = pool.next + kBlock;
    }
    void* item = pool.next;
    pool.next += bytes;
    return item;
}

void FreeItem(void* item, std::size_t size) noexcept {
    if (item == nullptr) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(item, size);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> hold(pool.lock);
    auto* node = static_cast<FreeItemNode*>(item);
    node->next = pool.freed[ClassOf(size)];
    pool.freed[ClassOf(size)] = node;
}

}  // namespace platform
