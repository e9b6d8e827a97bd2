#include "core/system_map_loader.h"

#include <algorithm>
#include <bit>

namespace sysdeck {

namespace {

constexpr std::uint64_t kFreeSlot = UINT64_MAX;

std::size_t index_size(std::size_t capacity) {
    return std::bit_ceil(std::max<std::size_t>(8, capacity));
}

}  // namespace

SystemMap::Loader::Loader(std::size_t data_size) { map_.arena_.reserve(data_size); }

std::size_t SystemMap::Loader::bytes_for_entries(std::size_t count) {
    return count * sizeof(StoredRecord) + index_size(2 * count) * sizeof(std::uint64_t);
}

void SystemMap::Loader::expect_entries(std::size_t count) {
    map_.records_.reserve(count);
    map_.slots_.assign(index_size(2 * count), kFreeSlot);
}

std::size_t SystemMap::Loader::record_for(Span key) {
    std::vector<StoredRecord>& records = map_.records_;
    const std::size_t entry =
        map_.find_or_add(key, hash_name(map_.text(key), map_.hash_key_), records.size());
    if (entry == records.size()) records.emplace_back().key = key;
    return entry;
}

void SystemMap::Loader::index_added() {
    std::vector<StoredRecord>& records = map_.records_;
    map_.slots_.assign(index_size(2 * records.size()), kFreeSlot);
    // Each key's slot is asked for sixteen keys before it is taken: the index is larger
    // than the processor's caches, and without this reading takes 1.17 times as long at
    // 100,000 systems and 1.38 times at 1,000,000 (bench/settings, the two builds in
    // turns).
    constexpr std::size_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    const std::size_t added = records.size();
    const auto ask_for = [&](std::size_t entry) {
        hashes[entry % kAhead] = hash_name(map_.text(records[entry].key), map_.hash_key_);
        __builtin_prefetch(map_.slots_.data() +
                           (hashes[entry % kAhead] & (map_.slots_.size() - 1)));
    };
    for (std::size_t entry = 0; entry < std::min(kAhead, added); ++entry) ask_for(entry);
    // The records move down over those of keys given again, which take the later record
    // in their first place.
    std::size_t kept = 0;
    for (std::size_t entry = 0; entry < added; ++entry) {
        const std::uint64_t hash = hashes[entry % kAhead];
        if (entry + kAhead < added) ask_for(entry + kAhead);
        const std::size_t at = map_.find_or_add(records[entry].key, hash, kept);
        const Span first_key = records[at].key;
        records[at] = records[entry];
        if (at != kept) records[at].key = first_key;
        if (at == kept) ++kept;
    }
    records.resize(kept);
}

SystemMap SystemMap::Loader::finish() && {
    map_.finish_loading();
    return std::move(map_);
}

}  // namespace sysdeck
