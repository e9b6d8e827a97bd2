// SHA-256 as FIPS 180-4 defines it: the message in 64-byte blocks (compressed by
// sha256_blocks.cpp), padded with one 1 bit, zeros and its length in bits.
#include "core/common/content_digest.h"

#include <algorithm>
#include <cstring>

namespace sysdeck {

void ContentDigest::reset() {
    state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    filled_ = 0;
    length_ = 0;
}

void ContentDigest::update(std::string_view bytes) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    length_ += left;
    if (filled_ > 0) {
        const std::size_t taken = std::min(left, block_.size() - filled_);
        std::memcpy(block_.data() + filled_, in, taken);
        filled_ += taken;
        in += taken;
        left -= taken;
        if (filled_ < block_.size()) return;
        sha256::compress_blocks(state_, block_.data(), 1);
        filled_ = 0;
    }
    const std::size_t blocks = left / block_.size();
    sha256::compress_blocks(state_, in, blocks);
    in += blocks * block_.size();
    left -= blocks * block_.size();
    std::memcpy(block_.data(), in, left);
    filled_ = left;
}

ContentDigest::Value ContentDigest::value() const {
    ContentDigest last = *this;
    const std::uint64_t bits = length_ * 8;
    std::array<std::uint8_t, 72> padding{};
    padding[0] = 0x80;
    // The padding ends the message 8 bytes short of a block's end; the length fills them.
    const std::size_t zeros = (filled_ < 56 ? 56 - filled_ : 120 - filled_);
    last.update(std::string_view(reinterpret_cast<const char*>(padding.data()), zeros));
    std::array<std::uint8_t, 8> length{};
    for (int i = 0; i < 8; ++i) length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    last.update(std::string_view(reinterpret_cast<const char*>(length.data()), length.size()));
    Value value{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j)
            value[4 * i + j] = static_cast<std::uint8_t>(last.state_[i] >> (24 - 8 * j));
    return value;
}

}  // namespace sysdeck
