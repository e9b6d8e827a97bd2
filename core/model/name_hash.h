// The hash of a name for the map's index: SipHash-1-3, a hash keyed with 128 secret bits.
// Names are chosen by whoever writes the settings file; with a key drawn at random in each
// process, no file can be made whose names pile up in one part of the index.
#pragma once

#include <cstdint>
#include <string_view>

namespace sysdeck {

struct NameHashKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

std::uint64_t hash_name(std::string_view name, const NameHashKey& key);

// The key that this process hashes names with: drawn at random from the system when first
// asked for. Tests may set it (through SystemMapTestAccess) to make names collide.
NameHashKey& process_name_hash_key();

}  // namespace sysdeck
