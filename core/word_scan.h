// Looking at eight bytes at once with a handful of integer operations, for the scans of
// quoted texts both ways (settings_quoting.cpp, settings_unquoting.cpp).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sysdeck::word_scan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

inline std::uint64_t load_word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Non-zero when any byte of `word` is below `limit` (at most 0x80); the lowest byte that
// is has its high bit set in the result (bytes above it may too).
inline std::uint64_t any_below(std::uint64_t word, unsigned char limit) {
    return (word - kOnes * limit) & ~word & kHighs;
}
inline std::uint64_t any_equal(std::uint64_t word, unsigned char byte) {
    return any_below(word ^ (kOnes * byte), 1);
}

// Where the first of the bytes `a`, `b` and `c` is in data[from, to), or `to`.
inline std::size_t find_first_of(const char* data, std::size_t from, std::size_t to, char a, char b,
                                 char c) {
    const auto ua = static_cast<unsigned char>(a);
    const auto ub = static_cast<unsigned char>(b);
    const auto uc = static_cast<unsigned char>(c);
    std::size_t i = from;
    for (; i + 8 <= to; i += 8) {
        const std::uint64_t word = load_word(data + i);
        const std::uint64_t hits = any_equal(word, ua) | any_equal(word, ub) | any_equal(word, uc);
        // The lowest byte in memory is the lowest in the word on a little-endian machine.
        if (hits != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
            break;
        }
    }
    for (; i < to; ++i) {
        if (data[i] == a || data[i] == b || data[i] == c) return i;
    }
    return to;
}

}  // namespace sysdeck::word_scan
