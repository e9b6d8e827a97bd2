#include "core/system_map.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace sysdeck {

namespace {

std::uint64_t hash_tag(std::uint64_t hash) { return hash >> 32 << 32; }

std::uint64_t make_slot(std::uint64_t hash, std::size_t index) {
    return hash_tag(hash) | static_cast<std::uint32_t>(index);
}

std::size_t slot_index(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }

std::size_t index_size(std::size_t capacity) {
    return std::bit_ceil(capacity < 8 ? std::size_t{8} : capacity);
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
    visit(record.command);
    visit(record.options);
    visit(record.folder);
    visit(record.extensions);
}

std::size_t own_bytes(SystemMap::StoredRecord record) {
    std::size_t bytes = 0;
    for_each_own_text(record, [&bytes](const SystemMap::Span& span) { bytes += span.size; });
    return bytes;
}

}  // namespace

void SystemMapTestAccess::set_hash_key(const NameHashKey& key) { process_name_hash_key() = key; }

SystemMap::SystemMap() : hash_key_(process_name_hash_key()) {}

SystemMap::SystemMap(ByteBuffer arena, std::size_t count)
    : hash_key_(process_name_hash_key()), arena_(std::move(arena)) {
    records_.reserve(count);
    rebuild_index(2 * count);
}

std::size_t SystemMap::bytes_for_entries(std::size_t count) {
    return count * sizeof(StoredRecord) + index_size(2 * count) * sizeof(std::uint64_t);
}

RecordView SystemMap::view_of(const StoredRecord& record) const {
    return RecordView(text(record.name), text(record.command), text(record.options),
                      record.options_after_file, text(record.folder), text(record.extensions));
}

SystemMap::Entry SystemMap::entry_at(std::size_t index) const {
    const StoredRecord& record = records_[index];
    return Entry{text(record.key), view_of(record)};
}

std::size_t SystemMap::find_slot(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash_tag(hash);
    std::size_t slot = hash & mask;
    while (true) {
        ++probes_;
        const std::uint64_t held = slots_[slot];
        if (held == kEmptySlot) return slot;
        if (hash_tag(held) == tag && text(records_[slot_index(held)].key) == name) return slot;
        slot = (slot + 1) & mask;
    }
}

void SystemMap::rebuild_index(std::size_t capacity) {
    slots_.assign(index_size(capacity), kEmptySlot);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        // Names are unique, so each goes to the first free slot of its probe sequence.
        const std::uint64_t hash = hash_name(text(records_[i].key), hash_key_);
        std::size_t slot = hash & mask;
        while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
        slots_[slot] = make_slot(hash, i);
    }
}

void SystemMap::make_room_for_one_more() {
    // At most half the slots are taken, which keeps the probe sequences short.
    if ((records_.size() + 1) * 2 > slots_.size()) rebuild_index((records_.size() + 1) * 2);
}

void SystemMap::prefetch(std::string_view name) const {
    // An index of up to 2 MB stays in the cache anyway.
    constexpr std::size_t kLargeIndex = std::size_t{1} << 18;
    if (slots_.size() < kLargeIndex) return;
    __builtin_prefetch(&slots_[hash_name(name, hash_key_) & (slots_.size() - 1)]);
}

std::optional<RecordView> SystemMap::lookup(std::string_view name) const {
    if (records_.empty()) return std::nullopt;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name, hash_key_))];
    if (slot == kEmptySlot) return std::nullopt;
    return view_of(records_[slot_index(slot)]);
}

bool SystemMap::contains(std::string_view name) const { return lookup(name).has_value(); }

SystemMap::Span SystemMap::append_text(std::string_view bytes) {
    if (bytes.empty()) return Span{};
    // Spans are 32-bit; the texts of a launcher's systems are nowhere near 4 GiB.
    if (arena_.size() + bytes.size() > UINT32_MAX)
        throw std::length_error("the texts of the systems pass 4 GiB");
    const Span span{static_cast<std::uint32_t>(arena_.size()),
                    static_cast<std::uint32_t>(bytes.size())};
    arena_.append(bytes);
    return span;
}

void SystemMap::set_texts(StoredRecord& stored, const SystemRecord& record) {
    // The name shares the key's bytes when they are equal, as they are in every record Save makes.
    const bool name_is_key = record.name == text(stored.key);
    stored.name = name_is_key ? stored.key : append_text(record.name);
    stored.command = append_text(record.command);
    stored.options = append_text(record.options);
    stored.options_after_file = record.options_after_file;
    stored.folder = append_text(record.folder);
    stored.extensions = append_text(record.extensions);
    live_bytes_ += own_bytes(stored) - stored.key.size;
}

void SystemMap::store(std::string_view name, const SystemRecord& record) {
    make_room_for_one_more();
    const std::uint64_t hash = hash_name(name, hash_key_);
    const std::size_t slot = find_slot(name, hash);
    if (slots_[slot] != kEmptySlot) {
        StoredRecord& stored = records_[slot_index(slots_[slot])];
        live_bytes_ -= own_bytes(stored) - stored.key.size;
        set_texts(stored, record);
    } else {
        slots_[slot] = make_slot(hash, records_.size());
        StoredRecord stored;
        stored.key = append_text(name);  // `name` may be a view of the arena, which this moves
        live_bytes_ += stored.key.size;
        set_texts(stored, record);
        records_.push_back(stored);
    }
    compact_when_mostly_unused();
}

void SystemMap::remove(std::string_view name) {
    if (records_.empty()) return;
    const std::uint64_t slot = slots_[find_slot(name, hash_name(name, hash_key_))];
    if (slot == kEmptySlot) return;
    const std::size_t index = slot_index(slot);
    live_bytes_ -= own_bytes(records_[index]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing is a user action on one system at a time; rebuilding keeps the probe
    // sequences intact without tombstones.
    rebuild_index(slots_.size());
    compact_when_mostly_unused();
}

std::vector<std::string_view> SystemMap::names() const {
    std::vector<std::string_view> result;
    result.reserve(records_.size());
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

std::size_t SystemMap::record_for(Span key) {
    make_room_for_one_more();
    const std::string_view name = text(key);
    const std::uint64_t hash = hash_name(name, hash_key_);
    const std::size_t slot = find_slot(name, hash);
    if (slots_[slot] != kEmptySlot) return slot_index(slots_[slot]);
    slots_[slot] = make_slot(hash, records_.size());
    records_.emplace_back().key = key;
    return records_.size() - 1;
}

void SystemMap::finish_loading() {
    live_bytes_ = 0;
    for (const StoredRecord& record : records_) live_bytes_ += own_bytes(record);
    // The texts of a file we wrote stand in the order of their records, with the lines
    // around them in between: they slide together at little cost however few those are.
    if (texts_in_order())
        compact();
    else
        compact_when_mostly_unused();
}

void SystemMap::compact_when_mostly_unused() {
    if (arena_.size() > 2 * live_bytes_) compact();
}

bool SystemMap::texts_in_order() const {
    std::size_t end = 0;
    for (StoredRecord record : records_) {
        bool in_order = true;
        for_each_own_text(record, [&](const Span& span) {
            if (span.size == 0) return;
            if (span.offset < end) in_order = false;
            end = span.offset + std::size_t{span.size};
        });
        if (!in_order) return false;
    }
    return true;
}

void SystemMap::compact() {
    // Texts that stand in the order of their records slide to the front of the arena
    // where they are; otherwise (a record replaced by a later one, texts shared by
    // back-references) they are copied to a new arena.
    const bool in_place = texts_in_order();
    ByteBuffer fresh;
    if (!in_place) fresh.resize(live_bytes_);  // what the records use, kept as they change
    char* to = in_place ? arena_.data() : fresh.data();
    std::size_t used = 0;
    for (StoredRecord& record : records_) {
        for_each_own_text(record, [&](Span& span) {
            if (span.size != 0) std::memmove(to + used, arena_.data() + span.offset, span.size);
            span.offset = static_cast<std::uint32_t>(used);
            used += span.size;
        });
    }
    if (in_place) {
        arena_.resize(used);
        arena_.shrink_to_fit();
    } else {
        arena_ = std::move(fresh);
    }
}

}  // namespace sysdeck
