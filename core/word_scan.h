// Looking at sixteen or eight bytes at once with a handful of operations, for the scans of
// quoted texts both ways (settings_quoting.cpp, settings_unquoting.cpp).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor compares them in one step: the reading
    // of 100,000 systems then takes 225 million instructions instead of 263 million
    // (valgrind --tool=callgrind, read_settings alone, per read).
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    for (; i + 16 <= to; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, va), _mm_cmpeq_epi8(block, vb)),
            _mm_cmpeq_epi8(block, vc));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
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
