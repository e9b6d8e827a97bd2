#include "core/model/name_hash.h"

#include <bit>
#include <cstring>
#include <random>

namespace sysdeck {

std::uint64_t hash_name(std::string_view name, const NameHashKey& key) {
    std::uint64_t v0 = key.k0 ^ 0x736f6d6570736575ULL, v1 = key.k1 ^ 0x646f72616e646f6dULL,
                  v2 = key.k0 ^ 0x6c7967656e657261ULL, v3 = key.k1 ^ 0x7465646279746573ULL;
    const auto round = [&] {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    };
    // One round for each eight bytes (the "1" of SipHash-1-3), the last word holding the
    // bytes left over and the length's low byte on top.
    const auto absorb = [&](std::uint64_t word) { v3 ^= word, round(), v0 ^= word; };
    std::size_t i = 0;
    for (std::uint64_t word; i + 8 <= name.size(); i += 8) {
        std::memcpy(&word, name.data() + i, 8);
        absorb(word);
    }
    std::uint64_t last = 0;
    if (i < name.size()) std::memcpy(&last, name.data() + i, name.size() - i);
    absorb(last | static_cast<std::uint64_t>(name.size()) << 56);
    // Three finishing rounds: the "3".
    v2 ^= 0xff;
    round(), round(), round();
    return v0 ^ v1 ^ v2 ^ v3;
}

NameHashKey& process_name_hash_key() {
    static NameHashKey key = [] {
        std::random_device source;
        const auto word = [&source] { return std::uint64_t{source()} << 32 | source(); };
        return NameHashKey{word(), word()};
    }();
    return key;
}

}  // namespace sysdeck
