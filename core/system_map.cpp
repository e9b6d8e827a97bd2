#include "core/system_map.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>

namespace sysdeck {

namespace {

constexpr std::uint64_t kFreeSlot = UINT64_MAX;

std::uint64_t hash_tag(std::uint64_t hash) { return hash >> 32 << 32; }
std::size_t entry_of(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
std::size_t index_size(std::size_t capacity) {
    return std::bit_ceil(std::max<std::size_t>(8, capacity));
}

// Calls `visit` for each text of `record` that has bytes of its own, in the order they
// stand in a file we wrote: the key, the name unless it shares the key's bytes, the rest.
template <typename Visit>
void for_each_own_text(SystemMap::StoredRecord& record, Visit visit) {
    const bool name_is_key = record.name == record.key;
    visit(record.key);
    if (name_is_key)
        record.name = record.key;
    else
        visit(record.name);
    for (SystemMap::Span* span :
         {&record.command, &record.options, &record.folder, &record.extensions})
        visit(*span);
}

std::size_t own_bytes(SystemMap::StoredRecord record) {
    std::size_t bytes = 0;
    for_each_own_text(record, [&bytes](const SystemMap::Span& span) { bytes += span.size; });
    return bytes;
}

}  // namespace

void SystemMapTestAccess::set_hash_key(const NameHashKey& key) { process_name_hash_key() = key; }

SystemMap::SystemMap() : hash_key_(process_name_hash_key()) {}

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

void SystemMap::rebuild_index(std::size_t capacity) {
    slots_.assign(index_size(capacity), kFreeSlot);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Names are unique, so each goes to the first free slot of its probe sequence.
        const std::uint64_t hash = hash_name(text(records_[i].key), hash_key_);
        std::size_t slot = hash & (slots_.size() - 1);
        while (slots_[slot] != kFreeSlot) slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = hash_tag(hash) | i;
    }
}

std::optional<RecordView> SystemMap::lookup(std::string_view name) const {
    if (records_.empty()) return std::nullopt;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name, hash_key_))];
    if (slot == kFreeSlot) return std::nullopt;
    return entry_at(entry_of(slot)).record;
}

SystemMap::Span SystemMap::append_text(std::string_view bytes) {
    arena_.append(bytes);
    return keep_text(bytes.size());
}

void SystemMap::set_texts(StoredRecord& stored, const SystemRecord& record) {
    // The name shares the key's bytes when they are equal, as in every record Save makes.
    last_text_ = stored.key;
    stored.name = append_text(record.name);
    stored.command = append_text(record.command);
    stored.options = append_text(record.options);
    stored.options_after_file = record.options_after_file;
    stored.folder = append_text(record.folder);
    stored.extensions = append_text(record.extensions);
    live_bytes_ += own_bytes(stored) - stored.key.size;
}

bool SystemMap::store(std::string_view name, const SystemRecord& record) noexcept {
    // Spans are 32-bit; the texts of a launcher's systems are nowhere near 4 GiB.
    const std::size_t texts = name.size() + record.name.size() + record.command.size() +
                              record.options.size() + record.folder.size() +
                              record.extensions.size();
    if (arena_.size() + texts > UINT32_MAX) return false;
    // All the memory the change takes is had first, so that a failure leaves the map as
    // it was; `name` may be a view of the arena, which this moves.
    const std::less_equal<const char*> at_or_before;
    const bool own = arena_.size() != 0 && at_or_before(arena_.data(), name.data()) &&
                     at_or_before(name.data(), arena_.data() + arena_.size());
    const std::size_t own_at = own ? static_cast<std::size_t>(name.data() - arena_.data()) : 0;
    try {
        static_cast<void>(arena_.room(texts));
        if (records_.size() == records_.capacity())
            records_.reserve(std::max<std::size_t>(8, 2 * records_.capacity()));
        // At most half the slots are taken, which keeps the probe sequences short.
        if ((records_.size() + 1) * 2 > slots_.size()) rebuild_index((records_.size() + 1) * 2);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (own) name = arena_.view(own_at, name.size());

    const std::uint64_t hash = hash_name(name, hash_key_);
    const std::size_t slot = find_slot(name, hash);
    if (slots_[slot] != kFreeSlot) {
        StoredRecord& stored = records_[entry_of(slots_[slot])];
        live_bytes_ -= own_bytes(stored) - stored.key.size;
        set_texts(stored, record);
    } else {
        slots_[slot] = hash_tag(hash) | records_.size();
        StoredRecord stored;
        last_text_ = Span{};
        stored.key = append_text(name);
        live_bytes_ += stored.key.size;
        set_texts(stored, record);
        records_.push_back(stored);
    }
    compact();
    return true;
}

void SystemMap::remove(std::string_view name) {
    if (records_.empty()) return;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name, hash_key_))];
    if (slot == kFreeSlot) return;
    live_bytes_ -= own_bytes(records_[entry_of(slot)]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(entry_of(slot)));
    // Removing is a user action on one system at a time; rebuilding keeps the probe
    // sequences intact without tombstones.
    rebuild_index(slots_.size());
    compact();
}

std::vector<std::string_view> SystemMap::names() const {
    std::vector<std::string_view> result;
    for (const StoredRecord& record : records_) result.push_back(text(record.key));
    return result;
}

bool operator==(const SystemMap& a, const SystemMap& b) {
    if (a.count() != b.count()) return false;
    for (std::size_t i = 0; i < a.count(); ++i) {
        const SystemMap::Entry x = a.entry_at(i);
        const SystemMap::Entry y = b.entry_at(i);
        if (x.name != y.name || !(x.record == y.record)) return false;
    }
    return true;
}

std::size_t SystemMap::find_or_add(Span key, std::uint64_t hash, std::size_t added) {
    const std::size_t slot = find_slot(text(key), hash);
    if (slots_[slot] != kFreeSlot) return entry_of(slots_[slot]);
    slots_[slot] = hash_tag(hash) | added;
    return added;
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
    // (Texts that back-references share are copied for each record, and then the records
    // may use more bytes than the arena holds: such an arena is kept.)
    const std::size_t saved = arena_.size() > live_bytes_ ? arena_.size() - live_bytes_ : 0;
    if (saved <= live_bytes_) return;
    TextArena fresh;
    try {
        fresh.reserve(live_bytes_);
    } catch (const std::bad_alloc&) {
        return;  // deliberately: compacting only gives memory back, and can wait
    }
    for (StoredRecord& record : records_) {
        for_each_own_text(record, [&](Span& span) {
            const std::string_view bytes = text(span);
            span.offset = static_cast<std::uint32_t>(fresh.size());
            fresh.append(bytes);
        });
    }
    arena_ = std::move(fresh);
    last_text_ = Span{};
}

}  // namespace sysdeck
