/*
 * Turns a name into a 64-bit SipHash-1-3 value and holds the random key drawn once per process.
 * Hashes are comparable only under the same key, so a table must keep the key it was filled with.
 */
#include "core/name_hash.h"

#include <bit>
#include <cstring>
#include <random>

namespace sysdeck {

namespace {

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    // One compression round per eight bytes: the "1" of SipHash-1-3.
    void absorb(std::uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    }
};

}  // namespace

std::uint64_t hash_name(std::string_view name, const NameHashKey& key) {
    SipState s{key.k0 ^ 0x736f6d6570736575ULL, key.k1 ^ 0x646f72616e646f6dULL,
               key.k0 ^ 0x6c7967656e657261ULL, key.k1 ^ 0x7465646279746573ULL};
    const std::size_t size = name.size();
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // memcpy because the name's bytes may lie at any alignment.
        std::memcpy(&word, name.data() + i, 8);
        s.absorb(word);
    }
    // The last word: the bytes left over (in memory order), and the length's low byte on top.
    std::uint64_t last = 0;
    // At most seven bytes are left, so the top byte is free for the length: 11 bytes give one full
    // word, then three bytes with 11 on top. An empty name absorbs a single zero word.
    if (i < size) std::memcpy(&last, name.data() + i, size - i);
    s.absorb(last | static_cast<std::uint64_t>(size) << 56);
    // Three finishing rounds: the "3".
    s.v2 ^= 0xff;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

NameHashKey& process_name_hash_key() {
    // Drawn on the first call; concurrent first calls wait for that one draw.
    static NameHashKey key = [] {
        std::random_device source;
        const auto word = [&source] {
            // The source gives 32 bits a call, hence two draws per word.
            return static_cast<std::uint64_t>(source()) << 32 |
                   static_cast<std::uint64_t>(source());
        };
        return NameHashKey{word(), word()};
    }();
    return key;
}

}  // namespace sysdeck
