#include "core/system_map.h"

#include <bit>
#include <functional>

namespace sysdeck {

namespace {

std::size_t hash_name(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

std::size_t SystemMap::find_slot(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash_name(name) & mask;
    while (slots_[slot] != kEmptySlot && entries_[slots_[slot]].name != name) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void SystemMap::rebuild_index(std::size_t capacity) {
    slots_.assign(std::bit_ceil(capacity < 8 ? std::size_t{8} : capacity), kEmptySlot);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        slots_[find_slot(entries_[i].name)] = static_cast<std::uint32_t>(i);
    }
}

void SystemMap::reserve(std::size_t n) {
    entries_.reserve(n);
    if (n * 2 > slots_.size()) rebuild_index(n * 2);
}

const SystemRecord* SystemMap::lookup(std::string_view name) const {
    if (entries_.empty()) return nullptr;
    const std::uint32_t index = slots_[find_slot(name)];
    return index == kEmptySlot ? nullptr : &entries_[index].record;
}

bool SystemMap::contains(std::string_view name) const { return lookup(name) != nullptr; }

void SystemMap::store(std::string name, SystemRecord record) {
    if ((entries_.size() + 1) * 2 > slots_.size()) rebuild_index((entries_.size() + 1) * 2);
    const std::size_t slot = find_slot(name);
    if (slots_[slot] != kEmptySlot) {
        entries_[slots_[slot]].record = std::move(record);
        return;
    }
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(Entry{std::move(name), std::move(record)});
}

void SystemMap::remove(std::string_view name) {
    if (entries_.empty()) return;
    const std::uint32_t index = slots_[find_slot(name)];
    if (index == kEmptySlot) return;
    entries_.erase(entries_.begin() + index);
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
