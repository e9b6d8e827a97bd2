// The map of systems: name to record. Names are byte strings compared byte for byte; the
// empty name is a name. names() and entries() give insertion order: the order of the
// settings file, then new names in order of first storing. Storing an existing name
// replaces its record in place.
//
// Every text lives in one byte arena; an entry is six spans of it (the key and five
// texts) and the flag. Looking up gives RecordViews of the arena, which live until the
// next change of the map. The bytes of replaced and removed records are given back once
// they outgrow the bytes in use. The index hashes names with a key drawn at random per
// process (name_hash.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "core/name_hash.h"
#include "core/system_record.h"

namespace sysdeck {

class SystemMap {
public:
    struct Entry {
        std::string_view name;
        RecordView record;
    };

    // Every entry in order; like the views, valid until the next change of the map.
    class Entries {
    public:
        class Iterator {
        public:
            Entry operator*() const { return map_->entry_at(index_); }
            Iterator& operator++() {
                ++index_;
                return *this;
            }
            friend bool operator==(const Iterator&, const Iterator&) = default;

        private:
            friend class Entries;
            Iterator(const SystemMap* map, std::size_t index) : map_(map), index_(index) {}
            const SystemMap* map_;
            std::size_t index_;
        };

        Iterator begin() const { return {map_, 0}; }
        Iterator end() const { return {map_, size()}; }
        std::size_t size() const { return map_->count(); }
        bool empty() const { return size() == 0; }
        Entry operator[](std::size_t index) const { return map_->entry_at(index); }
        Entry back() const { return map_->entry_at(size() - 1); }

    private:
        friend class SystemMap;
        explicit Entries(const SystemMap* map) : map_(map) {}
        const SystemMap* map_;
    };

    SystemMap();

    // Look up: the record stored under exactly `name`, or none.
    std::optional<RecordView> lookup(std::string_view name) const;
    // Contains: whether `name` is a key.
    bool contains(std::string_view name) const;
    // Store: `name` maps to `record` afterwards; an existing entry keeps its place.
    void store(std::string_view name, const SystemRecord& record);
    // Delete: `name` and its record are gone afterwards; an unknown name changes nothing.
    void remove(std::string_view name);
    // Count: the number of entries.
    std::size_t count() const { return records_.size(); }
    // Names: every key once, in insertion order.
    std::vector<std::string_view> names() const;
    // Entries: every key with its record, in insertion order.
    Entries entries() const { return Entries(this); }
    // Replace all: the whole content becomes `other`'s.
    void replace_all(SystemMap other) { *this = std::move(other); }

    friend bool operator==(const SystemMap& a, const SystemMap& b);

    // For the settings reader, which decodes each text where it stands in the data and
    // then makes the map over that same buffer.
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct StoredRecord {
        Span key;
        Span name;
        Span command;
        Span options;
        Span folder;
        Span extensions;
        std::int64_t options_after_file = 0;
    };
    // A map whose texts are in `arena`, with room for `count` entries.
    SystemMap(ByteBuffer arena, std::size_t count);
    // The memory that room for `count` entries takes, besides the texts.
    static std::size_t bytes_for_entries(std::size_t count);
    // The index of the entry under the key that `key` spans, added with empty texts when
    // the key is new; and the record of an entry, to be filled in.
    std::size_t record_for(Span key);
    StoredRecord& record_at(std::size_t index) { return records_[index]; }
    // Starts bringing the index slot where `name` would go into the cache, when the index
    // is too large to stay there, so that storing it soon waits less.
    void prefetch(std::string_view name) const;
    // Once every record is in: gives back the bytes of the arena that no record uses.
    void finish_loading();

private:
    friend struct SystemMapTestAccess;

    // A slot holds an entry's index in its low half and the high half of its name's
    // hash in its high half, so that probing compares names only when the hashes agree.
    static constexpr std::uint64_t kEmptySlot = UINT64_MAX;

    std::string_view text(Span span) const { return {arena_.data() + span.offset, span.size}; }
    RecordView view_of(const StoredRecord& record) const;
    Entry entry_at(std::size_t index) const;
    std::size_t find_slot(std::string_view name, std::uint64_t hash) const;
    void rebuild_index(std::size_t capacity);
    void make_room_for_one_more();
    Span append_text(std::string_view bytes);
    void set_texts(StoredRecord& stored, const SystemRecord& record);
    void compact_when_mostly_unused();
    bool texts_in_order() const;
    void compact();

    NameHashKey hash_key_;
    ByteBuffer arena_;
    std::size_t live_bytes_ = 0;  // the arena's bytes that records use
    std::vector<StoredRecord> records_;
    // Open-addressed hash index into records_; kEmptySlot marks a free slot.
    std::vector<std::uint64_t> slots_;
    mutable std::uint64_t probes_ = 0;  // slots looked at, for tests
};

// For tests only: the hash key that maps made from now on take, and what a map's index did.
struct SystemMapTestAccess {
    static void set_hash_key(const NameHashKey& key);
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
