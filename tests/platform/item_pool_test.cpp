// The pool that list rows come from: items of every size stay apart and keep what was
// written to them while others are freed and made again, across many blocks.
#include "platform/ItemPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Made {
    unsigned char* at;
    std::size_t size;
    unsigned char mark;
};

bool Holds(const Made& made) {
    for (std::size_t i = 0; i < made.size; ++i) {
        if (made.at[i] != made.mark) return false;
    }
    return true;
}

Made Make(std::size_t size, unsigned char mark) {
    auto* at = static_cast<unsigned char*>(platform::AllocateItem(size));
    std::memset(at, mark, size);
    return Made{at, size, mark};
}

TEST(ItemPool, ItemsStayApartWhileOthersAreFreedAndMadeAgain) {
    // Sizes from one byte to past the pooled ones, enough items for several blocks.
    std::vector<Made> made;
    for (int i = 0; i < 60000; ++i) {
        made.push_back(Make(1 + static_cast<std::size_t>(i) % 300, static_cast<unsigned char>(i)));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made.back().at) % alignof(std::max_align_t), 0u);
    }
    std::vector<Made> kept;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 3 == 0) {
            platform::FreeItem(made[i].at, made[i].size);
        } else {
            kept.push_back(made[i]);
        }
    }
    for (int i = 0; i < 30000; ++i) {
        kept.push_back(Make(1 + static_cast<std::size_t>(i * 7) % 300, static_cast<unsigned char>(i + 1)));
    }
    std::size_t spoilt = 0;
    for (const Made& item : kept) spoilt += Holds(item) ? 0 : 1;
    EXPECT_EQ(spoilt, 0u);
    for (const Made& item : kept) platform::FreeItem(item.at, item.size);
}

}  // namespace
