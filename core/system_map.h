// The map of systems: name to SystemRecord. Names are byte strings compared byte for
// byte; the empty name is a name. Names() and entries() give insertion order: the order
// of the settings file, then new names in order of first storing. Storing an existing
// name replaces its record in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/system_record.h"

namespace sysdeck {

class SystemMap {
public:
    struct Entry {
        std::string name;
        SystemRecord record;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Look up: the record stored under exactly `name`, or nullptr.
    const SystemRecord* lookup(std::string_view name) const;
    // Contains: whether `name` is a key.
    bool contains(std::string_view name) const;
    // Store: `name` maps to `record` afterwards; an existing entry keeps its place.
    void store(std::string name, SystemRecord record);
    // Store of an empty record for the caller to fill in place, as the reader does:
    // otherwise like store(). The reference lives until the next change of the map.
    SystemRecord& store_empty(std::string name);
    // Delete: `name` and its record are gone afterwards; an unknown name changes nothing.
    void remove(std::string_view name);
    // Count: the number of entries.
    std::size_t count() const { return entries_.size(); }
    // Names: every key once, in insertion order. The views live until the next change.
    std::vector<std::string_view> names() const;
    // Entries: every key with its record, in insertion order.
    const std::vector<Entry>& entries() const { return entries_; }
    // Replace all: the whole content becomes `other`'s.
    void replace_all(SystemMap other) { *this = std::move(other); }

    void reserve(std::size_t n);
    // A hint for loops that store many names: starts bringing the index slot where
    // `name` would go into the cache, so that its store waits less.
    void prefetch(std::string_view name) const;

    friend bool operator==(const SystemMap& a, const SystemMap& b) {
        return a.entries_ == b.entries_;
    }

private:
    // A slot holds an entry's index in its low half and the high half of its name's
    // hash in its high half, so that probing compares names only when the hashes agree.
    static constexpr std::uint64_t kEmptySlot = UINT64_MAX;

    std::size_t find_slot(std::string_view name, std::size_t hash) const;
    void rebuild_index(std::size_t capacity);

    std::vector<Entry> entries_;
    // Open-addressed hash index into entries_; kEmptySlot marks a free slot.
    std::vector<std::uint64_t> slots_;
};

}  // namespace sysdeck
