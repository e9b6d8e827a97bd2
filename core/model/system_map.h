// The map of systems: name to record. Names are byte strings compared byte for byte; the
// empty name is a name. names() and entries() give insertion order: the order of the
// settings file, then new names in order of first storing. Storing an existing name
// replaces its record in place.
//
// Every text lives in one byte arena; an entry is six spans of it (the key and five
// texts) and the flag. Lookups and entries() give views of the arena, which live until
// the next change of the map. The bytes of replaced and removed records are given back
// once they outnumber the bytes in use. The index hashes names with a key drawn at random
// in each process (name_hash.h).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/name_hash.h"
#include "core/model/system_record.h"
#include "core/model/text_arena.h"

namespace sysdeck {

class SystemMap {
public:
    struct Entry {
        std::string_view name;
        RecordView record;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    SystemMap() = default;

    // Look up: the record stored under exactly `name`, or none.
    std::optional<RecordView> lookup(std::string_view name) const;
    // Contains: whether `name` is a key.
    bool contains(std::string_view name) const { return lookup(name).has_value(); }
    // Store: `name` maps to `record` afterwards; an existing entry keeps its place. False,
    // with the map as it was, when it cannot hold the record: its texts would pass 4 GiB,
    // or there is no memory for it.
    bool store(std::string_view name, const SystemRecord& record) noexcept;
    // Delete: `name` and its record are gone afterwards; an unknown name changes nothing.
    void remove(std::string_view name);
    // Count: the number of entries.
    std::size_t count() const { return records_.size(); }
    // Names: every key once, in insertion order.
    std::vector<std::string_view> names() const;
    // The key of entry `entry` in insertion order: entries()[entry].name, without making
    // the record's views.
    std::string_view name_at(std::size_t entry) const { return text(records_[entry].key); }
    // Entries: every key with its record, in insertion order.
    struct Entries;
    Entries entries() const;
    // Replace all: the whole content becomes `other`'s.
    void replace_all(SystemMap other) { *this = std::move(other); }

    friend bool operator==(const SystemMap& a, const SystemMap& b);

    // A record's texts as spans of the map's arena, where the readings of the settings
    // file decode them (system_map_loader.h).
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct StoredRecord {
        Span key, name, command, options, folder, extensions;
        std::int64_t options_after_file = 0;
    };
    class Loader;

private:
    friend struct SystemMapTestAccess;

    // The index, open-addressed: a slot holds an entry's index in its low half and the
    // high half of its name's hash in its high half (kFreeSlot when free), so that probing
    // compares names only when the hashes agree. No faster to read than a
    // std::unordered_map of views (bench/settings, 100,000 systems: -5 % to +4 %), but 16
    // to 32 bytes an entry instead of some 60; it stays valid when the arena moves, and
    // tests count its probes.
    static constexpr std::uint64_t kFreeSlot = UINT64_MAX;
    // The slots for `entries` entries: at most half are taken, which keeps probing short.
    static std::size_t index_size(std::size_t entries) {
        return std::bit_ceil(std::max<std::size_t>(8, 2 * entries));
    }

    Entry entry_at(std::size_t entry) const;
    std::string_view text(Span span) const { return arena_.view(span.offset, span.size); }
    // The entry under `name`, or count() when there is none.
    std::size_t entry_named(std::string_view name) const;
    std::size_t find_slot(std::string_view name, std::uint64_t hash) const;
    // The entry under the key `key` spans, whose hash is `hash`; when it is new, slotted
    // as entry `added`, which the caller then fills.
    std::size_t find_or_add(Span key, std::uint64_t hash, std::size_t added);
    // Makes the index anew, with room for `entries`, and puts every record in it; a key
    // given again takes the later record in its first place, and the records after it move
    // down.
    void index_records(std::size_t entries);
    // The `size` bytes written at the arena's end as a text, unless they equal the text
    // `last_text_` spans, whose bytes they then share (a record's name after its key).
    Span keep_text(std::size_t size) {
        const std::size_t start = arena_.size() - size;
        if (arena_.view(start, size) == text(last_text_)) {
            arena_.truncate(start);
            return last_text_;
        }
        last_text_ = Span{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(size)};
        return last_text_;
    }
    Span append_text(std::string_view bytes) {
        arena_.append(bytes);
        return keep_text(bytes.size());
    }
    // After loading: the live bytes counted, and the arena's room beyond its end given back.
    void finish_loading();
    void compact();

    NameHashKey hash_key_ = process_name_hash_key();
    TextArena arena_;
    std::size_t live_bytes_ = 0;  // the arena's bytes that records use
    Span last_text_;              // the last text given bytes of its own
    std::vector<StoredRecord> records_;
    std::vector<std::uint64_t> slots_;  // the index
    mutable std::uint64_t probes_ = 0;  // slots looked at
};

// The entries of a map as a range of Entry, by position.
struct SystemMap::Entries {
    struct Iterator {
        const SystemMap* map;
        std::size_t at;
        Entry operator*() const { return map->entry_at(at); }
        Iterator& operator++() { return ++at, *this; }
        friend bool operator==(const Iterator&, const Iterator&) = default;
    };
    Iterator begin() const { return {map, 0}; }
    Iterator end() const { return {map, map->count()}; }
    std::size_t size() const { return map->count(); }
    Entry operator[](std::size_t at) const { return map->entry_at(at); }
    Entry back() const { return map->entry_at(map->count() - 1); }

    const SystemMap* map;
};

inline SystemMap::Entries SystemMap::entries() const { return Entries{this}; }

// For tests only: the hash key that maps made from now on take, and what a map holds.
struct SystemMapTestAccess {
    static void set_hash_key(const NameHashKey& key) { process_name_hash_key() = key; }
    static std::uint64_t probes(const SystemMap& map) { return map.probes_; }
    static std::size_t slot_count(const SystemMap& map) { return map.slots_.size(); }
    static std::size_t arena_bytes(const SystemMap& map) { return map.arena_.capacity(); }
    // The memory that the map's arena, entries and index hold.
    static std::size_t bytes_held(const SystemMap& map) {
        return map.arena_.capacity() + map.records_.capacity() * sizeof(SystemMap::StoredRecord) +
               map.slots_.capacity() * sizeof(std::uint64_t);
    }
};

}  // namespace sysdeck
