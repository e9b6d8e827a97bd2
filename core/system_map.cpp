#include "core/system_map.h"

#include <bit>
#include <cstring>

#include "core/memory_advice.h"

namespace sysdeck {

namespace {

// A quick hash of a name, eight bytes at a time with a multiply-and-fold mix: names are
// short, and std::hash's per-byte work showed as a large part of reading a big file.
std::uint64_t fold(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

std::size_t hash_name(std::string_view name) {
    constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ULL;
    constexpr std::uint64_t kMix = 0xD6E8FEB86659FD93ULL;
    std::uint64_t hash = kSeed ^ name.size();
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + i, 8);
        hash = fold(hash ^ word, kMix);
    }
    if (i < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, name.size() - i);
        hash = fold(hash ^ word, kMix);
    }
    return static_cast<std::size_t>(fold(hash, kSeed));
}

std::uint64_t hash_tag(std::size_t hash) { return static_cast<std::uint64_t>(hash) >> 32 << 32; }

std::uint64_t make_slot(std::size_t hash, std::size_t index) {
    return hash_tag(hash) | static_cast<std::uint32_t>(index);
}

std::size_t slot_index(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }

}  // namespace

std::size_t SystemMap::find_slot(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash_tag(hash);
    std::size_t slot = hash & mask;
    while (slots_[slot] != kEmptySlot) {
        const std::uint64_t held = slots_[slot];
        if ((held & ~std::uint64_t{UINT32_MAX}) == tag && entries_[slot_index(held)].name == name)
            break;
        slot = (slot + 1) & mask;
    }
    return slot;
}

void SystemMap::rebuild_index(std::size_t capacity) {
    const std::size_t size = std::bit_ceil(capacity < 8 ? std::size_t{8} : capacity);
    std::vector<std::uint64_t> slots;
    slots.reserve(size);
    advise_large_buffer(slots.data(), size * sizeof(std::uint64_t));
    slots.assign(size, kEmptySlot);
    slots_ = std::move(slots);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Names are unique, so each goes to the first free slot of its probe sequence.
        const std::size_t hash = hash_name(entries_[i].name);
        std::size_t slot = hash & mask;
        while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
        slots_[slot] = make_slot(hash, i);
    }
}

void SystemMap::reserve(std::size_t n) {
    if (n > entries_.capacity()) {
        entries_.reserve(n);
        advise_large_buffer(entries_.data(), entries_.capacity() * sizeof(Entry));
    }
    if (n * 2 > slots_.size()) rebuild_index(n * 2);
}

void SystemMap::prefetch(std::string_view name) const {
    // An index of up to 2 MB stays in the cache anyway.
    constexpr std::size_t kLargeIndex = std::size_t{1} << 18;
    if (slots_.size() < kLargeIndex) return;
    __builtin_prefetch(&slots_[hash_name(name) & (slots_.size() - 1)]);
}

const SystemRecord* SystemMap::lookup(std::string_view name) const {
    if (entries_.empty()) return nullptr;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name))];
    return slot == kEmptySlot ? nullptr : &entries_[slot_index(slot)].record;
}

bool SystemMap::contains(std::string_view name) const { return lookup(name) != nullptr; }

void SystemMap::store(std::string name, SystemRecord record) {
    if ((entries_.size() + 1) * 2 > slots_.size()) rebuild_index((entries_.size() + 1) * 2);
    const std::size_t hash = hash_name(name);
    const std::size_t slot = find_slot(name, hash);
    if (slots_[slot] != kEmptySlot) {
        entries_[slot_index(slots_[slot])].record = std::move(record);
        return;
    }
    slots_[slot] = make_slot(hash, entries_.size());
    entries_.push_back(Entry{std::move(name), std::move(record)});
}

SystemRecord& SystemMap::store_empty(std::string name) {
    if ((entries_.size() + 1) * 2 > slots_.size()) rebuild_index((entries_.size() + 1) * 2);
    const std::size_t hash = hash_name(name);
    const std::size_t slot = find_slot(name, hash);
    if (slots_[slot] != kEmptySlot) {
        SystemRecord& record = entries_[slot_index(slots_[slot])].record;
        record = SystemRecord{};
        return record;
    }
    slots_[slot] = make_slot(hash, entries_.size());
    // Made in place: an entry is some 200 bytes, and a temporary one would be moved.
    Entry& entry = entries_.emplace_back();
    entry.name = std::move(name);
    return entry.record;
}

void SystemMap::remove(std::string_view name) {
    if (entries_.empty()) return;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name))];
    if (slot == kEmptySlot) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(slot_index(slot)));
    // Removing is a user action on one system at a time; rebuilding keeps the probe
    // sequences intact without tombstones.
    rebuild_index(slots_.size());
}

std::vector<std::string_view> SystemMap::names() const {
    std::vector<std::string_view> result;
    result.reserve(entries_.size());
    for (const Entry& entry : entries_) result.push_back(entry.name);
    return result;
}

}  // namespace sysdeck
