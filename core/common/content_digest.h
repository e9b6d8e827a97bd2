// A SHA-256 digest of a stream of bytes, fed in pieces: how the settings file tells
// whether its content is still what the window last read or wrote without holding a copy
// of it. Two different contents with the same digest would be a SHA-256 collision, which
// nobody has ever found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/common/sha256_blocks.h"

namespace sysdeck {

class ContentDigest {
public:
    using Value = std::array<std::uint8_t, 32>;

    ContentDigest() { reset(); }
    // Forgets every byte fed so far.
    void reset();
    void update(std::string_view bytes);
    // The digest of the bytes fed since the last reset; the digest itself is left as it
    // was, so that more bytes may follow.
    Value value() const;

private:
    sha256::State state_{};
    std::array<std::uint8_t, 64> block_{};
    std::size_t filled_ = 0;    // bytes waiting in block_
    std::uint64_t length_ = 0;  // bytes fed in all
};

}  // namespace sysdeck
