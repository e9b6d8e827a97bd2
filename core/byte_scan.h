// Word-at-a-time tests on bytes, for the settings format's hot loops: eight bytes are
// tested with a handful of integer operations instead of one comparison each.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace sysdeck::byte_scan {

// The exactness of the lowest flag below rests on borrows running toward higher bytes.
static_assert(std::endian::native == std::endian::little,
              "byte_scan assumes a little-endian machine");

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

inline std::uint64_t load_word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of each byte of `word` that is zero is set. A byte above a zero byte may
// be flagged too, so only the lowest flag is exact; that is the one the callers use.
inline std::uint64_t zero_bytes(std::uint64_t word) { return (word - kOnes) & ~word & kHighs; }

// Flags the bytes of `word` that equal `byte`.
inline std::uint64_t bytes_equal(std::uint64_t word, unsigned char byte) {
    return zero_bytes(word ^ (kOnes * byte));
}

// Flags bytes below `limit` (limit <= 0x80), exactly for every byte below 0x80 and for
// every byte at or above 0x80 (those are never flagged).
inline std::uint64_t bytes_below(std::uint64_t word, unsigned char limit) {
    return (word - kOnes * limit) & ~word & kHighs;
}

// The index in the word (little-endian order) of its lowest flagged byte.
inline unsigned first_flagged(std::uint64_t flags) {
    return static_cast<unsigned>(std::countr_zero(flags)) / 8;
}

}  // namespace sysdeck::byte_scan
