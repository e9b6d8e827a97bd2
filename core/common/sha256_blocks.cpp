// SHA-256's compression as FIPS 180-4 defines it, in plain C++ and with the x86 SHA
// extensions (the SHA256RNDS2, SHA256MSG1 and SHA256MSG2 instructions, which do two
// rounds and the message schedule's two halves).
#include "core/common/sha256_blocks.h"

#include <bit>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define SYSDECK_SHA_EXTENSIONS 1
#else
#define SYSDECK_SHA_EXTENSIONS 0
#endif

namespace sysdeck::sha256 {

namespace {

// The alignment is needed by _mm_load_si128 in compress_with_extensions, which faults on an
// address that is not a multiple of 16; it reads four constants at a time, from &kRound[4 *
// group].
alignas(16) constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Shifting the bytes into place gives the same word on any host and needs no alignment of `bytes`:
// 61 62 63 80 becomes 0x61626380.
std::uint32_t big_endian_word(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

void compress_one(State& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) w[i] = big_endian_word(block + 4 * i);
    // Each further word draws on four earlier ones: w[16] comes from w[0], w[1], w[9] and w[14],
    // so the words must be made in rising order.
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + kRound[i] + w[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        // The words move down one place from h to a, so that each is read before it is
        // overwritten; e takes the old d before d becomes c.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + s0 + majority;
    }
    // The block's result is added to the state it started from, modulo 2^32, and the sum is the
    // starting state for the next block.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#if SYSDECK_SHA_EXTENSIONS

// Leaf 1 tells of SSSE3 (byte shuffle and alignr) and SSE4.1 (blend), leaf 7 of SHA;
// compress_with_extensions uses all three. The first two bits are kept before the second query
// overwrites `c`. A leaf the processor lacks counts as no support.
bool processor_has_sha_extensions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
    const bool ssse3 = (c & bit_SSSE3) != 0;
    const bool sse41 = (c & bit_SSE4_1) != 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
    return ssse3 && sse41 && (b & bit_SHA) != 0;
}

// The instructions keep the state as the words A, B, E, F in one register and C, D, G, H
// in the other; each SHA256RNDS2 does two rounds with two words of message and round
// constants, and the schedule's next four words come from SHA256MSG1, an add of the words
// seven back, and SHA256MSG2.
__attribute__((target("sha,sse4.1,ssse3"))) void compress_with_extensions(State& state,
                                                                          const std::uint8_t* data,
                                                                          std::size_t blocks) {
    // Reverses the bytes within each 32-bit word, as the message is big-endian and the registers
    // are little-endian: result byte 0 comes from byte 3, byte 4 from byte 7.
    const __m128i byte_order = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i cdab = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i efgh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    // Register names list words from the highest lane to the lowest. The load puts A in the lowest
    // lane, so 0xB1 swaps neighbours to give C, D, A, B, and 0x1B reverses the other four to E, F,
    // G, H; the next two steps join the halves into ABEF and CDGH.
    cdab = _mm_shuffle_epi32(cdab, 0xB1);
    efgh = _mm_shuffle_epi32(efgh, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i w[4];
#pragma GCC unroll 16
        // Sixteen groups of four rounds. `w` is a ring of the last four message vectors: groups 0
        // to 3 load theirs from the block, and later groups find theirs already made by the group
        // before.
        for (int group = 0; group < 16; ++group) {
            __m128i& now = w[group % 4];
            if (group < 4)
                now = _mm_shuffle_epi8(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)),
                    byte_order);
            __m128i message = _mm_add_epi32(
                now, _mm_load_si128(reinterpret_cast<const __m128i*>(&kRound[4 * group])));
            // Two rounds turn the old ABEF into the new CDGH, so the result, the new ABEF, goes
            // into the other variable. The second call below swaps the roles back, and both names
            // are right again after four rounds.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // Finishes the vector for the next group, so it stops at 14. In group 3, w[0] holds
            // words 0 to 3 already put through MSG1; the alignr adds words 9 to 12, and MSG2 needs
            // words 14 and 15 from `now` to give words 16 to 19.
            if (group >= 3 && group <= 14) {
                __m128i& next = w[(group + 1) % 4];
                next = _mm_add_epi32(next, _mm_alignr_epi8(now, w[(group + 3) % 4], 4));
                next = _mm_sha256msg2_epu32(next, now);
            }
            // SHA256RNDS2 reads only the two low words of `message`, so the upper two are moved
            // down for rounds three and four.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
            // Starts the vector that will be finished two groups later, so 12 is the last group to
            // do it. It must follow the step above, whose alignr reads this same vector while it
            // still holds plain message words.
            if (group >= 1 && group <= 12) {
                __m128i& before = w[(group + 3) % 4];
                before = _mm_sha256msg1_epu32(before, now);
            }
        }
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
    }

    // Undoes the packing: the shuffles give F, E, B, A and D, C, H, G from the highest lane down,
    // and the blend and alignr then store A to D and E to H in array order.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

#endif

}  // namespace

void compress_blocks_portably(State& state, const std::uint8_t* data, std::size_t blocks) {
    for (; blocks > 0; --blocks, data += 64) compress_one(state, data);
}

bool uses_processor_instructions() {
#if SYSDECK_SHA_EXTENSIONS
    // The processor is asked once, on the first call; initialisation of a local static is
    // thread-safe, so concurrent first callers get the same answer.
    static const bool has = processor_has_sha_extensions();
    return has;
#else
    return false;
#endif
}

// Either path leaves the same state, and zero blocks leave it unchanged.
void compress_blocks(State& state, const std::uint8_t* data, std::size_t blocks) {
#if SYSDECK_SHA_EXTENSIONS
    if (uses_processor_instructions()) {
        compress_with_extensions(state, data, blocks);
        return;
    }
#endif
    compress_blocks_portably(state, data, blocks);
}

}  // namespace sysdeck::sha256
