// Looking at sixteen bytes at once where the processor compares them in one step (SSE2,
// which every x86-64 processor has), for the scans of quoted texts both ways
// (settings_quoting.cpp, settings_unquoting.cpp); elsewhere they go byte by byte.
#pragma once

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sysdeck::word_scan {

#if defined(__SSE2__)
inline __m128i load_block(const char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
// The bytes of `block` equal to `byte` all ones, the others zero.
inline __m128i equal(__m128i block, char byte) {
    return _mm_cmpeq_epi8(block, _mm_set1_epi8(byte));
}
#endif

// Where the first of the bytes `a`, `b` and `c` is in data[from, to), or `to`.
inline std::size_t find_first_of(const char* data, std::size_t from, std::size_t to, char a, char b,
                                 char c) {
    std::size_t i = from;
#if defined(__SSE2__)
    // Byte by byte, the reading of 100,000 systems takes 1.4 times as long (bench/settings,
    // the two builds in turns) and 363 million instructions instead of 211 million.
    for (; i + 16 <= to; i += 16) {
        const __m128i block = load_block(data + i);
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(equal(block, a), equal(block, b)), equal(block, c));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask != 0) return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    for (; i < to; ++i) {
        if (data[i] == a || data[i] == b || data[i] == c) return i;
    }
    return to;
}

}  // namespace sysdeck::word_scan
