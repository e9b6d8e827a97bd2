#include "core/model/system_map.h"

#include <new>

#include "core/common/huge_pages.h"

namespace sysdeck {

namespace {

std::uint64_t hash_tag(std::uint64_t hash) { return hash >> 32 << 32; }
std::size_t entry_of(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }

// The bytes a record's texts hold in the arena: the name shares the key's when equal.
std::size_t own_bytes(const SystemMap::StoredRecord& r) {
    return r.key.size + (r.name == r.key ? 0 : r.name.size) + r.command.size + r.options.size +
           r.folder.size + r.extensions.size;
}

}  // namespace

SystemMap::Entry SystemMap::entry_at(std::size_t entry) const {
    const StoredRecord& r = records_[entry];
    return Entry{text(r.key), RecordView(text(r.name), text(r.command), text(r.options),
                                         r.options_after_file, text(r.folder), text(r.extensions))};
}

std::size_t SystemMap::find_slot(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        ++probes_;
        const std::uint64_t held = slots_[slot];
        if (held == kFreeSlot) return slot;
        if (hash_tag(held) == hash_tag(hash) && text(records_[entry_of(held)].key) == name)
            return slot;
    }
}

std::size_t SystemMap::find_or_add(Span key, std::uint64_t hash, std::size_t added) {
    const std::size_t slot = find_slot(text(key), hash);
    if (slots_[slot] != kFreeSlot) return entry_of(slots_[slot]);
    slots_[slot] = hash_tag(hash) | added;
    return added;
}

std::size_t SystemMap::entry_named(std::string_view name) const {
    if (records_.empty()) return 0;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name, hash_key_))];
    return slot == kFreeSlot ? records_.size() : entry_of(slot);
}

std::optional<RecordView> SystemMap::lookup(std::string_view name) const {
    const std::size_t entry = entry_named(name);
    if (entry == count()) return std::nullopt;
    return entry_at(entry).record;
}

void SystemMap::index_records(std::size_t entries) {
    const std::size_t size = index_size(entries);
    if (slots_.capacity() < size) {
        // Made before the old index goes, so that a failure leaves the map as it was.
        std::vector<std::uint64_t> larger;
        larger.reserve(size);
        advise_huge_pages(larger);
        slots_.swap(larger);
    }
    slots_.assign(size, kFreeSlot);
    // Each key's slot is asked for sixteen keys before it is taken: the index is larger
    // than the processor's caches, and without this reading takes 1.17 times as long at
    // 100,000 systems and 1.38 times at 1,000,000 (bench/settings, the two builds in
    // turns).
    constexpr std::size_t kAhead = 16;
    std::uint64_t hashes[kAhead];
    const std::size_t added = records_.size();
    const auto ask_for = [&](std::size_t entry) {
        hashes[entry % kAhead] = hash_name(text(records_[entry].key), hash_key_);
        __builtin_prefetch(slots_.data() + (hashes[entry % kAhead] & (slots_.size() - 1)));
    };
    for (std::size_t entry = 0; entry < std::min(kAhead, added); ++entry) ask_for(entry);
    std::size_t kept = 0;
    for (std::size_t entry = 0; entry < added; ++entry) {
        const std::uint64_t hash = hashes[entry % kAhead];
        if (entry + kAhead < added) ask_for(entry + kAhead);
        const std::size_t at = find_or_add(records_[entry].key, hash, kept);
        // (The record of a key given again is no longer looked at: it can take the first key.)
        if (at != kept) records_[entry].key = records_[at].key;
        records_[at] = records_[entry];
        if (at == kept) ++kept;
    }
    records_.resize(kept);
}

bool SystemMap::store(std::string_view name, const SystemRecord& record) noexcept {
    // Spans are 32-bit; the texts of a launcher's systems are nowhere near 4 GiB.
    const std::size_t texts = name.size() + record.name.size() + record.command.size() +
                              record.options.size() + record.folder.size() +
                              record.extensions.size();
    if (arena_.size() + texts > UINT32_MAX) return false;
    // All the memory the change takes is had first, so that a failure leaves the map as
    // it was. `name` may be a view of the arena, which this moves: it is copied first.
    std::string key;
    try {
        key = name;
        static_cast<void>(arena_.room(texts));
        if (records_.size() == records_.capacity())
            records_.reserve(std::max<std::size_t>(8, 2 * records_.capacity()));
        if (index_size(records_.size() + 1) > slots_.size()) index_records(records_.size() + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const std::uint64_t hash = hash_name(key, hash_key_);
    const std::size_t slot = find_slot(key, hash);
    if (slots_[slot] == kFreeSlot) {
        slots_[slot] = hash_tag(hash) | records_.size();
        records_.emplace_back();
    }
    // Every text is written anew, the key too; an existing entry keeps its place.
    StoredRecord& stored = records_[entry_of(slots_[slot])];
    live_bytes_ -= own_bytes(stored);
    last_text_ = Span{};
    stored = StoredRecord{append_text(key),
                          append_text(record.name),
                          append_text(record.command),
                          append_text(record.options),
                          append_text(record.folder),
                          append_text(record.extensions),
                          record.options_after_file};
    live_bytes_ += own_bytes(stored);
    compact();
    return true;
}

void SystemMap::remove(std::string_view name) {
    const std::size_t entry = entry_named(name);
    if (entry == count()) return;
    live_bytes_ -= own_bytes(records_[entry]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(entry));
    // Removing is a user action on one system at a time; rebuilding keeps the probe
    // sequences intact without tombstones.
    index_records(records_.size());
    compact();
}

std::vector<std::string_view> SystemMap::names() const {
    std::vector<std::string_view> result;
    for (const StoredRecord& record : records_) result.push_back(text(record.key));
    return result;
}

bool operator==(const SystemMap& a, const SystemMap& b) {
    if (a.count() != b.count()) return false;
    for (std::size_t i = 0; i < a.count(); ++i)
        if (a.entry_at(i) != b.entry_at(i)) return false;
    return true;
}

void SystemMap::finish_loading() {
    live_bytes_ = 0;
    for (const StoredRecord& record : records_) live_bytes_ += own_bytes(record);
    arena_.shrink_to_fit();
    compact();
}

void SystemMap::compact() {
    // The texts that records use go to a new arena in the order of the records, and the
    // old one goes, once more than half the arena is unused: copying the texts touches
    // fresh memory, which costs more than the few bytes it would give back earlier.
    // They go through store's sharing, a text equal to the one before it taking its bytes.
    // (Texts that back-references share are copied for each record, and then the records
    // may use more bytes than the arena holds: such an arena is kept.)
    if (arena_.size() <= 2 * live_bytes_) return;
    TextArena old;
    try {
        old.reserve(live_bytes_);
    } catch (const std::bad_alloc&) {
        return;  // deliberately: compacting only gives memory back, and can wait
    }
    std::swap(old, arena_);
    for (StoredRecord& r : records_) {
        last_text_ = Span{};
        for (Span* span : {&r.key, &r.name, &r.command, &r.options, &r.folder, &r.extensions})
            *span = append_text(old.view(span->offset, span->size));
    }
}

}  // namespace sysdeck
